/*
 * Shifts six lists of transforms by a share of the camera's movement. Awake publishes the instance
 * and looks up the main camera, Start records the camera's first position, and Update applies the
 * step made since then and records the new position. Without a camera at Awake, Update does
 * nothing.
 */
#include "world/MyParalaxa.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

REGISTER_COMPONENT(MyParalaxa);

void MyParalaxa::Fields(eng::FieldVisitor& v) {
  v("Plan1_", Plan1_);
  v("Plan2", Plan2);
  v("Plan4", Plan4);
  v("Plan5", Plan5);
  v("parralaxaScale1", parralaxaScale1);
  v("parralaxaScale2", parralaxaScale2);
  v("parralaxaScale4", parralaxaScale4);
  v("parralaxaScale5", parralaxaScale5);
  v("parralaxaScale6", parralaxaScale6);
  v("parralaxaScale7", parralaxaScale7);
}

void MyParalaxa::Usun(Lista& lista, eng::Transform* t) {
  // Without this test a null `t` would match the first empty entry and erase it.
  if (!t) return;
  for (auto it = lista.begin(); it != lista.end(); ++it) {
    if (it->get() == t) {
      lista.erase(it);
      return;
    }
  }
}

void MyParalaxa::Awake() {
  instance = this;
  PalaxaScaleTabl = {parralaxaScale1, parralaxaScale2, parralaxaScale4,
                     parralaxaScale5, parralaxaScale6, parralaxaScale7};
  CameraMoja = eng::Camera::main();
  if (CameraMoja) cam = &CameraMoja->transform();
}

void MyParalaxa::Start() {
  if (cam) preciusCamPos = cam->position();
}

void MyParalaxa::OnDestroy() {
  // Another instance may have taken the place since, and that one must stay.
  if (instance.get() == this) instance = nullptr;
}

void MyParalaxa::Update() {
  if (!cam) return;
  eng::Vec3 c = cam->position();
  // Previous less current: a camera going from x 10 to 12 gives dx = -2, and scale 0.15 then moves
  // an object by -0.3.
  float dx = preciusCamPos.x - c.x;
  float dy = preciusCamPos.y - c.y;
  const std::array<std::pair<Lista*, float>, 6> listy{{{&Plan1_, parralaxaScale1},
                                                       {&Plan2, parralaxaScale2},
                                                       {&Plan4, parralaxaScale4},
                                                       {&Plan5, parralaxaScale5},
                                                       {&Plan6, parralaxaScale6},
                                                       {&Plan7, parralaxaScale7}}};
  for (const auto& [lista, s] : listy) {
    for (auto& t : *lista) {
      if (!t) continue;
      eng::Vec3 p = t->position();
      t->SetPosition({p.x + s * dx, p.y + s * dy, p.z});
    }
  }
  // Stored after all the lists have used the old position; left out, the same movement would be
  // added again every frame.
  preciusCamPos = c;
}
