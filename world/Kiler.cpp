/*
 * Hurts the dragon on a trigger entry and then either rests or leaves play. OnTriggerEnter2D
 * filters the contact, reports the hit to the player and the run summary, turns Kol off, and then
 * calls Efekty, Odrzut and Poczkaj in turn. Kol's enabled flag is the shared state: while it is
 * off, entries are ignored, until UzbrojE or OnEnable turns it on again.
 */
#include "world/Kiler.h"

#include <algorithm>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/Layers.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "opponents/OddajDoPuli.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Dragon.h"
#include "player/Player.h"

REGISTER_COMPONENT(Kiler);

void Kiler::Fields(eng::FieldVisitor& v) {
  v("Kol", Kol);
  v("MyRig", MyRig);
  v("Sounds", Sounds);
  v("KolidujTylkoZGlowa", KolidujTylkoZGlowa);
  v("WylaczPoKol", WylaczPoKol);
  v("MocKopniecia", MocKopniecia);
  v("PartKamienie", PartKamienie);
  v("PartDrewno", PartDrewno);
  v("BigExplo", BigExplo);
  v("PlazmaSplash", PlazmaSplash);
  v("MocZabijania", MocZabijania);
}

eng::Vec2 Kiler::Wyrzut(eng::Vec2 v, float MocKopniecia) {
  // Only the upward part is capped, so a fast fall weakens the throw. With a kick of 20, (6, 15)
  // becomes (3, 30), while (0, -30) becomes (0, -10).
  return {v.x * 0.5f, std::min(v.y, 10.0f) + MocKopniecia};
}

void Kiler::OnEnable() {
  // A hazard that went back to the pool after a hit left with Kol off, so it has to be turned on
  // for the next use.
  if (Kol) Kol->SetEnabled(true);
}

void Kiler::OnTriggerEnter2D(eng::Collider2D& other) {
  // Several dragon parts can enter in the same step; once the first has turned Kol off, the others
  // are dropped here.
  if (!gameObject().activeInHierarchy() || (Kol && !Kol->enabled())) return;
  const eng::GameObject& o = other.gameObject();
  if (o.layer() != Layers::DragonBody.number) return;
  // In head mode the part must carry the tag "H" and Niesmierelnyy must be false. Outside that
  // mode any dragon part counts, unless Boost is true.
  if (KolidujTylkoZGlowa ? (!o.CompareTag("H") || RunLinks::Niesmierelnyy()) : RunLinks::Boost()) {
    return;
  }
  const eng::Vec3 p = transform().position();
  Player* gracz = Player::instance.get();
  if (gracz) gracz->Dostal(p, MocZabijania);
  eng::RunSummary::Add(RunCounters::HazardHits, "Kiler", 1);
  if (EffectService* e = EffectService::instance) {
    e->SkrawkiSpam(p, 8, gracz ? gracz->MojKolor : eng::Color::white());
    e->ExplodSpamSmall(p);
  }
  // Turned off before the throw and the wait, so the rest period starts with the hit itself.
  if (Kol) Kol->SetEnabled(false);
  Efekty(other);
  Odrzut();
  Poczkaj();
}

void Kiler::Efekty(const eng::Collider2D& other) {
  EffectService* e = EffectService::instance;
  if (!e) return;
  const eng::Vec3 p = transform().position();
  const eng::Vec3 ku = other.transform().position();
  if (PartKamienie) e->KamienieSpam(p, ku, 30, {0.5f, 0.5f, 0.5f, 1});
  if (PartDrewno) e->WoodSpam(p, ku, 30, {0, 0, 0, 1});
  if (BigExplo) e->ExplodSpam(p);
  if (PlazmaSplash) {
    e->BubleSpam(p, 30);
    if (PositionalSound* s = PositionalSound::instance) s->AudioFryyPlay(p);
    e->DymSpam(p, 2, 5, {0, 1, 0, 1});
    e->SplashPlamaSpam(p, static_cast<float>(eng::Random::Range(2, 5)));
  }
}

// The dragon is thrown up; the hazard is knocked the way the dragon came from.
void Kiler::Odrzut() {
  Dragon* d = Dragon::instance.get();
  eng::Rigidbody2D* rig = d ? d->Rig.get() : nullptr;
  if (!rig) return;
  const eng::Vec2 v = rig->velocity();
  const float dl = v.magnitude();
  // A dragon that is almost still has no usable direction; zero avoids dividing by a near-zero
  // length and leaves the hazard unpushed.
  const eng::Vec2 kier = dl > 0.00001f ? v * (1 / dl) : eng::Vec2{0, 0};
  // The old velocity v was read beforehand because the push below needs the direction of arrival.
  // For v = (3, 4) the length is 5, the direction (0.6, 0.8) and the impulse (-12, -16).
  rig->SetVelocity(Wyrzut(v, MocKopniecia));
  if (MyRig) MyRig->AddForce(kier * -20.0f, eng::ForceMode2D::Impulse);
}

void Kiler::Poczkaj() {
  if (!Sounds.empty() && AudioLinks::JestAudioManager()) {
    const std::string& klip = Sounds[eng::Random::Range(0, static_cast<int>(Sounds.size()))];
    PositionalSound* m = PositionalSound::instance;
    AudioLinks::Audio3FromString(klip, eng::Random::Range(0.89f, 1.22f),
                                 m ? m->OdlVel(transform().position()) : 1.0f);
  }
  // This path returns before UzbrojE starts, since a hazard handed back has no rest to wait out.
  if (WylaczPoKol) {
    if (EffectService* e = EffectService::instance)
      e->SkrawkiSpam(transform().position(), 10, {0.5f, 0.5f, 0.5f, 1});
    OddajDoPuli::Oddaj(gameObject());
    return;
  }
  StartSequence(UzbrojE());
}

eng::Sequence Kiler::UzbrojE() {
  co_await eng::WaitForSeconds(kOdpoczynek);
  if (Kol) Kol->SetEnabled(true);
}
