#include "player/LotPocisku.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(LotPocisku);

void LotPocisku::Fields(eng::FieldVisitor& v) { v("Predkosc", Predkosc); }

void LotPocisku::OnSpawned() { Wystrzel(); }

// A bullet placed in a scene rather than handed out by a pool flies too.
void LotPocisku::Start() {
  if (!wystrzelony_) Wystrzel();
}

void LotPocisku::Wystrzel() {
  wystrzelony_ = true;
  auto* rb = GetComponent<eng::Rigidbody2D>();
  if (!rb) return;
  const float kat = transform().eulerAngles().z * 3.14159265f / 180.0f;
  rb->SetVelocity({std::cos(kat) * Predkosc, std::sin(kat) * Predkosc});
}
