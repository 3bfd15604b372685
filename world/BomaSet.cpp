/*
 * Grows a pooled circle by a tween while a coroutine probes the world under a grid of child
 * points. Awake builds the grid once, OnSpawned resets the marks and starts the tween and the
 * probing, and NaKoniec returns the object to the pool. The tween and the probing meet in the
 * local scale: the tween writes it and SprawdzamOdleglosc reads its reach from it. TabPoz, TabDyst
 * and TabBool share one index per point.
 */
#include "world/BomaSet.h"

#include <cmath>
#include <string>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/ExtRandom.h"
#include "core/HubLinks.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(BomaSet);

void BomaSet::Fields(eng::FieldVisitor& v) {
  v("trans", trans);
  v("StartSize", StartSize);
  v("EndSize", EndSize);
  v("time", time);
  v("AudioCrashBeton", AudioCrashBeton);
  v("Kropka", Kropka);
  v("Kolumny", Kolumny);
  v("Wiersze", Wiersze);
  v("Odsetp", Odsetp);
  v("MaskaZczymKol", MaskaZczymKol);
  v("MaskaRoz", MaskaRoz);
}

void BomaSet::Methods(eng::MethodTable& t) {
  t.Add("NaKoniec", &BomaSet::NaKoniec);
  t.Add("SetGrid", &BomaSet::SetGrid);
  t.Add("ResetBool", &BomaSet::ResetBool);
}

void BomaSet::Awake() {
  if (!trans) trans = &transform();
  SetGrid();
}

// Sizes the three tables before any point is made, since PodajOBiekt fills slots and does not grow
// them. Kolumny counts the steps in y and Wiersze those in x. With 20 steps of 0.5, each axis runs
// from -5 to 4.5, so one point falls exactly on the centre.
void BomaSet::SetGrid() {
  size_t n = static_cast<size_t>(std::max(0, Kolumny) * std::max(0, Wiersze));
  TabPoz.assign(n, nullptr);
  TabDyst.assign(n, 0);
  TabBool.assign(n, false);
  index = 0;
  PozY = -Odsetp * static_cast<float>(Kolumny) / 2;
  for (int k = 0; k < Kolumny; ++k) {
    WierszeF();
    PozY += Odsetp;
  }
}

void BomaSet::WierszeF() {
  PozX = -Odsetp * static_cast<float>(Wiersze) / 2;
  for (int w = 0; w < Wiersze; ++w) {
    // Without a template an empty object serves, as only the position of a point is used.
    eng::GameObject* o = Kropka ? eng::Instantiate(*Kropka, &transform(), false)
                                : eng::CreateGameObject("Kropka", &transform());
    o->SetActive(true);
    o->transform().SetLocalPosition({PozX, PozY, 0});
    ++IleIchJest;
    PozX += Odsetp;
    PodajOBiekt(*o);
  }
}

// Each point is named by its distance, so that a look at the scene shows the rings.
void BomaSet::PodajOBiekt(eng::GameObject& o) {
  // Points beyond the tables' size are left out, which keeps the writes below in range.
  if (index >= static_cast<int>(TabPoz.size())) return;
  eng::Vec3 d = o.transform().position() - transform().position();
  float dyst = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  TabPoz[static_cast<size_t>(index)] = &o.transform();
  TabDyst[static_cast<size_t>(index)] = dyst;
  o.SetName(std::to_string(dyst));
  ++index;
}

void BomaSet::ResetBool() { std::fill(TabBool.begin(), TabBool.end(), false); }

// The size and time of this blast are the ones written by the request that spawned it,
// read now: a second request in the same frame writes its own before its own spawn.
void BomaSet::OnSpawned() {
  eng::RunSummary::Add(RunCounters::Blasts, 1);
  EffectService* m = EffectService::instance;
  // Without the service, EndSize and time keep their earlier values and no glow is asked for.
  if (m) {
    EndSize = m->pola.SizeBomb;
    time = m->pola.TimeBomb;
    m->BombPartSpam(transform().position(), EndSize, time + 0.2f);
  }
  ResetBool();
  jestSlowMo = false;
  // The object is reused, so the probing and the tween of its last use are ended before new ones
  // start. A leftover tween would go on writing the scale and could call NaKoniec early.
  StopSequence(sprawdzaj_);
  sprawdzaj_ = StartSequence(Sprawdzaj());
  Tween.Kill();
  transform().SetLocalScale({StartSize, StartSize, StartSize});
  Tween = eng::Tween::ScaleLocal(transform(), EndSize, time).SetEase(eng::Ease::QuadOut);
  Tween.OnComplete([this] { NaKoniec(); });
  // Only a blast larger than 10 may slow the game; the flag tells NaKoniec that this one did.
  if (EndSize > 10 && ExtRandom<int>::Chance(1, 15)) {
    jestSlowMo = true;
    HubLinks::SlowMooo(0.4f, 0.1f);
  }
}

// Game time: a slowed blast probes as often per second of its own growth.
eng::Sequence BomaSet::Sprawdzaj() {
  while (true) {
    co_await eng::WaitForSeconds(0.05);
    SprawdzamOdleglosc();
  }
}

void BomaSet::SprawdzamOdleglosc() {
  // The scale is taken as the circle's diameter. At scale 3 the reach is 1.5, so a point stored at
  // distance 2 is left for a larger scale.
  float zasieg = transform().localScale().x / 2;
  for (size_t i = 0; i < TabPoz.size(); ++i) {
    if (TabBool[i] || TabDyst[i] > zasieg) continue;
    SprawdzamKolizje(static_cast<int>(i));
    // Marked whatever the probe found, so a point over nothing is not tried again until ResetBool.
    TabBool[i] = true;
  }
}

void BomaSet::SprawdzamKolizje(int x) {
  eng::Transform* punkt = TabPoz[static_cast<size_t>(x)].get();
  if (!punkt) return;
  eng::Vec3 w = punkt->position();
  // Broken areas are tested first and win over walls, so a point over both adds no second hole.
  // Only the hit counts are used here, not the colliders written to the arrays.
  if (eng::Physics2D::OverlapPointNonAlloc({w.x, w.y}, KolRoz, MaskaRoz) > 0) return;
  if (eng::Physics2D::OverlapPointNonAlloc({w.x, w.y}, Kol, MaskaZczymKol) == 0) return;
  EffectService* m = EffectService::instance;
  eng::GameObject* decal = m ? m->SpamSkrawekSciany(w) : nullptr;
  // With no decal there are no stones and no sound either.
  if (!decal) return;
  eng::Vec3 srodek = transform().position();
  m->KamienieSpam(decal->transform().position(), srodek, 4, {1, 1, 1, 1});
  eng::AudioSource* bank = AudioLinks::Audio1Source();
  if (bank && AudioCrashBeton.get()) {
    float glosnosc = PositionalSound::instance ? PositionalSound::instance->OdlVel(srodek) : 1;
    AudioCrashBeton->Play(*bank, glosnosc);
  }
}

// The speed is restored before the active check, so a blast that was switched off early still
// gives it back. An object that is already inactive is not handed to the pool again.
void BomaSet::NaKoniec() {
  if (jestSlowMo) HubLinks::SlowMooo(1, 0.4f);
  jestSlowMo = false;
  if (!gameObject().activeInHierarchy()) return;
  if (eng::SpawnPool* pool = eng::Pools().Get("P")) pool->Despawn(&gameObject());
}
