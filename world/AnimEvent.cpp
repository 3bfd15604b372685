/*
 * Loops a cart animation from a random point and turns its skeleton events into sounds placed at
 * the figure. Start adds a listener to the animation state, the listener calls NaZdarzenie, and
 * OnDestroy removes it by the stored id, where -1 means that none was added.
 */
#include "world/AnimEvent.h"

#include "core/AudioLinks.h"
#include "core/ExtRandom.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(AnimEvent);

void AnimEvent::Fields(eng::FieldVisitor& v) {
  v("skeletonAnim", skeletonAnim);
  v("Sounds", Sounds);
}

void AnimEvent::Start() {
  if (!skeletonAnim) skeletonAnim = GetComponent<eng::SkeletonAnimation>();
  if (!skeletonAnim || !skeletonAnim->Initialize()) return;
  eng::AnimationState* stan = skeletonAnim->state();
  // The lambda holds a Ref and tests it, so an event that comes after this component is gone does
  // nothing.
  sluchacz_ = stan->Event.Add(
      [self = eng::Ref<AnimEvent>(this)](eng::TrackEntry&, const eng::SkeletonEvent&) {
        if (self) self->NaZdarzenie();
      });
  // Carts side by side must not move in step.
  if (auto wpis = stan->SetAnimation(0, "NaWozku", true))
    wpis->trackTime = eng::Random::Range(0, 30);
}

void AnimEvent::OnDestroy() {
  if (skeletonAnim && skeletonAnim->state() && sluchacz_ >= 0)
    skeletonAnim->state()->Event.Remove(sluchacz_);
}

void AnimEvent::NaZdarzenie() {
  if (!AudioLinks::JestAudioManager() || HubLinks::Intro() || Sounds.empty()) return;
  eng::Transform* l = LevelLinks::KrawedzObrazuL();
  eng::Transform* r = LevelLinks::KrawedzObrazuR();
  const eng::Vec3 p = transform().position();
  // The figure must be strictly between the two edges: with edges at -10 and 10, x = 10 is silent.
  // A missing edge silences it too.
  if (!l || !r || p.x <= l->position().x || p.x >= r->position().x) return;
  AudioLinks::Audio3FromString(ExtRandom<std::string>::Choice(Sounds),
                               eng::Random::Range(0.89f, 1.22f), PomocnikEfektow::OdlVel(p));
}
