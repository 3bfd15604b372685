/*
 * Keeps a boss's life cycle in step with the run hub. Being enabled clears the death flag, shows
 * the living objects and registers the boss; Zabity reports the death, switches the objects over
 * and wrecks the parts. The hits themselves arrive from the cars, which also call Zabity when the
 * life is gone.
 */
#include "opponents/BossCar.h"

#include "core/AudioLinks.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "opponents/Car_.h"
#include "opponents/Car_Life.h"
#include "opponents/EnemyPojazd.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(BossCar);

void BossCar::Fields(eng::FieldVisitor& v) {
  v("CarSkr", CarSkr);
  v("EnemyPojazdSkr", EnemyPojazdSkr);
  v("CarlifeSkr", CarlifeSkr);
  v("DoWylPoZabiciu", DoWylPoZabiciu);
  v("DoWlaczPoZabiciu", DoWlaczPoZabiciu);
  v("SpamDrwnoSkrawki", SpamDrwnoSkrawki);
  v("Oczekujacy", Oczekujacy);
  v("WhenStop", WhenStop);
  v("NaEkrKiedyZaczZwalnia", NaEkrKiedyZaczZwalnia);
  v("AudioDeth", AudioDeth);
  v("MaxForceWhenDay", MaxForceWhenDay);
}

void BossCar::OnEnable() {
  zabity = false;
  PrzelaczObiekty(true);
  BossRegistration();
}

// Bosses join only during the chase; a boss enabled again joins no second time.
void BossCar::BossRegistration() {
  if (!HubLinks::JestHub() || !LevelLinks::Poscig()) return;
  HubLinks::DodajBossa(*this);
}

void BossCar::PrzelaczObiekty(bool zywy) {
  // The two lists are always set to opposite states, so one call with true undoes an earlier call
  // with false. Empty entries are skipped.
  for (auto& o : DoWylPoZabiciu) {
    if (o) o->SetActive(zywy);
  }
  for (auto& o : DoWlaczPoZabiciu) {
    if (o) o->SetActive(!zywy);
  }
}

void BossCar::BossDostal(float) { ++Trafienia; }

void BossCar::Zabity() {
  if (zabity) return;
  // Set before the parts are killed, so a call that comes back here meanwhile returns at once.
  // Only OnEnable clears it.
  zabity = true;
  HubLinks::BossPokonany(this);
  // Asked after this boss has been reported beaten, so that it does not count itself among those
  // still fighting.
  bool ostatni = HubLinks::BezBosow();
  if (AudioDeth) {
    if (eng::AudioSource* s = AudioLinks::Audio4Source()) AudioDeth->Play(*s, 1);
  }
  PrzelaczObiekty(false);
  for (auto& c : CarSkr) {
    // Cars that are switched off are left alone; the active ones go through their own wrecking.
    if (c && c->gameObject().activeInHierarchy()) c->Zabij();
  }
  for (auto& p : EnemyPojazdSkr) {
    if (p) p->Zabij();
  }
  if (ostatni) {
    if (eng::AudioSource* muzyka = AudioLinks::MusicSource()) muzyka->Stop();
    AudioLinks::PlayJingleSound("0_Victory Ivo Marlan", 0.95f);
  }
}

void BossCar::WylaczOczekujacego() {
  // The drives (cars and herds) take these lines back once they exist.
  ++Promocje;
  eng::Log::Debug("WylaczOczekujacego ", gameObject().name(), " stop ", WhenStop, " slow ",
                  NaEkrKiedyZaczZwalnia);
}

void BossCar::Methods(eng::MethodTable& t) {
  t.Add("BossDostal", &BossCar::BossDostal);
  t.Add("Zabity", &BossCar::Zabity);
  t.Add("WylaczOczekujacego", &BossCar::WylaczOczekujacego);
}
