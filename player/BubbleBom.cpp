/*
 * Grows by scaling its own transform and acts on whatever enters its trigger meanwhile. OnEnable
 * spawns the effect, resets the scale and starts the tween, whose completion puts the object away.
 * Contacts are sorted by layer and tag; an enemy is first copied into a bubble by ZrobBombel and
 * then removed, since the bubble takes its place, rotation and skin name from it.
 */
#include "player/BubbleBom.h"

#include "core/AudioLinks.h"
#include "core/Layers.h"
#include "core/RunCounters.h"
#include "opponents/EnemyLife.h"
#include "opponents/Life_Rozne.h"
#include "opponents/LotPtaka.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(BubbleBom);

namespace {
// An object that pool "P" did not spawn cannot be returned to it, so it is just switched off.
void DoPuli(eng::GameObject& o) {
  eng::SpawnPool* p = eng::Pools().Get("P");
  if (p && p->IsSpawned(&o)) {
    p->Despawn(&o);
  } else {
    o.SetActive(false);
  }
}
}  // namespace

void BubbleBom::Fields(eng::FieldVisitor& v) {
  v("StartSize", StartSize);
  v("EndSize", EndSize);
  v("PartBuble", PartBuble);
  v("BubleZPref", BubleZPref);
  v("BubbleAudio", BubbleAudio);
}

void BubbleBom::OnEnable() {
  eng::SpawnPool* pool = eng::Pools().Get("P");
  if (pool && PartBuble) pool->Spawn(PartBuble, transform().position(), eng::Quat::identity());
  AudioLinks::Audio2FromString("WHOOSH_", 1, 1);
  // The last use left the scale at its grown size, so a reused object must be set back before the
  // tween starts.
  transform().SetLocalScale({StartSize, StartSize, StartSize});
  Tween = eng::Tween::ScaleLocal(transform(), eng::Vec3{EndSize, EndSize, EndSize}, kCzas)
              .SetEase(eng::Ease::Linear)
              .OnComplete([self = eng::Ref<BubbleBom>(this)] {
                if (self && self->gameObject().activeInHierarchy()) DoPuli(self->gameObject());
              });
}

// Stops an unfinished growth, so that its completion cannot put the object away during a later
// use.
void BubbleBom::OnDisable() { Tween.Kill(); }

void BubbleBom::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  if (o.layer() == Layers::Enemies.number && o.activeInHierarchy()) {
    EnemyLife* life = o.GetComponent<EnemyLife>();
    // Enemies with JestemBomblem set are passed over: they are not counted, replaced or removed.
    if (life && !life->JestemBomblem) {
      ZrobBombel(o);
      life->Usun();
    }
  }
  if (o.layer() == Layers::Vehicles.number && o.CompareTag("Pt")) {
    if (LotPtaka* lot = o.GetComponent<LotPtaka>(); lot && lot->enabled()) lot->Wylacz();
  }
  if (o.layer() == Layers::Vehicles.number && o.CompareTag("Rozny")) {
    if (Life_Rozne* r = o.GetComponent<Life_Rozne>()) r->Dostal(1);
  }
}

// The count and the sound come before the pool check, so without a pool or a template the enemy is
// still counted, and the caller still removes it, but no bubble appears.
void BubbleBom::ZrobBombel(eng::GameObject& wrog) {
  eng::RunSummary::Add(RunCounters::Bubbled, 1);
  if (BubbleAudio) {
    if (eng::AudioSource* s = AudioLinks::Audio1Source()) BubbleAudio->Play(*s, 1);
  }
  eng::SpawnPool* pool = eng::Pools().Get("P");
  if (!pool || !BubleZPref) return;
  eng::GameObject* b =
      pool->Spawn(BubleZPref, wrog.transform().position(), wrog.transform().rotation());
  EnemyLife* mine = b ? b->GetComponent<EnemyLife>() : nullptr;
  const EnemyLife* jego = wrog.GetComponent<EnemyLife>();
  if (mine && jego) mine->SkinName = jego->SkinName;
}
