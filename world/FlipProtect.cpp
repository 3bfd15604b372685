#include "world/FlipProtect.h"

#include <cmath>

#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(FlipProtect);

namespace {
// Within this many degrees of a whole turn the vehicle counts as upright.
constexpr float kProsto = 50;
}  // namespace

void FlipProtect::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("Speed", Speed);
  v("Obracaj", Obracaj);
}

void FlipProtect::OnEnable() {
  if (!Rig) Rig = GetComponent<eng::Rigidbody2D>();
  Obracaj = false;
  poKroku_ = false;
}

// The remainder keeps the rotation's sign, so a body wound to -170 turns on to about -360.
bool FlipProtect::Stoi(float rotation) {
  const float r = std::fmod(rotation, 360.0f);
  return r > -kProsto && r < kProsto;
}

void FlipProtect::OnTriggerEnter2D(eng::Collider2D& other) {
  const int layer = other.gameObject().layer();
  if (Obracaj || !Rig) return;
  if (layer != Layers::Ground.number && layer != Layers::Buildings.number) return;
  Obracaj = true;
  poKroku_ = false;
  kat_ = Rig->rotation();
}

void FlipProtect::FixedUpdate() {
  if (!Obracaj || !Rig) return;
  if (poKroku_ && Stoi(Rig->rotation())) {
    Obracaj = false;
    poKroku_ = false;
    Rig->SetAngularVelocity(0);
    return;
  }
  kat_ -= Speed * eng::Time::fixedDeltaTime();
  Rig->MoveRotation(kat_);
  poKroku_ = true;
}
