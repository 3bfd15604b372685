// Spawn points, the points that register with a manager, and the repeating spawner.
#include <gtest/gtest.h>

#include "director/JezdzikSpamer.h"
#include "director/LatajaceSpamer.h"
#include "director/SpObiektJesli.h"
#include "director/SpamPoint.h"
#include "director/SpamPowerUp.h"
#include "director/ZombieSpamer.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "tests/director/LevelFixture.h"

namespace level_test {
namespace {

// The path a template is loaded from. The pool knows the template by NamePref, Budynek1_W0, which
// is not the last part of this path.
constexpr const char* kBudynek = "A_Pref/Budynki/World0/Budynek1";

class SpawnPoints : public LevelFlow {
 protected:
  // The point is only set up here. Each test calls Wlacz itself, after the fields are filled in,
  // because switching on uses the pool, the name and the path.
  SpamPoint* Point(const std::string& pool, float x) {
    eng::GameObject* g = eng::CreateGameObject("Punkt");
    g->transform().SetPosition({x, 1, 0});
    SpamPoint* p = g->AddComponent<SpamPoint>();
    p->PoolName = pool;
    p->NamePref = "Budynek1_W0";
    p->SciezkaPref = kBudynek;
    return p;
  }
};

TEST_F(SpawnPoints, TwoPointsOfOneTemplateShareItInTheirPool) {
  ASSERT_FALSE(eng::Pools().Exists("B"));
  SpamPoint* a = Point("B", 10);
  SpamPoint* b = Point("B", 20);
  // Both points are switched on before a frame runs, so the second asks for the template while the
  // pool does not have it yet. They must end up with one shared template and two separate objects.
  a->Wlacz();
  b->Wlacz();
  ASSERT_TRUE(RunUntil(
      engine, [a, b] { return a->Zespamowany && b->Zespamowany; }, 10))
      << "a building point spawns without the random delay";
  eng::SpawnPool* pool = eng::Pools().Get("B");
  ASSERT_TRUE(pool) << "a missing pool is made";
  EXPECT_TRUE(pool->HasPrefab("Budynek1_W0"));
  EXPECT_EQ(pool->spawnedCount(), 2);
  EXPECT_NE(a->Zespamowany.get(), b->Zespamowany.get());
  // The spawned object hangs under its point, which is how it takes the point's place in the
  // world, x = 20 for the second.
  EXPECT_EQ(a->Zespamowany->parent(), &a->transform());
  EXPECT_FLOAT_EQ(b->Zespamowany->position().x, 20);
}

TEST_F(SpawnPoints, PassedPointGivesItsObjectBackAndSpawnsAtOnceNextTime) {
  SpamPoint* p = Point("P", 5);
  p->Wlacz();
  ASSERT_TRUE(RunUntil(
      engine, [p] { return bool(p->Zespamowany); }, 30));
  eng::SpawnPool* pool = eng::Pools().Get("P");
  // The object is remembered here because Usun empties the point's reference. The object itself
  // lives on, switched off and back under the pool.
  eng::GameObject* obj = &p->Zespamowany->gameObject();
  p->Usun();
  EXPECT_FALSE(p->Zespamowany);
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_EQ(obj->transform().parent(), &pool->transform());
  EXPECT_EQ(pool->spawnedCount(), 0);
  p->Wlacz();
  // No frame runs between Wlacz and this check, so the object must appear within the call itself.
  EXPECT_TRUE(p->Zespamowany) << "the pool holds the template now: no load";
  EXPECT_EQ(pool->spawnedCount(), 1);
  p->Usun();
  // The point holds nothing by now, so the second call must leave the pool's count at 0 and not
  // take it below.
  p->Usun();  // twice is harmless
  EXPECT_EQ(pool->spawnedCount(), 0);
}

TEST_F(SpawnPoints, BadPathSpawnsNothingAndSaysSo) {
  // Created before Wlacz so that a warning logged at any moment of the load is caught.
  Complaints warnings(eng::LogLevel::Warning);
  SpamPoint* p = Point("P", 5);
  p->SciezkaPref = "A_Pref/NieMa/Takiego";
  p->Wlacz();
  engine.RunFrames(20);
  EXPECT_FALSE(p->Zespamowany);
  EXPECT_FALSE(warnings.lines.empty());
}

TEST_F(SpawnPoints, MarkersRegisterWhileTheirObjectIsOn) {
  // One parent carries the four markers, so switching it off and on reaches them together, as when
  // a segment is put away and placed again.
  eng::GameObject* segment = eng::CreateGameObject("Kontener");
  auto child = [segment](const char* name) {
    eng::GameObject* g = eng::CreateGameObject(name);
    g->transform().SetParent(&segment->transform());
    return g;
  };
  child("Z")->AddComponent<ZombieSpamer>();
  child("L")->AddComponent<LatajaceSpamer>();
  child("C")->AddComponent<SpamPowerUp>();
  child("J")->AddComponent<JezdzikSpamer>();
  EXPECT_EQ(Lm().ListaZombSpamer.size(), 1u);
  EXPECT_EQ(Lm().ListaLatajacySpamer.size(), 1u);
  // Power-up points are kept as a number, not in a list, so the count has to fall back to 0 when
  // they go off.
  EXPECT_EQ(RunLinks::LiczbaPowerUp(), 1);
  EXPECT_TRUE(Lm().ListaScigaczSpamer.empty()) << "racer points register nothing";
  segment->SetActive(false);
  EXPECT_TRUE(Lm().ListaZombSpamer.empty());
  EXPECT_TRUE(Lm().ListaLatajacySpamer.empty());
  EXPECT_EQ(RunLinks::LiczbaPowerUp(), 0);
  segment->SetActive(true);
  // Exactly one entry: the marker left the list when it went off, so coming back does not add a
  // duplicate.
  EXPECT_EQ(Lm().ListaZombSpamer.size(), 1u) << "a segment placed again registers again";
}

TEST_F(SpawnPoints, RepeatingSpawnerWorksOnlyOffScreenAndStopsAtItsCount) {
  eng::SpawnPool* pool = eng::Pools().Create("P");
  auto make = [](float x, bool right) {
    eng::GameObject* g = eng::CreateGameObject("SpObiektJesli");
    g->transform().SetPosition({x, 0, 0});
    auto* s = g->AddComponent<SpObiektJesli>();
    s->ObiektDospamowanie = eng::TemplateRef("Prefabs/Coin");
    s->MaxLiczba = 3;
    s->zPrawej = right;
    return s;
  };
  const float right = Sw().KrawedzObrazuR->position().x;
  const float left = Sw().KrawedzObrazuL->position().x;
  // Halfway between the picture's edges is in view. One spawner of each direction stands there, so
  // neither setting of zPrawej may let it spawn in 12 seconds of 60 frames.
  make((left + right) / 2, true);  // on screen: quiet
  make((left + right) / 2, false);
  engine.RunFrames(60 * 12);
  EXPECT_EQ(pool->spawnedCount(), 0);
  // Thirty units past the right edge is out of view. The first coin must come within 4 seconds.
  make(right + 30, true);
  engine.RunFrames(60 * 4);
  EXPECT_GE(pool->spawnedCount(), 1);
  engine.RunFrames(60 * 10);
  // After 10 more seconds the total stays at MaxLiczba, 3. The two spawners in view add nothing,
  // so the count belongs to this one alone.
  EXPECT_EQ(pool->spawnedCount(), 3);
}

}  // namespace
}  // namespace level_test
