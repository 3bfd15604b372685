/*
 * Takes the hits on a car, shows them as front, back and middle damage, and at the end turns the
 * car into a wreck. Collisions and Dostall feed the same three stages, each of which happens once
 * per spawn. Dostall also drains the Car_Life; when that is used up, Zabij wrecks the car, or a
 * boss is told and wrecks its own cars. Since cars come from a pool, OnSpawned must undo whatever
 * a wreck changes, using the layer, tag and wheel places noted in Awake.
 */
#include "opponents/Car_.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/ExtRandom.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "core/LevelLinks.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "opponents/BossCar.h"
#include "opponents/Car_Engin.h"
#include "opponents/Car_Life.h"
#include "opponents/NaEkranie.h"
#include "opponents/OddajDoPuli.h"
#include "opponents/Prel.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"

REGISTER_COMPONENT(Car_);

void Car_::Fields(eng::FieldVisitor& v) {
  v("CarLifeSkr", CarLifeSkr);
  v("MojKolor", MojKolor);
  v("MetalSound", MetalSound);
  v("MetalSoudEv", MetalSoudEv);
  v("AudioDeth", AudioDeth);
  v("Rig", Rig);
  v("BossCarSkr", BossCarSkr);
  v("Anim", Anim);
  v("MyKol", MyKol);
  v("KoliderRozw", KoliderRozw);
  v("Wyrzymalosc", Wyrzymalosc);
  v("Flip", Flip);
  v("Boos", Boos);
  v("Intro", Intro);
  v("Przyzczepiony", Przyzczepiony);
  v("KolaObj", KolaObj);
  v("Kola", Kola);
  v("FallowWhills", FallowWhills);
  v("Car_EnginSkr", Car_EnginSkr);
  v("DoWylPoZabiciu", DoWylPoZabiciu);
  v("DoWlaczPoZabiciu", DoWlaczPoZabiciu);
  v("ExploSound", ExploSound);
  v("KierowcaObj", KierowcaObj);
  v("DethKierowcaDoZesp", DethKierowcaDoZesp);
  v("DethSkinName", DethSkinName);
}

void Car_::Awake() {
  if (!Rig) Rig = GetComponent<eng::Rigidbody2D>();
  if (!CarLifeSkr) CarLifeSkr = GetComponent<Car_Life>();
  if (DethKierowcaDoZesp.size() < KierowcaObj.size() || DethSkinName.size() < KierowcaObj.size()) {
    eng::Log::Info("Car_: '", gameObject().name(), "' names ", KierowcaObj.size(),
                   " riders but not a corpse and a skin for each; the rest stay in the wreck");
  }
  // Rozbij overwrites both the layer and the tag, so the original values are kept for the next
  // spawn.
  MyLayer = gameObject().layer();
  myTag = gameObject().tag();
  for (auto& k : KolaObj) {
    // Kept in the car's own space, so the wheels fit wherever the car is spawned. A missing wheel
    // still adds an entry, which keeps the indexes in step with KolaObj.
    LokPozKolLista.push_back(k ? transform().InverseTransformPoint(k->transform().position())
                               : eng::Vec3{});
  }
  // Joints left out of the list are the car's own, in their order on it.
  if (Kola.empty()) {
    for (eng::WheelJoint2D* j : gameObject().GetComponents<eng::WheelJoint2D>())
      Kola.emplace_back(j);
  }
  // Done after the joints are settled, so the engine also gets those found on the car itself.
  if (Car_EnginSkr) {
    for (auto& j : Kola) Car_EnginSkr->wheelsJ.push_back(j);
  }
}

void Car_::SprawdzKola() {
  for (size_t i = 0; i < Kola.size(); ++i) {
    if (eng::WheelJoint2D* j = Kola[i].get()) j->SetEnabled(true);
  }
  for (size_t i = 0; i < KolaObj.size() && i < LokPozKolLista.size(); ++i) {
    eng::GameObject* k = KolaObj[i].get();
    if (!k) continue;
    // A wreck throws its wheels off. They return to their noted places on the car as it stands
    // now, and their speed is cleared so that none of the old throw is left.
    k->transform().SetPosition(transform().TransformPoint(LokPozKolLista[i]));
    if (auto* rig = k->GetComponent<eng::Rigidbody2D>()) {
      rig->SetVelocity({0, 0});
      rig->SetAngularVelocity(0);
    }
  }
  for (auto& o : FallowWhills) {
    if (o) o->SetActive(true);
  }
}

void Car_::OnEnable() { Zabity = false; }

void Car_::OnSpawned() {
  eng::RunSummary::Add(RunCounters::Vehicles, gameObject().name(), 1);
  // Without clearing these, a reused car would skip the damage stages it went through last time.
  Zabity = Back = Front = Middle = false;
  if (MyKol) {
    // Undoes the collider swap of the middle stage, so the car is whole again.
    MyKol->SetEnabled(true);
    if (KoliderRozw) KoliderRozw->SetEnabled(false);
  }
  if (Anim) Anim->Play("Reset");
  if (Rig) {
    Rig->SetVelocity({0, 0});
    Rig->SetAngularVelocity(0);
  }
  SprawdzKola();
  gameObject().SetLayer(MyLayer);
  gameObject().SetTag(myTag);
  for (auto& k : KolaObj) {
    if (k) k->SetLayer(MyLayer);
  }
  for (auto& k : KierowcaObj) {
    if (k) k->gameObject().SetActive(true);
  }
  for (auto& o : DoWylPoZabiciu) {
    if (o) o->SetActive(true);
  }
  for (auto& o : DoWlaczPoZabiciu) {
    if (o) o->SetActive(false);
  }
}

void Car_::Dostall(float moc, eng::Vec2 Poz) {
  eng::RunSummary::Add(RunCounters::CarHits, 1);
  // The boss hears of each hit, including those that take no life below.
  if (BossCarSkr) BossCarSkr->BossDostal(moc);
  const eng::Vec3 gdzie{Poz.x, Poz.y, 0};
  if (EffectService* e = EffectService::instance) e->ExplodSpamSmall(gdzie);
  DzwiekUderzenia();
  if (Anim) StronaUderzenia(gdzie);
  // Effects, sound and visible damage come with any hit. Life is lost only when the car has one,
  // the world spawner exists and the car has passed the left-edge test.
  if (!CarLifeSkr || !LevelLinks::JestSpamWorld() ||
      !NaEkranie::PrawoOdLewejKrawedzi(transform().position().x, 1))
    return;
  CarLifeSkr->SetLife(CarLifeSkr->Life() - moc);
  CarLifeSkr->ObslLifeRozw(CarLifeSkr->Life(), gdzie);
  if (CarLifeSkr->Life() > 0) return;
  // A boss's life belongs to the whole vehicle, so its end goes through BossCar, which wrecks the
  // active cars on its list. An ordinary car with life 1 and a hit of 1 reaches 0 and is wrecked
  // directly.
  if (!BossCarSkr) {
    Zabij();
  } else {
    BossCarSkr->Zabity();
    if (CarLifeSkr->PrelSkr) CarLifeSkr->PrelSkr->gameObject().SetActive(false);
  }
}

// Decides whether a contact counts as a blow. The dragon's body needs a speed above 4 and counts
// anywhere; the other listed layers need more than 7 and a car left of the screen's right edge.
// Ground never hurts a boss or an attached car. When there is no right edge to compare with, only
// the dragon's body counts.
bool Car_::Uderzenie(int layer, float a) const {
  eng::Transform* prawa = LevelLinks::KrawedzObrazuR();
  const bool naEkranie = prawa && transform().position().x < prawa->position().x;
  if (layer == Layers::DragonBody.number) return a > 4;
  if (layer == Layers::Metal.number || layer == Layers::DragonSecond.number ||
      layer == Layers::Debris.number)
    return a > 7 && naEkranie;
  if (layer == Layers::Ground.number) return !Boos && !Przyzczepiony && a > 7 && naEkranie;
  return false;
}

void Car_::OnCollisionEnter2D(eng::Collision2D& collision) {
  const float a = collision.relativeVelocity().magnitude();
  const bool punkty = collision.contactCount() > 0;
  const eng::Vec2 pierwszy = punkty ? collision.GetContact(0).point : eng::Vec2{0, 0};
  // The sound comes before the layer test, so touching something that does no damage is still
  // heard.
  if (a > 2 && AudioLinks::JestAudioManager()) DzwiekKontaktu(a);
  if (Zabity && a > 3 && punkty) {
    if (EffectService* fx = EffectService::instance)
      fx->SkrawkiSpam({pierwszy.x, pierwszy.y, 0}, 4, {0, 0, 0, 1});
  }
  eng::Collider2D* inny = collision.collider();
  if (!inny || !Uderzenie(inny->gameObject().layer(), a)) return;
  // A contact without points hits at the world's origin, as it always has.
  const eng::Vec3 Poz{pierwszy.x, pierwszy.y, 0};
  // Between the blow's threshold and 15, only the side that was struck can break, and only when
  // the speed is above Wyrzymalosc.
  if (punkty && a > Wyrzymalosc) StronaUderzenia(Poz);
  // At 16, say, all three stages break at once and one life is taken. Dostall picks a stage again,
  // but the flags already set keep it from playing twice.
  if (a > 15) {
    RozwalBack(Poz);
    RozwalFront(Poz);
    RozwalMiddle();
    Dostall(1, pierwszy);
  }
}

void Car_::DzwiekKontaktu(float a) {
  // The volume grows with speed: a contact at 20 plays at half of what Glosnosc gives, one at 40
  // at the full value.
  const float vol = a / 40 * Glosnosc();
  if (MetalSoudEv) {
    if (eng::AudioSource* s = AudioLinks::Audio1Source()) MetalSoudEv->Play(*s, vol);
  } else if (!MetalSound.empty()) {
    AudioLinks::Audio1S(
        eng::AudioSystem::Get().LoadClip(ExtRandom<std::string>::Choice(MetalSound)),
        eng::Random::Range(0.89f, 1.22f), vol);
  }
}

void Car_::StronaUderzenia(eng::Vec3 Poz) {
  // Measured in the car's own space, so a tilted car still breaks on the right side. Unflipped,
  // the front is at negative x: -0.8 breaks the front, 0.8 the back and 0.2 the middle. Flip swaps
  // the two ends.
  const float x = transform().InverseTransformPoint(Poz).x;
  if (x > 0.5f) {
    Flip ? RozwalFront(Poz) : RozwalBack(Poz);
  } else if (x < -0.5f) {
    Flip ? RozwalBack(Poz) : RozwalFront(Poz);
  } else if (x > -0.5f && x < 0.5f) {
    RozwalMiddle();
  }
}

void Car_::RozwalFront(eng::Vec3 poz) {
  if (Front) return;
  // Set before Anim is checked, so a car without an animator still counts the stage once but shows
  // no effects.
  Front = true;
  eng::RunSummary::Add(RunCounters::Stages, "front", 1);
  if (!Anim) return;
  if (EffectService* fx = EffectService::instance) {
    const eng::Vec3 car = transform().position();
    // The fire starts nine tenths of the way from the hit to the car's centre: with the hit at x =
    // 10 and the car at 0, that is x = 1.
    if (Intro) fx->SpamFireSmoke(poz + (car - poz) * 0.9f, &transform(), 10);
    fx->ExplodSpamSmall(poz);
    fx->DymSpam(car, 1, 2, {0, 0, 0, 1});
    fx->IskrySpam(car, 10);
  }
  Anim->Play("Front");
}

void Car_::RozwalBack(eng::Vec3 poz) {
  if (Back) return;
  Back = true;
  eng::RunSummary::Add(RunCounters::Stages, "back", 1);
  if (!Anim) return;
  if (EffectService* fx = EffectService::instance) {
    const eng::Vec3 car = transform().position();
    if (Intro) fx->SpamFireSmoke(poz + (car - poz) * 0.9f, &transform(), 10);
    fx->DymSpam(car, 1, 2, {0, 0, 0, 1});
    fx->ExplodSpamSmall(poz);
    // The back throws scraps in the car's own colour, where the front throws sparks.
    fx->SkrawkiSpam(car, 6, MojKolor);
  }
  Anim->Play("Back");
}

void Car_::RozwalMiddle() {
  // A Boos car never takes this stage, so hits leave its whole collider in place until it is
  // wrecked.
  if (Middle || Boos) return;
  Middle = true;
  eng::RunSummary::Add(RunCounters::Stages, "middle", 1);
  if (Anim) Anim->Play("Middle");
  if (MyKol) {
    MyKol->SetEnabled(false);
    if (KoliderRozw) KoliderRozw->SetEnabled(true);
  }
}

void Car_::DzwiekUderzenia() {
  if (!AudioLinks::JestAudioManager()) return;
  PositionalSound* m = PositionalSound::instance;
  float vol = m ? m->OdlVel(transform().position()) : 1.0f;
  // The sound event wins over the list of clip names, which is used only when no event is set.
  if (MetalSoudEv) {
    if (eng::AudioSource* s = AudioLinks::Audio1Source()) MetalSoudEv->Play(*s, vol);
  } else if (!MetalSound.empty()) {
    AudioLinks::Audio4S(
        eng::AudioSystem::Get().LoadClip(ExtRandom<std::string>::Choice(MetalSound)),
        eng::Random::Range(0.89f, 1.22f), vol);
  }
}

void Car_::Zabij() {
  // The wrecking runs once per life; a further call only sets the objects again.
  if (!Zabity) Rozbij();
  for (auto& o : DoWylPoZabiciu) {
    if (o) o->SetActive(false);
  }
  for (auto& o : DoWlaczPoZabiciu) {
    if (o) o->SetActive(true);
  }
}

void Car_::Rozbij() {
  eng::RunSummary::Add(RunCounters::Wrecks, gameObject().name(), 1);
  for (auto& j : Kola) {
    // The joints go first, since they would otherwise hold the wheels that are thrown next.
    if (eng::WheelJoint2D* w = j.get()) w->SetEnabled(false);
  }
  for (auto& k : KolaObj) {
    if (!k) continue;
    if (auto* rig = k->GetComponent<eng::Rigidbody2D>()) {
      rig->SetVelocity({static_cast<float>(eng::Random::Range(5, 10)),
                        static_cast<float>(eng::Random::Range(5, 10))});
    }
  }
  for (auto& o : FallowWhills) {
    if (o) o->SetActive(false);
  }
  EffectService* fx = EffectService::instance;
  if (fx) {
    fx->SpamComboGui(transform().position());
    if (!KolaObj.empty() && KolaObj[0])
      fx->SpamFireSmoke(KolaObj[0]->transform().position(), &transform(), 3);
  }
  ZabijZaloge();
  if (!ExploSound.empty()) {
    AudioLinks::Audio4S(
        eng::AudioSystem::Get().LoadClip(ExtRandom<std::string>::Choice(ExploSound)),
        eng::Random::Range(0.89f, 1.22f), Glosnosc());
  }
  HubLinks::ProKamShake(1);
  StartSequence(WlaczAnimRozw());
  // From here on Zabij no longer calls Rozbij, and contacts above 3 shed black scraps.
  Zabity = true;
  if (fx) {
    for (int i = 0; i < 3; ++i) fx->DymSpam(transform().position(), 1, 10, {0, 0, 0, 1});
  }
  if (Car_EnginSkr) Car_EnginSkr->Zabij();
  // As Debris, the wreck can damage other cars it strikes at more than 7. The wheels get Neutral,
  // which Uderzenie does not look for.
  gameObject().SetLayer(Layers::Debris.number);
  for (auto& k : KolaObj) {
    if (k) k->SetLayer(Layers::Neutral.number);
  }
  gameObject().SetTag("K");
  if (Rig) {
    Rig->AddForce({0, 20}, eng::ForceMode2D::Impulse);
    Rig->AddTorque(static_cast<float>(eng::Random::Range(-50, 50)), eng::ForceMode2D::Impulse);
  }
  if (fx) fx->ExplodSpam(transform().position());
}

// The riders fly out as corpses, each worth one more brain.
void Car_::ZabijZaloge() {
  eng::SpawnPool* pool = eng::Pools().Get("P");
  for (size_t i = 0; i < KierowcaObj.size(); ++i) {
    eng::Transform* k = KierowcaObj[i].get();
    // A rider who is already switched off has been thrown before or was never there, so no corpse
    // is made.
    if (!k || !k->gameObject().activeSelf()) continue;
    // The three lists run in parallel. With three riders but two corpses and two skins, the third
    // rider is left where he is.
    if (i >= DethKierowcaDoZesp.size() || i >= DethSkinName.size()) break;
    k->gameObject().SetActive(false);
    const eng::Vec3 at = k->position();
    // Handed to the hub before the spawn, so the skin is known by the time the corpse appears.
    HubLinks::UstawDethSkinName(DethSkinName[i]);
    if (eng::GameObject* trup =
            pool ? pool->Spawn(DethKierowcaDoZesp[i], at, eng::Quat::identity()) : nullptr) {
      eng::RunSummary::Add(RunCounters::CrewCorpses, 1);
      // The corpse's return is booked at once, as the car keeps no hold on it.
      pool->Despawn(trup, 6);
      if (auto* rig = trup->GetComponent<eng::Rigidbody2D>()) {
        rig->SetVelocity({static_cast<float>(eng::Random::Range(15, 25)),
                          static_cast<float>(eng::Random::Range(20, 25))});
      }
    }
    if (AudioLinks::JestAudioManager()) {
      PositionalSound* m = PositionalSound::instance;
      // The rider's death is played at twice the usual volume, and it is heard even when no pool
      // could supply a corpse.
      const float vol = 2 * (m ? m->OdlVel(at) : 1.0f);
      if (m) AudioLinks::Audio2S(m->DethEnemySound(), eng::Random::Range(0.89f, 1.22f), vol);
      AudioLinks::Audio3FromString("hit", eng::Random::Range(0.89f, 1.22f), vol);
    }
    if (EffectService* fx = EffectService::instance) fx->SpamComboGui(at);
  }
}

float Car_::Glosnosc() const {
  PositionalSound* m = PositionalSound::instance;
  return m ? m->OdlVel(transform().position()) : 1.0f;
}

eng::Sequence Car_::WlaczAnimRozw() {
  // The waits give each stage's animation a frame of its own instead of having one replace another
  // at once. Stages broken by earlier hits are skipped by their flags.
  RozwalFront(transform().position());
  co_await eng::NextFrame();
  RozwalBack(transform().position());
  co_await eng::NextFrame();
  RozwalMiddle();
  // Repeated here because the middle stage returns early for a Boos car; this way its wreck gets
  // the broken collider too.
  if (MyKol) {
    MyKol->SetEnabled(false);
    if (KoliderRozw) KoliderRozw->SetEnabled(true);
  }
}

void Car_::Usun() {
  // Taken off the racers' list first, so that nothing finds a pooled car there.
  if (LevelLinks::ListaTrans* scigacze = LevelLinks::ScigaczeWGrze())
    OddajDoPuli::UsunZListy(*scigacze, transform());
  OddajDoPuli::Oddaj(gameObject());
}

void Car_::Methods(eng::MethodTable& t) {
  t.Add("Zabij", &Car_::Zabij);
  t.Add("Usun", &Car_::Usun);
}
