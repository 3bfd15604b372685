/*
 * Grows a pooled trigger by a tween and sorts what enters it by layer. OnSpawned clears what the
 * last use left behind, OnTriggerEnter2D deals with contacts during the growth, and NaKoniec
 * returns the object to the pool and ends its slow motion. ListaKopnietuch links the contacts of
 * one blast, so that a push is not repeated.
 */
#include "world/Bomba.h"

#include "core/EffectService.h"
#include "core/ExtRandom.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "world/BlastRules.h"

REGISTER_COMPONENT(Bomba);

void Bomba::Fields(eng::FieldVisitor& v) {
  v("StartSize", StartSize);
  v("EndSize", EndSize);
  v("time", time);
}

void Bomba::Methods(eng::MethodTable& t) { t.Add("NaKoniec", &Bomba::NaKoniec); }

void Bomba::Awake() {
  trans = &transform();
  Tween.Kill();
}

void Bomba::OnSpawned() {
  jestSlowMo = false;
  // The object is reused, so the old list must go, or things pushed by the last blast would be
  // skipped by this one.
  ListaKopnietuch.clear();
  Tween.Kill();
  transform().SetLocalScale({StartSize, StartSize, StartSize});
  Tween = eng::Tween::ScaleLocal(transform(), EndSize, time).SetEase(eng::Ease::QuadOut);
  Tween.OnComplete([this] { NaKoniec(); });
  if (EffectService::instance) {
    EffectService::instance->BombPartSpam(transform().position(), EndSize, time + 0.2f);
  }
  if (ExtRandom<int>::Chance(20, 80)) {
    jestSlowMo = true;
    HubLinks::SlowMooo(0.2f, 0.1f);
  }
}

void Bomba::NaKoniec() {
  eng::Log::Debug("Ts");
  // An object that is already inactive is not despawned again, but the game speed below is
  // restored in either case.
  if (gameObject().activeInHierarchy()) {
    if (eng::SpawnPool* pool = eng::Pools().Get("P")) pool->Despawn(&gameObject());
  }
  if (jestSlowMo) HubLinks::SlowMooo(1, 0.4f);
  jestSlowMo = false;
}

void Bomba::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  eng::Vec3 poz = o.transform().position();
  int layer = o.layer();
  if (BlastRules::Cegly(layer)) {
    o.SetActive(false);
    if (EffectService::instance) EffectService::instance->IskrySpam(poz, 5);
  } else if (BlastRules::Pchany(layer)) {
    // The push decides whether damage follows: a repeated contact or an object without a rigid
    // body ends here. After a push, the tag Car takes 2, Lata takes 1, and other objects are only
    // pushed.
    if (!BlastRules::Pchnij(o, transform().position(), ListaKopnietuch)) return;
    if (o.CompareTag("Car"))
      BlastRules::UderzAuto(o, 2, poz);
    else if (o.CompareTag("Lata"))
      BlastRules::UderzLatajacy(o, 1, poz);
  } else if (layer == Layers::Enemies.number) {
    // Enemies do not go through the list. The position handed over is the blast's centre, not the
    // enemy's own.
    BlastRules::UderzWroga(o, transform().position(), 10);
  } else if (layer == Layers::Coins.number) {
    o.SetActive(false);
    if (EffectService::instance) EffectService::instance->CoinColekterd(poz);
  }
}
