/*
 * Trails one transform in position and another in angle, both by damped smoothing. Update turns
 * the segment and derives the smoothing time from the head's speed, and FixedUpdate uses that time
 * for the movement.
 */
#include "player/DragonOgon.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(DragonOgon);

void DragonOgon::Fields(eng::FieldVisitor& v) {
  v("MojeSprahty", MojeSprahty);
  v("MyRozw2D", MyRozw2D);
  v("target", target);
  v("targetRot", targetRot);
  v("Moznik", Moznik);
}

// Out of the dragon's hierarchy, where the dragon's turns no longer swing it.
void DragonOgon::Awake() {
  eng::Transform* parent = transform().parent();
  eng::Transform* grand = parent ? parent->parent() : nullptr;
  transform().SetParent(grand, true);
  Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  // Smoothing starts from the angle the segment already has, so it does not spin up from zero.
  Angle = transform().eulerAngles().z;
}

void DragonOgon::Update() {
  if (Zabity) return;
  if (targetRot) {
    float cel = targetRot->eulerAngles().z;
    // Turning gets 0.6 of the smoothing time, so the angle settles sooner than the position: 0.084
    // against 0.14.
    Angle = eng::mathf::SmoothDampAngle(Angle, cel, Vel2, demp * 0.6f, eng::Time::deltaTime());
    if (Rig) {
      Rig->MoveRotation(Angle);
    } else {
      transform().SetEulerAngles({0, 0, Angle});
    }
  }
  float v = HeadRig ? HeadRig->velocity().magnitude() : 0;
  // A missing head counts as speed 0, which the floor of 5 turns into 0.7 / 5 = 0.14.
  demp = Moznik / std::max(v, 5.0f);
}

void DragonOgon::FixedUpdate() {
  if (!target) return;
  eng::Vec3 p = transform().position();
  eng::Vec3 cel = target->position();
  eng::Vec3 n = eng::mathf::SmoothDamp({p.x, p.y, 0}, {cel.x, cel.y, 0}, Vel, demp,
                                       eng::Time::fixedDeltaTime(), 1000);
  PodajV = {n.x, n.y};
  // PodajV and Vel are still updated after death, and only the move is held back.
  if (Zabity) return;
  if (Rig) {
    Rig->MovePosition(PodajV);
  } else {
    transform().SetPosition({PodajV.x, PodajV.y, -4});
  }
}
