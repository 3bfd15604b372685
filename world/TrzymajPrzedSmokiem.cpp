/*
 * Each physics step turns the distance to the wanted place into a horizontal speed, so the vehicle
 * slows as it gets near. The vertical speed is passed through unchanged.
 */
#include "world/TrzymajPrzedSmokiem.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(TrzymajPrzedSmokiem);

namespace {
constexpr float kNajwiekszaPredkosc = 30;
}

void TrzymajPrzedSmokiem::Fields(eng::FieldVisitor& v) {
  v("Odstep", Odstep);
  v("Reakcja", Reakcja);
}

void TrzymajPrzedSmokiem::FixedUpdate() {
  Dragon* d = Dragon::instance;
  auto* rb = GetComponent<eng::Rigidbody2D>();
  if (!d || !rb) return;
  const float cel = d->transform().position().x + Odstep;
  // With Reakcja at 3, a gap of 2 units gives a speed of 6; from 10 units on, either way, the
  // limit of 30 holds.
  const float vx = std::clamp((cel - transform().position().x) * Reakcja, -kNajwiekszaPredkosc,
                              kNajwiekszaPredkosc);
  rb->SetVelocity({vx, rb->velocity().y});
}
