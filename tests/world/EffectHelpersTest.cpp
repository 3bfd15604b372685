// The small components of the pooled effects: a limited life that blinks before it goes,
// the fire smoke that sticks to its target, and the blast that grows to the size of its
// own request; each works again when its pool hands it out a second time.
#include <gtest/gtest.h>
#include "platform/core/JsonText.h"

#include <memory>

#include "director/Master.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/ParticleSystem.h"
#include "world/BomaSet.h"
#include "world/SkokeKonst.h"
#include "world/usunPoCzasie.h"

namespace {

// The effects take their orders from the hub: a test writes a request into the Master's fields and
// then calls Spawn, so the fields have to be set before the spawn. The engine steps 60 frames a
// second here, which is how the frame counts below turn into seconds.
class EffectHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    pool = eng::Pools().Create("P");
  }
  eng::GameObject* Spawn(const char* path, eng::Vec3 at = {}) {
    return pool->Spawn(engine.resources().LoadPrefab(path), at, eng::Quat::identity());
  }
  eng::Engine engine;
  Master* hub = nullptr;
  eng::SpawnPool* pool = nullptr;
};

// Whether the decal's picture is showing.
bool Widac(eng::GameObject& decal) {
  // The last check of the blink test asks this about a decal already handed back to the pool, so
  // the lookup is told to take in inactive children as well.
  return decal.GetComponentInChildren<eng::MeshRenderer2D>(true)->enabled();
}

TEST_F(EffectHelpers, ADecalBlinksBeforeItGoesBackEveryTimeItIsUsed) {
  // The second round starts from whatever the first one left in the pool, so a timer or a hidden
  // picture that is not reset shows up there.
  for (int use = 0; use < 2; ++use) {
    eng::GameObject* crack = Spawn("P/Pekniecie");
    crack->GetComponent<usunPoCzasie>()->TimeToRemove = 1;
    crack->SetActive(false);  // restart its life with the shorter time
    crack->SetActive(true);
    // With a life of 1 s the checks fall at 59 frames (0.98 s, still showing), 62 (1.03 s, blinked
    // off), 68 (1.13 s, on again) and 113 (1.88 s, past the end at 1 + 0.8 s).
    engine.RunFrames(59);
    EXPECT_TRUE(Widac(*crack)) << "use " << use;
    engine.RunFrames(3);
    EXPECT_FALSE(Widac(*crack)) << "the blink starts after its time, use " << use;
    engine.RunFrames(6);
    EXPECT_TRUE(Widac(*crack));
    EXPECT_TRUE(pool->IsSpawned(crack));
    engine.RunFrames(45);  // the blink is 0.8 s in all
    EXPECT_FALSE(pool->IsSpawned(crack)) << "use " << use;
    EXPECT_TRUE(Widac(*crack)) << "parked showing, ready for the next use";
  }
}

TEST_F(EffectHelpers, WithNothingToBlinkItGoesAtOnceAfterItsTime) {
  auto root = std::make_unique<eng::GameObject>("Kloc");
  // Set on the template before the first spawn, so the copy begins its life with 0.5 s and needs
  // no restart. There is no renderer on it, hence nothing to blink.
  root->AddComponent<usunPoCzasie>()->TimeToRemove = 0.5f;
  auto kloc = std::make_shared<eng::Prefab>("Test/Kloc", std::move(root));
  eng::GameObject* spawned = pool->Spawn(kloc, {}, eng::Quat::identity());
  eng::GameObject* placed = eng::CreateGameObject("Kloc");
  placed->AddComponent<usunPoCzasie>()->TimeToRemove = 0.5f;
  // 29 frames are 0.48 s and 32 are 0.53 s, either side of the 0.5 s life.
  engine.RunFrames(29);
  EXPECT_TRUE(pool->IsSpawned(spawned));
  engine.RunFrames(3);
  EXPECT_FALSE(pool->IsSpawned(spawned));
  EXPECT_TRUE(placed->activeSelf()) << "not from the pool: it stays";
}

TEST_F(EffectHelpers, FireSmokeStopsWhenItsTimeIsUpOrItsTargetGoes) {
  eng::GameObject* car = eng::CreateGameObject("car");
  car->transform().SetPosition({4, 0, 0});
  struct Case {
    float fps;
    float seconds;
    int framesUntilStopped;
  };
  for (Case c : {Case{60, 1, 60}, Case{20, 1, 12}}) {  // a slow machine smokes a fifth
    // AvrFps is only a number for the smoke to read; the engine keeps its own step. At 20 the
    // request of 1 s shrinks to 0.2 s, which is 12 frames.
    hub->AvrFps = c.fps;
    hub->TargetNasmoke = &car->transform();
    hub->PozLokalSmoke = {0, 1, 0};
    hub->JakDlugoFire = c.seconds;
    eng::GameObject* smoke = Spawn("P/FireSmokePart");
    auto* s = smoke->GetComponent<SkokeKonst>();
    ASSERT_TRUE(s->Parti);
    EXPECT_TRUE(s->Parti->isEmitting());
    // The stop is pinned between two frames before and two after the expected one: 58 and 62 for
    // the first case, 10 and 14 for the second.
    engine.RunFrames(c.framesUntilStopped - 2);
    EXPECT_TRUE(s->Parti->isEmitting()) << c.fps;
    EXPECT_NEAR(smoke->transform().position().y, 1, 1e-4) << "over its point of the car";
    engine.RunFrames(4);
    EXPECT_FALSE(s->Parti->isEmitting()) << c.fps;
    pool->Despawn(smoke);
  }
  hub->AvrFps = 60;
  // Far longer than the test runs, so only the loss of the target can stop this smoke.
  hub->JakDlugoFire = 30;
  eng::GameObject* smoke = Spawn("P/FireSmokePart");
  engine.RunFrames(5);
  car->SetActive(false);
  engine.RunFrames(1);
  EXPECT_FALSE(smoke->GetComponent<SkokeKonst>()->Parti->isEmitting()) << "the car has gone";
}

TEST_F(EffectHelpers, ABlastGrowsToItsRequestAndEndsAfterItsTimeOnEveryUse) {
  // The large blast comes first, so a scale of 6 left over from it would fail the check for a
  // small start in the second round.
  for (float size : {6.0f, 2.0f}) {
    hub->SizeBomb = size;
    hub->TimeBomb = 0.5f;
    eng::GameObject* blast = Spawn("P/NewBomb");
    EXPECT_NEAR(blast->transform().localScale().x, 0.1f, 1e-5) << "it starts small";
    // 15 frames are half of the 0.5 s. Even growth would be at about half the size by then, so
    // passing 0.6 of it (3.6 of 6) needs the easing.
    engine.RunFrames(15);
    float half = blast->transform().localScale().x;
    EXPECT_GT(half, size * 0.6f) << "eased out: most of the growth comes first";
    EXPECT_LT(half, size);
    engine.RunFrames(16);
    EXPECT_FALSE(pool->IsSpawned(blast)) << size;
    // Read after the blast went back: it is parked at full size, and the next spawn has to make it
    // small again.
    EXPECT_NEAR(blast->transform().localScale().x, size, 1e-4);
  }
}

}  // namespace
