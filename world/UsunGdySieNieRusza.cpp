/*
 * Each enable plays the start sound and starts SprawdzajE, which samples the speed until it may
 * call OnUsun. OnUsun is also in the method table, so it can come earlier by name; usuniety_ lets
 * only the first call through.
 */
#include "world/UsunGdySieNieRusza.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(UsunGdySieNieRusza);

namespace {
// Slower than this the body counts as at rest.
constexpr float kSpoczynek = 1;
// Checks after which a body that keeps moving goes anyway.
constexpr int kNajwiecejSprawdzen = 10;
}  // namespace

void UsunGdySieNieRusza::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("SoundStart", SoundStart);
  v("SoundFinish", SoundFinish);
}

void UsunGdySieNieRusza::Methods(eng::MethodTable& t) {
  t.Add("OnUsun", &UsunGdySieNieRusza::OnUsun);
}

void UsunGdySieNieRusza::OnEnable() {
  if (!Rig) Rig = GetComponent<eng::Rigidbody2D>();
  // A pooled object is enabled again for its next life; with the old mark left on, OnUsun would
  // return at once.
  usuniety_ = false;
  PomocnikEfektow::Graj(SoundStart.get(), 4, PomocnikEfektow::OdlVel(Pozycja()));
  StartSequence(SprawdzajE());
}

eng::Vec3 UsunGdySieNieRusza::Pozycja() const {
  // The body may sit on another object than this component, and the effects belong where the body
  // is.
  return Rig ? Rig->transform().position() : transform().position();
}

// First look 1.5 s after the throw, then every half second.
eng::Sequence UsunGdySieNieRusza::SprawdzajE() {
  co_await eng::WaitForSeconds(1);
  int licznik = 0;
  for (;;) {
    co_await eng::WaitForSeconds(0.5);
    ++licznik;
    // Without a body the speed counts as 0, so the first check ends the wait.
    const float v = Rig ? Rig->velocity().magnitude() : 0.0f;
    // The count must pass 10, so the eleventh check is the last: 1 + 11 * 0.5 = 6.5 s of waiting
    // at most.
    if (v < kSpoczynek || licznik > kNajwiecejSprawdzen) break;
  }
  OnUsun();
}

void UsunGdySieNieRusza::OnUsun() {
  if (usuniety_) return;
  usuniety_ = true;
  const eng::Vec3 p = Pozycja();
  PomocnikEfektow::Graj(SoundFinish.get(), 4, PomocnikEfektow::OdlVel(p));
  if (EffectService* e = EffectService::instance) {
    e->DymSpam(p, 8, 6, {0, 1, 0, 1});
    e->SkrawkiSpam(p, 20, {0, 1, 0, 1});
  }
  if (eng::SpawnPool* pool = PomocnikEfektow::WorldPool()) pool->Despawn(&gameObject());
}
