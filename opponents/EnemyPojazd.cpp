/*
 * Takes hits for a vehicle, keeps its life in Car_Life and turns it into a falling wreck when that
 * runs out. Dostal lowers the life and, at 0 or below, hands a boss over to BossCar and anything
 * else to Zabij. Zabij changes the layer, tag, gravity and parts of the object, and OnSpawned puts
 * them back for the next use.
 */
#include "opponents/EnemyPojazd.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "core/LevelLinks.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "opponents/BossCar.h"
#include "opponents/Car_Life.h"
#include "opponents/NaEkranie.h"
#include "opponents/OddajDoPuli.h"
#include "opponents/Prel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(EnemyPojazd);

void EnemyPojazd::Fields(eng::FieldVisitor& v) {
  v("ExploSound", ExploSound);
  v("CarLifeSkr", CarLifeSkr);
  v("Rig", Rig);
  v("BossCarSkr", BossCarSkr);
  v("DoWylaczenia", DoWylaczenia);
  v("RigRavitySkaleStart", RigRavitySkaleStart);
}

void EnemyPojazd::Awake() {
  if (!Rig) Rig = GetComponent<eng::Rigidbody2D>();
  if (!CarLifeSkr) CarLifeSkr = GetComponent<Car_Life>();
  // Remembered here because Zabij moves the object to another layer and OnSpawned must restore
  // this one.
  MyLayer = gameObject().layer();
}

void EnemyPojazd::OnEnable() { Zabity = false; }

void EnemyPojazd::OnSpawned() {
  eng::RunSummary::Add(RunCounters::Vehicles, gameObject().name(), 1);
  gameObject().SetLayer(MyLayer);
  gameObject().SetTag("Lata");
  Zabity = false;
  for (auto& o : DoWylaczenia) {
    if (o) o->SetActive(true);
  }
  if (Rig) Rig->SetGravityScale(RigRavitySkaleStart);
}

// A flyer taken out of play any way leaves the list, or the level would count it for ever.
void EnemyPojazd::OnDisable() {
  if (LevelLinks::ListaTrans* latajacy = LevelLinks::LatajacyWGrze())
    OddajDoPuli::UsunZListy(*latajacy, transform());
}

void EnemyPojazd::Dostal(float moc, eng::Vec2 Poz) {
  if (!CarLifeSkr) return;
  // Outside this condition the life stays as it was, but the code below still runs, so a boss is
  // told of the hit all the same. Life is not clamped here: 3 less two hits of 2 ends at -1, which
  // the test for 0 or below covers.
  if (LevelLinks::JestSpamWorld() && NaEkranie::PrawoOdLewejKrawedzi(transform().position().x, 1)) {
    CarLifeSkr->SetLife(CarLifeSkr->Life() - moc);
    CarLifeSkr->ObslLifeRozw(CarLifeSkr->Life(), {Poz.x, Poz.y, 0});
  }
  if (CarLifeSkr->Life() <= 0) {
    if (BossCarSkr) {
      BossCarSkr->Zabity();
      if (CarLifeSkr->PrelSkr) CarLifeSkr->PrelSkr->gameObject().SetActive(false);
    } else {
      Zabij();
    }
  } else if (BossCarSkr) {
    BossCarSkr->BossDostal(moc);
  }
}

void EnemyPojazd::Zabij() {
  // Done before the dead test, so it happens on every call; the rest runs once per life.
  if (LevelLinks::ListaTrans* latajacy = LevelLinks::LatajacyWGrze())
    OddajDoPuli::UsunZListy(*latajacy, transform());
  if (Zabity) return;
  Zabity = true;
  eng::RunSummary::Add(RunCounters::FlyersDown, 1);
  eng::RunSummary::Add(RunCounters::Wrecks, gameObject().name(), 1);
  for (auto& o : DoWylaczenia) {
    if (o) o->SetActive(false);
  }
  const eng::Vec3 at = transform().position();
  EffectService* fx = EffectService::instance;
  if (fx) fx->SpamComboGui(at);
  // As debris the wreck can kill ground enemies: EnemyOnTrigger reacts to this layer at speeds
  // above 8.
  gameObject().SetLayer(Layers::Debris.number);
  gameObject().SetTag("K");
  if (Rig) {
    Rig->SetGravityScale(6);
    // Half the sideways speed is kept and the vertical one replaced: a flyer at 12 goes on at 6
    // and is tossed up at 30 before the stronger gravity pulls it down.
    Rig->SetVelocity({Rig->velocity().x / 2, 30});
    Rig->AddTorque(static_cast<float>(eng::Random::Range(-40, 40)), eng::ForceMode2D::Impulse);
  }
  if (fx) {
    fx->ExplodSpam(at);
    fx->SpamFireSmoke(at, &transform(), 10);
  }
  HubLinks::ProKamShake(1);
  if (AudioLinks::JestAudioManager() && ExploSound) {
    PositionalSound* m = PositionalSound::instance;
    if (eng::AudioSource* s = AudioLinks::Audio4Source())
      ExploSound->Play(*s, m ? m->OdlVel(at) : 1.0f);
  }
}

void EnemyPojazd::Methods(eng::MethodTable& t) { t.Add("Zabij", &EnemyPojazd::Zabij); }
