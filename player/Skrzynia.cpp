/*
 * Breaks a crate open on a trigger contact and spawns a pickup in its place. OnTriggerEnter2D asks
 * OtwieraGo whether the other body's layer may open it, then Otworz plays the effects, counts the
 * crate, spawns the pickup and removes the crate. Effects and count do not depend on the pickup,
 * so a crate with no item still breaks.
 */
#include "player/Skrzynia.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "core/LevelLinks.h"
#include "core/RunCounters.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "player/CzymJestem.h"
#include "player/PickUp.h"

REGISTER_COMPONENT(Skrzynia);

void Skrzynia::Fields(eng::FieldVisitor& v) {
  v("CzymJestemSkr", CzymJestemSkr);
  v("DZwiekRozw", DZwiekRozw);
  v("Kolor", Kolor);
}

void Skrzynia::Awake() {
  if (!CzymJestemSkr) CzymJestemSkr = gameObject().GetComponent<CzymJestem>();
}

// With the screen's right edge at x = 10, a loose body opens a crate at x = 8 but not one at 12.
// Without an edge it opens none.
bool Skrzynia::OtwieraGo(int layer) const {
  if (layer == Layers::DragonBody.number || layer == Layers::Debris.number) return true;
  if (layer != Layers::LooseBodies.number) return false;
  eng::Transform* r = LevelLinks::KrawedzObrazuR();
  return r && r->position().x > transform().position().x;
}

void Skrzynia::OnTriggerEnter2D(eng::Collider2D& other) {
  // A crate that is already inactive ignores further contacts, so it does not open again.
  if (!gameObject().activeInHierarchy() || !OtwieraGo(other.gameObject().layer())) return;
  Otworz(other.transform().position());
}

void Skrzynia::Otworz(eng::Vec3 od) {
  const eng::Vec3 poz = transform().position();
  if (DZwiekRozw) {
    // The source comes from AudioLinks, not from the crate, which is removed before this call
    // ends.
    if (eng::AudioSource* s = AudioLinks::Audio4Source()) DZwiekRozw->Play(*s, 1);
  }
  if (EffectService* fx = EffectService::instance) {
    fx->ExplodSpamSmall(poz);
    fx->WoodSpam(poz, od, 4, Kolor);
  }
  eng::RunSummary::Add(RunCounters::Crates, 1);
  StoreItemsClass* item = CzymJestemSkr ? CzymJestemSkr->Item.get() : nullptr;
  eng::SpawnPool* pool = eng::Pools().Get("P");
  if (item) {
    const std::string sciezka = "PickUp/" + item->NazwaPowerUpToSpam;
    auto prefab = eng::Engine::Get().resources().LoadPrefab(sciezka);
    eng::GameObject* nowy =
        prefab && pool ? pool->Spawn(prefab, poz, eng::Quat::identity()) : nullptr;
    if (!nowy) eng::Log::Debug("Skrzynia: no pickup '", sciezka, "' or no world pool");
    // The item's count drops even when no pickup could be spawned.
    --item->IleRazy;
    if (nowy) {
      if (auto* pu = nowy->GetComponent<PickUp>()) pu->WBok = false;
    }
  } else {
    eng::Log::Debug("Skrzynia: a crate without its store item");
  }
  HubLinks::UsunZPoolaObj(transform());
  // Only an object the pool itself spawned goes back to it; any other crate is just switched off.
  if (pool && pool->IsSpawned(&gameObject())) {
    pool->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}
