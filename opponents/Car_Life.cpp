/*
 * Keeps a vehicle's life and turns it into visible damage. SetLife stores the value and updates
 * the floating bar, while ObslLifeRozw draws the overlays and, through RozwElementow, breaks off
 * parts. The overlays follow the life passed in but the parts follow the stored LifeT, so SetLife
 * has to come before ObslLifeRozw for both to agree. CarLife divides all these shares and must not
 * be zero.
 */
#include "opponents/Car_Life.h"

#include <cmath>
#include <limits>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/RunCounters.h"
#include "opponents/Animal_Engin.h"
#include "opponents/Car_.h"
#include "opponents/MegaBoss.h"
#include "opponents/Prel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"

REGISTER_COMPONENT(Car_Life);

void Car_Life::Fields(eng::FieldVisitor& v) {
  v("CarLife", CarLife);
  v("Rozw2D", Rozw2D);
  v("ObiektDoRozwPoz", ObiektDoRozwPoz);
  v("ObiektDoZesp", ObiektDoZesp);
  v("SmokeSkr", SmokeSkr);
  v("AudioRozw", AudioRozw);
  v("SpamDrewnoPart", SpamDrewnoPart);
  v("MojKolor", MojKolor);
  v("Odczepianie", Odczepianie);
  v("PrelSkr", PrelSkr);
  v("AnimalEng", AnimalEng);
  v("MegaBossSkr", MegaBossSkr);
}

void Car_Life::Awake() {
  LifeT = CarLife;
  // Reported once at creation; RozwElementow stops at the same gap when it reaches it.
  if (ObiektDoRozwPoz.size() < ObiektDoZesp.size()) {
    eng::Log::Info("Car_Life: '", gameObject().name(), "' names ", ObiektDoZesp.size(),
                   " loose parts for ", ObiektDoRozwPoz.size(), " parts; the rest stay on");
  }
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int Car_Life::Zaokraglij(float v) { return static_cast<int>(std::nearbyint(v)); }

void Car_Life::PokazPasek(float ulamek, bool widoczny) {
  Prel* pasek = PrelSkr.get();
  if (!pasek) return;
  if (widoczny) {
    pasek->gameObject().SetActive(true);
    pasek->SetLife(ulamek);
  } else {
    pasek->SetLife(ulamek);
    pasek->gameObject().SetActive(false);
  }
}

// Anything down at 0.05 or below is stored as exactly 0, stops the linked herd and hides the bar.
// Values above CarLife are not cut, and no damage is drawn here.
void Car_Life::SetLife(float value) {
  LifeT = value;
  if (value <= 0.05f) {
    if (Animal_Engin* herd = AnimalEng.get()) {
      herd->Stop = true;
      herd->MyState = Animal_Engin::State::Stop;
    }
    LifeT = 0;
    PokazPasek(0, false);
    return;
  }
  PokazPasek(LifeT / CarLife, true);
}

// A pooled vehicle comes back whole.
void Car_Life::OnSpawned() {
  SetLife(CarLife);
  for (auto& o : Rozw2D) {
    if (o) o->SetActive(false);
  }
  LisaRozw.clear();
  // No real count equals -100, so the next ObslLifeRozw cannot take its early exit.
  lastIleRozw = -100;
  if (!Rozw2D.empty()) ObslLifeRozw(LifeT, {0, 0, 0});
  // SetLife above switched the bar on, so it is hidden again here and first appears when the life
  // is next set.
  PokazPasek(LifeT / CarLife, false);
}

void Car_Life::OnEnable() {
  // Refreshes a bar that is already on, without bringing up a hidden one.
  if (Prel* pasek = PrelSkr.get(); pasek && pasek->gameObject().activeSelf())
    pasek->SetLife(LifeT / CarLife);
}

int Car_Life::IlePokazanych() const {
  int n = 0;
  for (const auto& o : Rozw2D) n += o && o->activeSelf() ? 1 : 0;
  return n;
}

int Car_Life::FindClosest(eng::Vec3 Poz) const {
  int best = -1;
  float bestD = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < Rozw2D.size(); ++i) {
    const eng::GameObject* o = Rozw2D[i].get();
    if (!o || o->activeSelf()) continue;
    // Squared distances sort the same way as distances, so no root is needed. On a tie the earlier
    // overlay wins.
    float d = (o->transform().position() - Poz).sqrMagnitude();
    if (d < bestD) {
      bestD = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void Car_Life::ObslLifeRozw(float po, eng::Vec3 Poz) {
  // Comes before the check for overlays, because a vehicle without any can still lose parts.
  RozwElementow();
  if (po > 0) {
    if (MegaBoss* boss = MegaBossSkr.get()) boss->Dostal();
  }
  if (Rozw2D.empty()) return;
  const int n = static_cast<int>(Rozw2D.size());
  // The number of overlays this life calls for. With 4 overlays and 60 of 100 life, 2.4 rounds to
  // 2, so 2 are wanted; at 90 life 3.6 rounds to 4 and none are.
  const int k = n - Zaokraglij(po / CarLife * static_cast<float>(n));
  if (k == lastIleRozw) return;
  int shown = IlePokazanych();
  // When life has gone up, overlays are hidden in list order, wherever the hit was.
  for (int i = 0; i < n && shown > k; ++i) {
    eng::GameObject* o = Rozw2D[i].get();
    if (!o || !o->activeSelf()) continue;
    o->SetActive(false);
    std::erase(LisaRozw, i);
    --shown;
  }
  EffectService* fx = EffectService::instance;
  for (int i = 0; i < n && shown < k; ++i) {
    eng::GameObject* o = Rozw2D[i].get();
    if (!o || o->activeSelf()) continue;
    // Overlay i only shows that one is still hidden; the one switched on is the hidden overlay
    // nearest the hit, so damage gathers where the vehicle was struck.
    int j = FindClosest(Poz);
    if (j < 0) break;
    eng::GameObject* pokaz = Rozw2D[j].get();
    pokaz->SetActive(true);
    LisaRozw.push_back(j);
    ++shown;
    eng::RunSummary::Add(RunCounters::Overlays, 1);
    if (fx) {
      fx->ExplodSpamSmall(pokaz->transform().position());
      fx->SkrawkiSpam(pokaz->transform().position(), 8, MojKolor);
    }
  }
  lastIleRozw = k;
}

void Car_Life::RozwElementow() {
  const int m = static_cast<int>(ObiektDoZesp.size());
  if (m == 0) return;
  // `f` is the life left measured in parts, and `c` is how many parts should be gone. With 4 parts
  // at half life, both are 2.
  const float f = LifeT / CarLife * static_cast<float>(m);
  const int c = m - Zaokraglij(f);
  EffectService* fx = EffectService::instance;
  // With 4 parts, 40% life gives f = 1.6 and c = 2, so the carried car holds; 30% gives f = 1.2
  // and c = 3, and it comes loose.
  if (f + 1 < static_cast<float>(c) && Odczepianie) {
    // The carried car comes loose, and every later hit bursts at it again.
    Odczepianie->gameObject().SetActive(false);
    if (AudioEvent* e = HubLinks::ExploAudio()) {
      if (eng::AudioSource* s = AudioLinks::Audio4Source()) e->Play(*s, 1);
    }
    const int ile = Zaokraglij(static_cast<float>(m) * 0.5f);
    for (int i = 0; i < ile && i < m; ++i) {
      eng::GameObject* szablon = ObiektDoZesp[i].root();
      if (!szablon || !fx) continue;
      // At the template's own position, as it always burst.
      const eng::Vec3 at = szablon->transform().position();
      fx->ExplodSpam(at);
      fx->SkrawkiSpam(at, 10, MojKolor);
      if (Player* gracz = Player::instance.get(); gracz && SpamDrewnoPart)
        fx->WoodSpam(at, gracz->transform().position(), 10, MojKolor);
    }
  }
  eng::SpawnPool* pool = eng::Pools().Get("P");
  // Smoke times are matched to parts by index, so a list of another length turns the smoke off
  // altogether.
  const bool zDymem = SmokeSkr.size() == ObiektDoRozwPoz.size();
  // Starts from the first part on every call; those already off are skipped below, so parts go in
  // list order and each bursts once while it stays off.
  for (int i = 0; i < c && i < m; ++i) {
    if (i >= static_cast<int>(ObiektDoRozwPoz.size())) {
      eng::Log::Info("Car_Life: '", gameObject().name(), "' has no part ", i, " to break off");
      break;
    }
    eng::Transform* czesc = ObiektDoRozwPoz[i].get();
    if (!czesc || !czesc->gameObject().activeSelf()) continue;
    czesc->gameObject().SetActive(false);
    eng::RunSummary::Add(RunCounters::PartsOff, 1);
    const eng::Vec3 at = czesc->position();
    if (AudioRozw) {
      if (eng::AudioSource* s = AudioLinks::Audio3Source()) AudioRozw->Play(*s, 1);
    }
    if (fx) {
      fx->SkrawkiSpam(at, 10, MojKolor);
      fx->ExplodSpamSmall(at);
    }
    // Without the pool the part still vanishes, but no loose copy flies off.
    eng::GameObject* luzna = pool ? pool->Spawn(ObiektDoZesp[i], at, czesc->rotation()) : nullptr;
    if (zDymem && SmokeSkr[i] > 0 && fx) fx->SpamFireSmoke(at, &transform(), SmokeSkr[i]);
    if (Player* gracz = Player::instance.get(); gracz && SpamDrewnoPart && fx)
      fx->WoodSpam(at, gracz->transform().position(), 10, MojKolor);
    if (luzna) {
      if (auto* rig = luzna->GetComponent<eng::Rigidbody2D>()) {
        // Thrown towards +x and harder upwards, with a random spin either way.
        rig->SetVelocity({static_cast<float>(eng::Random::Range(10, 15)),
                          static_cast<float>(eng::Random::Range(15, 25))});
        rig->AddTorque(static_cast<float>(eng::Random::Range(-100, 100)));
      }
    }
  }
}

void Car_Life::Methods(eng::MethodTable& t) { t.Add("SetLife", &Car_Life::SetLife); }
