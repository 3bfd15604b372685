/*
 * Flies a medal from the player's position through a rise and up to six hops, each ending in a
 * blast and a dropped shot. OnEnable hands the camera over and starts LotE, which carries out the
 * flight, gives the camera back and leaves play. If the player disappears, the remaining hops are
 * skipped but the ending still runs.
 */
#include "player/medalBomb.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/FollowCamera2D.h"
#include "player/CoinAnim.h"
#include "player/Player.h"

REGISTER_COMPONENT(medalBomb);

void medalBomb::Fields(eng::FieldVisitor& v) {
  v("GoldPoisk", GoldPoisk);
  v("AuioStart", AuioStart);
}

eng::Vec3 medalBomb::CelSkoku(eng::Vec3 gracz, int k) {
  return {gracz.x + 20 + 5 * static_cast<float>(k), gracz.y + 10, gracz.z};
}

void medalBomb::OnEnable() {
  Skoki = 0;
  AudioLinks::Audio3FromString(AuioStart, 1, 1);
  transform().SetRotation(eng::Quat::Euler(0, 0, -80));
  Kamera(true);
  if (Player* p = Player::instance) transform().SetPosition(p->transform().position());
  StartSequence(LotE());
}

// Taken away early (the pools are cleared at the run's end): the camera goes back.
void medalBomb::OnDisable() {
  if (sledzi_) Kamera(false);
}

void medalBomb::Kamera(bool naMedal) {
  // Kept up to date even without a camera. LotE's Kamera(false) clears it, so the OnDisable that
  // follows does not add the player as a target a second time.
  sledzi_ = naMedal;
  eng::FollowCamera2D* cam = HubLinks::ProKam();
  Player* p = Player::instance;
  if (!cam) return;
  if (naMedal) {
    cam->AddCameraTarget(&transform(), 0.5f, 0.5f, 0.5f);
    if (p) cam->RemoveCameraTarget(&p->transform(), 0.5f);
  } else {
    if (p) cam->AddCameraTarget(&p->transform(), 1, 0.9f, 1);
    cam->RemoveCameraTarget(&transform(), 0.5f);
  }
}

eng::Sequence medalBomb::LotE() {
  if (Player* p = Player::instance) {
    const eng::Vec3 cel = p->transform().position() + eng::Vec3{10, 10, 0};
    // f reaches 0.6 after about a second. Each pass moves by f of what is left, starting from 0,
    // so the medal sets off slowly.
    for (float f = 0; f < 0.6f && Player::instance; f += 0.6f * eng::Time::deltaTime()) {
      transform().SetPosition(CoinAnim::Slerp(transform().position(), cel, f));
      co_await eng::NextFrame();
    }
  }
  for (int k = 0; k < 6 && Player::instance; ++k) {
    // Worked out afresh for every hop, as the player moves on: the first aims 20 ahead, the sixth
    // 45, both 10 up.
    const eng::Vec3 cel = CelSkoku(Player::instance->transform().position(), k);
    // About 0.2 s a hop; at 60 frames a second the medal covers roughly nine tenths of the way to
    // cel.
    for (float g = 0; g < 0.4f; g += 2 * eng::Time::deltaTime()) {
      transform().SetPosition(eng::Vec3::Lerp(transform().position(), cel, g));
      co_await eng::NextFrame();
    }
    ++Skoki;
    if (EffectService::instance) EffectService::instance->ExplodSpam(transform().position());
    eng::SpawnPool* pool = eng::Pools().Get("P");
    if (pool && GoldPoisk) {
      if (eng::GameObject* strzal =
              pool->Spawn(GoldPoisk, transform().position(), transform().rotation())) {
        pool->Despawn(strzal, 7);
      }
    }
    AudioLinks::Audio3FromString(AuioStart, 1, 1);
    co_await eng::WaitForSeconds(0.1);
  }
  Kamera(false);
  co_await eng::WaitForSeconds(1);
  eng::SpawnPool* pool = eng::Pools().Get("P");
  if (pool && pool->IsSpawned(&gameObject())) {
    pool->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}
