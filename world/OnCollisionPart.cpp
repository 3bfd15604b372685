/*
 * Answers a hard collision with a sound and, if Iskry is set, sparks at the first contact point.
 * SpamRadioAktiv adds green smoke, a splash sound and a spawned PlamaLawaPref. Nothing here
 * removes the object, so a further hit repeats it all.
 */
#include "world/OnCollisionPart.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(OnCollisionPart);

void OnCollisionPart::Fields(eng::FieldVisitor& v) {
  v("ImpAudio", ImpAudio);
  v("Iskry", Iskry);
  v("SpamRadioAktiv", SpamRadioAktiv);
  v("PlamaLawaPref", PlamaLawaPref);
}

void OnCollisionPart::OnCollisionEnter2D(eng::Collision2D& c) {
  if (!PomocnikEfektow::Twarde(c)) return;
  EffectService* e = EffectService::instance;
  const eng::Vec3 p = transform().position();
  // The count is tested because GetContact(0) needs at least one contact.
  if (Iskry && c.contactCount() > 0 && e) {
    const eng::Vec2 at = c.GetContact(0).point;
    e->IskrySpam({at.x, at.y, 0}, 20);
  }
  PomocnikEfektow::Graj(ImpAudio.get(), 3, PomocnikEfektow::OdlVel(p));
  if (!SpamRadioAktiv) return;
  if (e) e->DymSpam(p, 1, 2, {0, 1, 0, 1});
  if (AudioLinks::JestAudioManager())
    AudioLinks::Audio2FromString("Splash", eng::Random::Range(0.7f, 1.4f),
                                 PomocnikEfektow::OdlVel(p));
  eng::SpawnPool* pool = PomocnikEfektow::WorldPool();
  // The spawned object gets a fixed z of -1 and no rotation, whatever this object's own are.
  if (pool && !PlamaLawaPref.empty())
    pool->Spawn(PlamaLawaPref, {p.x, p.y, -1}, eng::Quat::identity());
}
