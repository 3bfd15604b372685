/*
 * Trails a target with two smoothings: the angle in Update, the position in FixedUpdate. Both take
 * their time from demp, which Update derives from the player's speed.
 */
#include "player/DrOgon2.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"

REGISTER_COMPONENT(DrOgon2);

void DrOgon2::Fields(eng::FieldVisitor& v) {
  v("target", target);
  v("Moznik", Moznik);
}

void DrOgon2::Awake() { trans = &transform(); }

// Out from under its dragon, so that it trails behind instead of turning with it.
void DrOgon2::Start() {
  eng::Transform* p = transform().parent();
  eng::Transform* dziadek = p ? p->parent() : nullptr;
  // Moves two levels up, or to the scene root when there is no grandparent, keeping its place in
  // the world.
  transform().SetParent(dziadek, true);
}

void DrOgon2::Update() {
  if (target) {
    const float cel = target->eulerAngles().z;
    Angle = eng::mathf::SmoothDampAngle(transform().eulerAngles().z, cel, Vel2, demp * 0.6f,
                                        eng::Time::deltaTime());
    transform().SetEulerAngles({0, 0, Angle});
  }
  const Player* p = Player::instance;
  const float speed = p && p->Rig ? p->Rig->velocity().magnitude() : 0;
  // With Moznik 0.7 a speed of 14 gives 0.05 s. The floor of 5 caps it at 0.14 s and prevents a
  // division by zero when the player stands still.
  demp = Moznik / std::max(speed, 5.0f);
}

void DrOgon2::FixedUpdate() {
  if (!target) return;
  // Vel carries the smoothing's speed from step to step, so it must not be reset between calls.
  PodajV = eng::mathf::SmoothDamp(transform().position(), target->position(), Vel, demp,
                                  eng::Time::fixedDeltaTime(), 1000);
  transform().SetPosition({PodajV.x, PodajV.y, 0});
}
