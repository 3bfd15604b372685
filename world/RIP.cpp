/*
 * Launches the stone on enabling, thuds on hard knocks while physics moves it, and freezes it when
 * Stop is called. Stop undoes the body setup of OnEnable, so enabling again frees the stone.
 */
#include "world/RIP.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(RIP);

void RIP::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("stuk", stuk);
  v("Stopp", Stopp);
}

void RIP::Methods(eng::MethodTable& t) { t.Add("Stop", &RIP::Stop); }

void RIP::OnEnable() {
  if (!Rig) Rig = GetComponent<eng::Rigidbody2D>();
  Stopp = false;
  if (!Rig) return;
  Rig->SetBodyType(eng::RigidbodyType2D::Dynamic);
  Rig->SetSimulated(true);
  // The launch follows the stone's own up axis at speed 25, so a tilted stone flies off at its
  // tilt.
  const eng::Vec3 up = transform().up();
  Rig->SetVelocity(eng::Vec2{up.x, up.y} * 25.0f);
}

void RIP::OnCollisionEnter2D(eng::Collision2D& c) {
  if (PomocnikEfektow::Twarde(c)) Stuk();
}

void RIP::Stop(float Angle) {
  if (Rig) {
    Rig->SetBodyType(eng::RigidbodyType2D::Kinematic);
    Rig->SetVelocity({0, 0});
    Rig->SetAngularVelocity(0);
    Rig->SetSimulated(false);
  }
  transform().SetEulerAngles({0, 0, Angle});
  Stopp = true;
  Stuk();
}

void RIP::Stuk() {
  // Volume is a fixed 1, whatever the distance.
  PomocnikEfektow::Graj(stuk.get(), 4, 1);
  if (EffectService* e = EffectService::instance)
    e->DymSpam(transform().position(), 3, 5, {0.5f, 0.5f, 0.5f, 1});
}
