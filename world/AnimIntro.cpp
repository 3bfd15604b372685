/*
 * Spawns the castle's car through the world pool when SpamCar, registered by name in Methods, is
 * called.
 */
#include "world/AnimIntro.h"

#include "core/HubLinks.h"
#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/PomocnikEfektow.h"
#include "world/zamek.h"

REGISTER_COMPONENT(AnimIntro);

void AnimIntro::Fields(eng::FieldVisitor& v) { v("Anim", Anim); }

void AnimIntro::Methods(eng::MethodTable& t) { t.Add("SpamCar", &AnimIntro::SpamCar); }

void AnimIntro::SpamCar() {
  zamek* z = zamek::instance.get();
  eng::SpawnPool* pool = PomocnikEfektow::WorldPool();
  // The hub, the castle, the pool, the start transform and a non-empty CarToSpam are all needed;
  // otherwise the call does nothing.
  if (!HubLinks::JestHub() || !z || !pool || !z->SpamerCarIntro || z->CarToSpam.empty()) return;
  pool->Spawn(z->CarToSpam, z->SpamerCarIntro->position(), eng::Quat::identity());
}
