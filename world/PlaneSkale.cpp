/*
 * Sets a quad's scale once from the camera's orthographic size and the screen's proportions;
 * without a camera the scale is left alone.
 */
#include "world/PlaneSkale.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

REGISTER_COMPONENT(PlaneSkale);

void PlaneSkale::Fields(eng::FieldVisitor& v) {
  v("Kam", Kam);
  v("Iloraz", Iloraz);
}

void PlaneSkale::Awake() {
  if (!Kam) return;
  float o = Kam->orthographicSize;
  float proporcja =
      static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
  // Size 5, Iloraz 2 and a 1600 by 800 screen give x 5 * 2.1 * 2 = 21 and z 5 * 2 * 0.8 = 8.
  transform().SetLocalScale({o * (Iloraz + 0.1f) * proporcja, 0.25f, o * Iloraz * 0.8f});
}
