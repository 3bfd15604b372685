/*
 * Launches a projectile each time it is spawned: OnSpawned sets the velocity once and starts the
 * smoke, and FixedUpdate keeps adding torque while spin is on.
 */
#include "opponents/Pocisk.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(Pocisk);

void Pocisk::Fields(eng::FieldVisitor& v) {
  v("Kierunek", Kierunek);
  v("Rig", Rig);
  v("Moc", Moc);
  v("Rotacja", Rotacja);
  v("RotSpeed", RotSpeed);
  v("Smoke", Smoke);
  v("JakDlugoSmoke", JakDlugoSmoke);
}

void Pocisk::Awake() {
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
}

void Pocisk::OnSpawned() {
  if (Rig) {
    // The spawn rotation aims the shot: with the defaults and a turn of 90 degrees the velocity is
    // (0, 20).
    const eng::Vec3 d = transform().TransformDirection(Kierunek) * Moc;
    Rig->SetVelocity({d.x, d.y});
  }
  if (Smoke) {
    if (EffectService* e = EffectService::instance)
      e->SpamFireSmoke(Smoke->position(), &transform(), JakDlugoSmoke);
  }
}

void Pocisk::FixedUpdate() {
  if (Rotacja && Rig) Rig->AddTorque(RotSpeed);
}
