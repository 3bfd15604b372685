/*
 * Free functions without state of their own: they read the level's edge marker, the player
 * instance and the pool \"P\" afresh on each call.
 */
#include "world/Rekwizyt.h"

#include "core/LevelLinks.h"
#include "core/RunCounters.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"

namespace Rekwizyt {

void Policz() { eng::RunSummary::Add(RunCounters::Broken, 1); }

bool LewoOdKrawedzi(eng::Vec3 poz) {
  eng::Transform* krawedz = LevelLinks::KrawedzObrazuR();
  // Strictly left: a prop exactly on the marker's x does not count.
  return krawedz && krawedz->position().x > poz.x;
}

float PredkoscKawalkow(float v, float silaWyrzuty, int r) {
  const float los = static_cast<float>(r);
  // With silaWyrzuty 30 and r 3, v = 10 gives 23, v = 20 gives 33 and v = 40 gives 63.
  if (v <= 10) return 2 * v + los;
  if (v <= silaWyrzuty) return silaWyrzuty + los;
  return 1.5f * v + los;
}

bool JestSmok() { return Player::instance && Player::instance->Rig; }

eng::Vec2 PredkoscSmoka() { return JestSmok() ? Player::instance->Rig->velocity() : eng::Vec2{}; }

void Oddaj(eng::GameObject& o) {
  eng::SpawnPool* pool = eng::Pools().Get("P");
  // Asks the pool first, since only objects it has spawned may go back to it.
  if (pool && pool->IsSpawned(&o)) {
    pool->Despawn(&o);
  } else {
    o.SetActive(false);
  }
}

// The colour theme's wall colour comes with the themes; until then walls are untinted.
eng::Color KolorMuru() { return eng::Color::white(); }

}  // namespace Rekwizyt
