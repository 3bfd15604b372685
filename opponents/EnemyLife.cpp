/*
 * Ends an enemy's time in play by one of two paths that meet in Usun. A hit enters through Dostal,
 * which stores the hit point and calls Deth for the effects, the counters and the removal; the
 * edge check calls Usun directly, with no kill counted. Zabity lets Deth run once per life, and
 * OnEnable clears it so that a reused object can die again. OnEnable and OnDisable also keep the
 * shared list of enemies in play, so either way of leaving updates it.
 */
#include "opponents/EnemyLife.h"

#include <cmath>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/ExtRandom.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "opponents/Animal.h"
#include "opponents/Car_Engin.h"
#include "opponents/OddajDoPuli.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(EnemyLife);

namespace {

constexpr int kWarstwaAut = 17;
constexpr float kPredkoscAuta = 8;

float OdlVel(eng::Vec3 p) {
  PositionalSound* s = PositionalSound::instance;
  return s ? s->OdlVel(p) : 1.0f;
}

// Spawns `szablon` from the world pool at `p`, flung at `v`, despawned after `zyje` s.
eng::GameObject* Rzuc(const eng::TemplateRef& szablon, eng::Vec3 p, eng::Vec2 v, double zyje) {
  // Returns null when the pool or template is missing or the spawn fails, which lets Deth count
  // only the hats and corpses that really appeared.
  eng::SpawnPool* pool = eng::Pools().Get("P");
  if (!pool || szablon.empty()) return nullptr;
  eng::GameObject* o = pool->Spawn(szablon, p, eng::Quat::identity());
  if (!o) return nullptr;
  pool->Despawn(o, zyje);
  if (auto* rig = o->GetComponent<eng::Rigidbody2D>()) rig->SetVelocity(v);
  return o;
}

// The unit throw direction and its lift: a hit level with the enemy lifts by a half.
void Kierunek(eng::Vec3 hit, eng::Vec3 self, eng::Vec2& n, float& v) {
  eng::Vec2 d{self.x - hit.x, self.y - hit.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  // A hit at the enemy's own position has no direction; the zero vector avoids a division by zero,
  // and the lift then becomes 0.5.
  n = len > 0.00001f ? eng::Vec2{d.x / len, d.y / len} : eng::Vec2{0, 0};
  v = n.y == 0 ? 0.5f : n.y;
}

}  // namespace

void EnemyLife::Fields(eng::FieldVisitor& v) {
  v("Zabity", Zabity);
  v("DethObject", DethObject);
  v("NieSpamowany", NieSpamowany);
  v("Blood", Blood);
  v("SkinName", SkinName);
  v("CarEngSkr", CarEngSkr);
  v("AudioDeth", AudioDeth);
  v("Czapka", Czapka);
  v("AnimalSkr", AnimalSkr);
  v("JestemBomblem", JestemBomblem);
  v("PartBlue", PartBlue);
}

void EnemyLife::Awake() { szablon_ = gameObject().name(); }

void EnemyLife::OnEnable() {
  Zabity = false;
  if (LevelLinks::ListaTrans* zombi = LevelLinks::ZombiWGrzee())
    OddajDoPuli::DodajDoListy(*zombi, transform());
  StartSequence(SprawdzEkranE());
}

void EnemyLife::OnDisable() {
  if (LevelLinks::ListaTrans* zombi = LevelLinks::ZombiWGrzee())
    OddajDoPuli::UsunZListy(*zombi, transform());
}

eng::Vec2 EnemyLife::LotTrupa(eng::Vec3 hit, eng::Vec3 self) {
  eng::Vec2 n;
  float v;
  Kierunek(hit, self, n, v);
  // The added 10 cancels the strongest push to the left, so x runs from 0 to 20 and never turns
  // negative. A hit at (0, 0) on an enemy at (3, 4) gives n = (0.6, 0.8) and a throw of (16,
  // 16.4).
  return {10 * n.x + 10, 8 * std::fabs(v) + 10};
}

eng::Vec2 EnemyLife::LotCzapki(eng::Vec3 hit, eng::Vec3 self) {
  eng::Vec2 n;
  float v;
  Kierunek(hit, self, n, v);
  // The same throw as the corpse's but with a stronger lift: the hit that gives the corpse 16.4
  // gives the hat 18.
  return {10 * n.x + 10, 10 * std::fabs(v) + 10};
}

void EnemyLife::Dostal(eng::Vec3 PozKolizji_, float) {
  // Stored before Deth, which reads it to work out both throws.
  PozKolizji = PozKolizji_;
  Deth();
  // Not guarded by the dead flag: a ridden animal dies with every hit on its rider.
  if (AnimalSkr) AnimalSkr->Zabij();
}

// Blood depends on its flag and the cry on chance, while the hit sound is asked for on every call.
// An enemy's own AudioDeth takes the place of the shared cry.
void EnemyLife::Glosy(eng::Vec3 p) {
  if (Blood) {
    if (EffectService* e = EffectService::instance)
      e->SplashPlamaSpam(p, eng::Random::Range(0.5f, 3.0f));
  }
  if (ExtRandom<int>::Chance(1, 2)) {
    if (AudioDeth) {
      if (eng::AudioSource* s = AudioLinks::Audio2Source()) AudioDeth->Play(*s, 4 * OdlVel(p));
    } else if (PositionalSound* s = PositionalSound::instance) {
      eng::AudioClipPtr clip = s->DethEnemySound();
      if (clip) AudioLinks::Audio2S(clip, eng::Random::Range(0.89f, 1.22f), 4 * OdlVel(p));
    }
  }
  AudioLinks::Audio1FromString("hit", eng::Random::Range(0.89f, 1.22f), OdlVel(p));
}

void EnemyLife::Deth() {
  if (Zabity) return;
  // Set before any effect, so a further hit in the same life ends at the test above and counts no
  // second kill.
  Zabity = true;
  const eng::Vec3 p = transform().position();
  eng::RunSummary::Add(RunCounters::Kills, szablon_, 1);
  const bool hub = HubLinks::JestHub();
  if (hub) Glosy(p);
  // Without the hub there is no one to hand the skin to, and no caption: only removal.
  if (hub) {
    if (eng::GameObject* czapka = Rzuc(Czapka, p, LotCzapki(PozKolizji, p), 3)) {
      if (auto* rig = czapka->GetComponent<eng::Rigidbody2D>())
        rig->SetAngularVelocity(static_cast<float>(eng::Random::Range(-2400, -1200)));
      eng::RunSummary::Add(RunCounters::Hats, 1);
    }
    HubLinks::UstawDethSkinName(SkinName);  // read by the corpse while it is spawned
    if (Rzuc(DethObject, p, LotTrupa(PozKolizji, p), 6))
      eng::RunSummary::Add(RunCounters::Corpses, 1);
    if (EffectService* e = EffectService::instance) e->SpamComboGui(p);
  }
  // The driverless car and the bubble's burst do not depend on the hub, unlike the sounds, hat,
  // corpse and caption.
  if (CarEngSkr) CarEngSkr->BrakKierowcy();
  if (JestemBomblem && !PartBlue.empty()) {
    if (eng::SpawnPool* pool = eng::Pools().Get("P"))
      pool->Spawn(PartBlue, p, eng::Quat::identity());
  }
  // Comes last because it takes the object out of play; the effects above use the position read at
  // the start.
  Usun();
}

void EnemyLife::Usun() {
  eng::GameObject& o = gameObject();
  // Makes a repeated call harmless, for example when a death and an edge check both ask for the
  // removal.
  if (!o.activeSelf()) return;
  if (NieSpamowany) {
    o.SetActive(false);
    return;
  }
  OddajDoPuli::Oddaj(o);  // switched off when the pool did not hand it out
}

eng::Sequence EnemyLife::SprawdzEkranE() {
  while (true) {
    co_await eng::WaitForSeconds(1);
    eng::Transform* krawedz = LevelLinks::KrawedzObrazuL();
    // With the edge at 100 an enemy at 89.5 is removed and one at exactly 90 stays. While there is
    // no edge the check just tries again a second later.
    if (krawedz && ZaEkranem(transform().position().x, krawedz->position().x)) {
      eng::RunSummary::Add(RunCounters::Culled, 1);
      Usun();
      co_return;
    }
  }
}

void EnemyLife::OnCollisionEnter2D(eng::Collision2D& c) {
  eng::GameObject* o = c.gameObject();
  if (!o || o->layer() != kWarstwaAut || !o->CompareTag("Car")) return;
  eng::Vec2 rv = c.relativeVelocity();
  // The relative speed counts, so the enemy's own motion adds to it: (6, 6) is about 8.5 and
  // kills, (5, 6) is about 7.8 and does not. Passing the car's position throws the corpse away
  // from the car.
  if (std::sqrt(rv.x * rv.x + rv.y * rv.y) > kPredkoscAuta) Dostal(o->transform().position(), 1);
}

void EnemyLife::Methods(eng::MethodTable& t) { t.Add("Usun", &EnemyLife::Usun); }
