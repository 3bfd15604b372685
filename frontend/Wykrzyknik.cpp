/*
 * Keeps a warning badge above its target on the interface and returns it to the pool. OnSpawned
 * sets it up for each use and starts a timer; the timer and LateUpdate's check of the target both
 * end in Usun.
 */
#include "frontend/Wykrzyknik.h"

#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

REGISTER_COMPONENT(Wykrzyknik);

void Wykrzyknik::Fields(eng::FieldVisitor& v) { v("Kont", Kont); }

void Wykrzyknik::OnSpawned() {
  trans = &transform();
  worldCamera = HubLinks::WorldKameraREal();
  guiCamera = HubLinks::GuiKamera();
  EffectService* e = EffectService::instance;
  // The target is read from the effect service at spawn, so it must be set there beforehand;
  // without one, LateUpdate removes the badge.
  Target = e ? e->pola.TransDoWykrz : nullptr;
  StartSequence(PoczekahChwile());
}

eng::Sequence Wykrzyknik::PoczekahChwile() {
  co_await eng::WaitForSeconds(kCzas);
  Usun();
}

void Wykrzyknik::LateUpdate() {
  if (!Target || !Target->gameObject().activeInHierarchy()) {
    Usun();
    return;
  }
  if (!worldCamera || !guiCamera) return;
  eng::Vec3 cel = Target->position();
  cel.y += kNadCelem;
  eng::Vec3 v = worldCamera->WorldToViewportPoint(cel);
  eng::Vec3 p = guiCamera->ViewportToWorldPoint(v);
  // The badge keeps its own depth, because the projected z comes from the world camera's view.
  p.z = transform().position().z;
  transform().SetPosition(p);
}

void Wykrzyknik::Usun() {
  // An inactive badge has already been put away, so a second call must not despawn it again.
  if (!gameObject().activeInHierarchy()) return;
  // Stops the timer, which could otherwise run on into the badge's next use and remove it early.
  StopAllSequences();
  if (eng::SpawnPool* pool = eng::Pools().Get("GUI")) {
    pool->Despawn(&gameObject());
  } else {
    eng::Log::Warning("Wykrzyknik: no GUI pool to return the badge to");
    gameObject().SetActive(false);
  }
}
