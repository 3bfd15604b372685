/*
 * Sets the position anew on enabling and every frame, so it follows the camera.
 */
#include "world/SetOnScreen.h"

#include "core/HubLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

REGISTER_COMPONENT(SetOnScreen);

void SetOnScreen::Fields(eng::FieldVisitor& v) { v("Prawy", Prawy); }

void SetOnScreen::OnEnable() { Przypnij(); }
void SetOnScreen::Update() { Przypnij(); }

void SetOnScreen::Przypnij() {
  eng::Camera* k = HubLinks::GuiKamera();
  if (!k) return;
  // Viewport x runs from 0 to 1, so the pin sits 5% inside the edge.
  transform().SetPosition(k->ViewportToWorldPoint({Prawy ? 0.95f : 0.05f, 0.5f, 1}));
}
