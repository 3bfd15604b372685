/*
 * Runs a dead enemy's body from spawn to rest. A spawn dresses the skeleton, loops the spin and
 * starts a timed sequence that arms the killer child and opens the collision gate. After that
 * collisions drive it: a landing swaps the spin for a random death animation and disarms the
 * child, while an impact turns the body to the ground and knocks. The impact count links the two,
 * since the landing test reads it before the impact raises it.
 */
#include "opponents/ResetAnimImpr.h"

#include "core/AudioLinks.h"
#include "core/ExtRandom.h"
#include "core/HubLinks.h"
#include "core/PositionalSound.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(ResetAnimImpr);

namespace {
// Falls back to 1 without a PositionalSound, which leaves the caller's volume unscaled.
float OdlVel(eng::Vec3 p) {
  PositionalSound* s = PositionalSound::instance;
  return s ? s->OdlVel(p) : 1.0f;
}
}  // namespace

void ResetAnimImpr::Fields(eng::FieldVisitor& v) {
  v("skeletonAnim", skeletonAnim);
  v("PodlozeMAska", PodlozeMAska);
  v("AnimRot", AnimRot);
  v("AnimDeth", AnimDeth);
  v("HitSound", HitSound);
  v("KolKiler", KolKiler);
  v("HitVoice", HitVoice);
}

void ResetAnimImpr::Awake() {
  Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  if (skeletonAnim) {
    skeletonAnim->defaultMix = 0.1f;
    if (eng::AnimationState* st = skeletonAnim->state()) st->data().defaultMix = 0.1f;
  }
}

void ResetAnimImpr::Ubierz(eng::SkeletonAnimation& s, bool setupPose) {
  if (!s.IsValid()) s.Initialize();
  eng::Skeleton* sk = s.skeleton();
  if (!sk) return;
  const int k = HubLinks::DethKierunek();
  // Any value other than 1 or -1 leaves the current mirroring as it is.
  if (k == 1) sk->SetFlipX(true);
  if (k == -1) sk->SetFlipX(false);
  const std::string skin = HubLinks::DethSkinName();
  if (!skin.empty()) sk->SetSkin(skin);
  if (setupPose) sk->SetSlotsToSetupPose();
}

void ResetAnimImpr::OnSpawned() {
  // A body returned to the pool in mid-air may come back with the child still on, so it is
  // switched off before the new wait.
  if (KolKiler) KolKiler->SetActive(false);
  ileRazy = 0;
  if (skeletonAnim) {
    Ubierz(*skeletonAnim, true);
    if (eng::AnimationState* st = skeletonAnim->state()) st->SetAnimation(0, AnimRot, true);
  }
  StartSequence(UzbrojE());
}

eng::Sequence ResetAnimImpr::UzbrojE() {
  co_await eng::WaitForSeconds(kUzbrojenie);
  if (KolKiler) KolKiler->SetActive(true);
  const eng::Vec3 p = transform().position();
  // A body already at rest may get no new collision, so a short ray lands it here and the child
  // just armed goes off again. This does not raise ileRazy, so the next collision still counts as
  // the first.
  if (eng::Physics2D::Raycast({p.x, p.y}, {0, -1}, 0.1f, PodlozeMAska.bits)) {
    if (Rig) PolozNaZiemi(*Rig, p, PodlozeMAska);
    Ladowanie();
  }
  gotowy = true;
}

void ResetAnimImpr::PolozNaZiemi(eng::Rigidbody2D& rig, eng::Vec3 p, eng::LayerMask ground) {
  eng::RaycastHit2D l = eng::Physics2D::Raycast({p.x - 0.3f, p.y + 1}, {0, -1}, 5, ground.bits);
  eng::RaycastHit2D r = eng::Physics2D::Raycast({p.x + 0.3f, p.y + 1}, {0, -1}, 5, ground.bits);
  // Both rays must hit, otherwise the old angle stays, as at a ledge. The hits lie 0.6 apart in x,
  // so a right side 0.6 higher than the left gives 45 degrees.
  if (l && r) rig.SetRotation(eng::mathf::Atan2Deg(r.point.y - l.point.y, r.point.x - l.point.x));
}

void ResetAnimImpr::Ladowanie() {
  const eng::Vec3 p = transform().position();
  // The cry is possible only before the first counted impact; later hard landings skip it.
  if (HitVoice && ileRazy == 0 && ExtRandom<int>::Chance(1, 10)) {
    if (eng::AudioSource* s = AudioLinks::Audio3Source()) HitVoice->Play(*s, 2.5f * OdlVel(p));
  }
  if (KolKiler) KolKiler->SetActive(false);
  if (!AnimDeth.empty() && skeletonAnim && skeletonAnim->state())
    skeletonAnim->state()->SetAnimation(0, ExtRandom<std::string>::Choice(AnimDeth), false);
}

void ResetAnimImpr::Uderzenie() {
  const eng::Vec3 p = transform().position();
  if (Rig) PolozNaZiemi(*Rig, p, PodlozeMAska);
  if (!HitSound.empty() && AudioLinks::JestAudioManager())
    AudioLinks::Audio1FromString(HitSound, eng::Random::Range(0.89f, 1.44f), OdlVel(p));
  ++ileRazy;
}

void ResetAnimImpr::OnCollisionEnter2D(eng::Collision2D& c) {
  if (!gotowy) return;
  // Must run before Uderzenie, which raises ileRazy. The first impact lands at any speed; after
  // that one at 12 lands again, while one at 5 or exactly 9 only knocks.
  if (ileRazy == 0 || c.relativeVelocity().magnitude() > kNoweLadowanie) Ladowanie();
  Uderzenie();
}
