/*
 * Runs a proximity trap. The dragon entering the trigger starts WykrytoE, which beeps, blinks the
 * lamp and then calls Fire. Fire spawns a projectile at each barrel and switches the barrel off.
 * Wykryto is set at the start and turns away later entries.
 */
#include "opponents/Mina.h"

#include "core/AudioLinks.h"
#include "core/Layers.h"
#include "core/RunCounters.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(Mina);

void Mina::Fields(eng::FieldVisitor& v) {
  v("PIpPip", PIpPip);
  v("FireSound", FireSound);
  v("Swiatelko", Swiatelko);
  v("Lufy", Lufy);
  v("Pocisk", Pocisk);
  v("Rig", Rig);
}

void Mina::Start() {
  if (Rig) Rig->AddTorque(static_cast<float>(eng::Random::Range(-50, 50)));
}

void Mina::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!gameObject().activeInHierarchy() || Wykryto) return;
  if (other.gameObject().layer() != Layers::DragonBody.number) return;
  StartSequence(WykrytoE());
}

namespace {
void NaBanku3(const eng::AssetRef<AudioEvent>& dzwiek) {
  if (!dzwiek) return;
  if (eng::AudioSource* s = AudioLinks::Audio3Source()) dzwiek->Play(*s, 1);
}
}  // namespace

eng::Sequence Mina::WykrytoE() {
  // Set before the first wait, so that another dragon collider entering during the blinking cannot
  // start a second countdown.
  Wykryto = true;
  NaBanku3(PIpPip);
  for (int i = 0; i < kMrugniec; ++i) {
    // Even turns light the lamp: it is on for 0, 2, 4 and 6 and off between, and the shot comes
    // after 7 waits of 0.05 s, about 0.35 s.
    if (Swiatelko) Swiatelko->SetActive(i % 2 == 0);
    co_await eng::WaitForSeconds(kMrugniecie);
  }
  if (Swiatelko) Swiatelko->SetActive(false);
  Fire();
  co_await eng::NextFrame();
}

void Mina::Fire() {
  NaBanku3(FireSound);
  eng::RunSummary::Add(RunCounters::MinesFired, 1);
  eng::SpawnPool* pool = eng::Pools().Get("P");
  for (auto& lufa : Lufy) {
    if (!lufa) continue;
    if (pool && !Pocisk.empty()) {
      if (eng::GameObject* p = pool->Spawn(Pocisk, lufa->position(), lufa->rotation())) {
        p->transform().SetLocalScale(lufa->localScale());
        // The pool takes the projectile back after 5 s, so one that hits nothing does not stay
        // out.
        pool->Despawn(p, kZyciePocisku);
      }
    }
    // The barrel goes off even when nothing was spawned, and only after its position, rotation and
    // scale have been read.
    lufa->gameObject().SetActive(false);
  }
}
