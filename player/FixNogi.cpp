/*
 * Each enable starts a sequence that waits one frame, builds the foot constraint if needed and
 * gives it the object's current height as ground.
 */
#include "player/FixNogi.h"

#include "platform/anim/FootGroundConstraint.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(FixNogi);

void FixNogi::Fields(eng::FieldVisitor& v) {
  v("Szkielet", Szkielet);
  v("Noga", Noga);
}

void FixNogi::OnEnable() { StartSequence(UstawE()); }

void FixNogi::Zbuduj() {
  // The constraint is built once and reused by later enables. While the skeleton or the chain is
  // not there, Skr stays empty and the next enable tries again.
  if (Skr || !Szkielet || !Szkielet->skeleton()) return;
  if (eng::IkConstraint* ik = Szkielet->skeleton()->FindIkConstraint(Noga)) {
    Skr = std::make_shared<eng::FootGroundConstraint>(*ik);
  }
}

eng::Sequence FixNogi::UstawE() {
  co_await eng::NextFrame();
  Zbuduj();
  eng::Log::Debug("FixNogi");
  if (!Skr) {
    eng::Log::Debug("FixNogi: no foot chain '", Noga, "' on ", gameObject().name());
    co_return;
  }
  const float y = transform().position().y;
  Skr->SetGroundHeight(y);
  eng::Log::Debug("Skr.lastHitY ", Skr->lastHitY(), " y ", y);
}
