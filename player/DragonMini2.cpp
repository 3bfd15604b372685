/*
 * Steers its body towards a point near the player's body. Update turns the player's speed into a
 * smoothing time, and FixedUpdate uses that time to move the body one physics step.
 */
#include "player/DragonMini2.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"

REGISTER_COMPONENT(DragonMini2);

void DragonMini2::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("Moznik", Moznik);
}

void DragonMini2::Awake() {
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
}

void DragonMini2::Start() {
  if (Player* p = Player::instance) target = p->Rig;
  // Picked once, so the companion keeps its place instead of jittering.
  ofset = {eng::Random::Range(-2.5f, 2.5f), eng::Random::Range(-2.5f, 2.5f)};
}

void DragonMini2::Update() {
  const float speed = target ? target->velocity().magnitude() : 0;
  // With Moznik at 0.7, a speed of 20 gives 0.035, while 5 or less gives 0.14. The floor also
  // prevents a division by zero.
  demp = Moznik / std::max(speed, 5.0f);
}

void DragonMini2::FixedUpdate() {
  if (!target || !Rig) return;  // nothing to hover around, or nothing to move
  const eng::Vec2 t = target->position() + ofset;
  const eng::Vec2 z = Rig->position();
  PodajV = eng::mathf::SmoothDamp({z.x, z.y, 0}, {t.x, t.y, 0}, Vel, demp,
                                  eng::Time::fixedDeltaTime(), 1000);
  Rig->MovePosition({PodajV.x, PodajV.y});
}
