/*
 * Drives a simpler dead body with the helpers of ResetAnimImpr. A spawn dresses it and loops the
 * spin, and once the wait is over each collision turns it along the ground and knocks. The
 * counter, reset at every spawn, keeps the death animation to the first counted collision.
 */
#include "opponents/ResetarAnim.h"

#include "core/AudioLinks.h"
#include "core/ExtRandom.h"
#include "core/PositionalSound.h"
#include "opponents/ResetAnimImpr.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(ResetarAnim);

void ResetarAnim::Fields(eng::FieldVisitor& v) {
  v("skeletonAnim", skeletonAnim);
  v("PodlozeMAska", PodlozeMAska);
  v("AnimDeth", AnimDeth);
  v("HitSound", HitSound);
}

void ResetarAnim::Awake() {
  Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  if (skeletonAnim) {
    skeletonAnim->defaultMix = 0.1f;
    if (eng::AnimationState* st = skeletonAnim->state()) st->data().defaultMix = 0.1f;
  }
}

void ResetarAnim::OnSpawned() {
  ileRazy = 0;
  if (skeletonAnim) {
    // With false the slots are not put back to the setup pose; only the mirroring and the skin are
    // applied.
    ResetAnimImpr::Ubierz(*skeletonAnim, false);
    if (eng::AnimationState* st = skeletonAnim->state()) st->SetAnimation(0, "DethRot", true);
  }
  StartSequence(UzbrojE());
}

eng::Sequence ResetarAnim::UzbrojE() {
  co_await eng::WaitForSeconds(ResetAnimImpr::kUzbrojenie);
  // OnSpawned does not clear this, so on a reused body collisions count even before the wait ends.
  gotowy = true;
}

void ResetarAnim::OnCollisionEnter2D(eng::Collision2D&) {
  if (!gotowy) return;
  // Tested before the increment at the end, so later impacts leave the chosen animation running,
  // however hard they are.
  if (ileRazy == 0 && !AnimDeth.empty() && skeletonAnim && skeletonAnim->state())
    skeletonAnim->state()->SetAnimation(0, ExtRandom<std::string>::Choice(AnimDeth), false);
  const eng::Vec3 p = transform().position();
  if (Rig) ResetAnimImpr::PolozNaZiemi(*Rig, p, PodlozeMAska);
  if (!HitSound.empty() && AudioLinks::JestAudioManager()) {
    PositionalSound* s = PositionalSound::instance;
    AudioLinks::Audio1FromString(HitSound, eng::Random::Range(0.89f, 1.44f),
                                 s ? s->OdlVel(p) : 1.0f);
  }
  ++ileRazy;
}
