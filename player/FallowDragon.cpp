/*
 * Follows one transform's position and another's angle with damped smoothing, the angle in Update
 * and the position in FixedUpdate. Both share a smoothing time that Update derives from the
 * current dragon's speed. Zabity or Stop freezes all of it.
 */
#include "player/FallowDragon.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(FallowDragon);

void FallowDragon::Fields(eng::FieldVisitor& v) {
  v("target", target);
  v("targetRot", targetRot);
  v("Moznik", Moznik);
  v("Rig", Rig);
}

void FallowDragon::Awake() {
  eng::Transform* parent = transform().parent();
  // Moves up one level to become a sibling of its former parent, or gets no parent when there is
  // none above.
  transform().SetParent(parent ? parent->parent() : nullptr, true);
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  Angle = transform().eulerAngles().z;
}

void FallowDragon::Update() {
  if (Zabity || Stop) return;
  if (Rig && targetRot) {
    Angle = eng::mathf::SmoothDampAngle(Angle, targetRot->eulerAngles().z, Vel2, demp,
                                        eng::Time::deltaTime());
    Rig->MoveRotation(Angle);
  }
  float v = Dragon::instance ? Dragon::instance->Vel : 0;
  // With Moznik at 1.2, a speed of 24 gives 0.05. A speed below 5, or no dragon at all, gives
  // 0.24.
  demp = Moznik / std::max(v, 5.0f);
}

void FallowDragon::FixedUpdate() {
  if (Zabity || Stop || !Rig || !target) return;
  eng::Vec3 p = transform().position();
  eng::Vec3 cel = target->position();
  eng::Vec3 n = eng::mathf::SmoothDamp({p.x, p.y, 0}, {cel.x, cel.y, 0}, Vel, demp,
                                       eng::Time::fixedDeltaTime(), 1000);
  Rig->MovePosition({n.x, n.y});
}
