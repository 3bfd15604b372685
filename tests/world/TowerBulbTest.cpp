// The tower's bulb on the interface: it grows on the real clock under the close-up's
// slow motion, counts one bulb, and ends the run without a revive before it goes.
#include <gtest/gtest.h>

#include "core/RunCounters.h"
#include "director/Master.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "world/Wieza.h"
#include "world/ZarowkaEfekt.h"
#include "world/zamek.h"

namespace {

using namespace eng;

TEST(TowerBulb, GrowsOnTheRealClockCountsOnceAndEndsTheRunOnce) {
  Engine engine;
  RunCounters::Register();
  Master* hub = CreateGameObject("Master")->AddComponent<Master>();
  GameObject* swiatowa = CreateGameObject("tower bulb");
  auto szablon = engine.resources().LoadPrefab("Interface/ZarowkaEfekt");
  ASSERT_TRUE(szablon);
  Time::SetTimeScale(0.2f);  // the close-up's slow motion
  GameObject* efekt = Instantiate(*szablon, {0, 0, 0}, Quat::identity());
  auto* z = efekt->GetComponent<ZarowkaEfekt>();
  ASSERT_TRUE(z && z->Zarowka && z->Kontener);
  z->target = &swiatowa->transform();
  Ref<GameObject> zywy(efekt);

  engine.RunFrames(60);
  EXPECT_TRUE(z->SledzPoz);
  EXPECT_FALSE(hub->WyjscieWymuszone);
  engine.RunFrames(30);  // 1.5 s of real time: grown and pulsed
  EXPECT_EQ(RunSummary::Get(RunCounters::Bulbs), 1);
  EXPECT_TRUE(z->Koniec);
  EXPECT_TRUE(hub->WyjscieWymuszone);
  EXPECT_NEAR(z->Zarowka->transform().localScale().x, 0.6f, 0.01f);

  z->Dalej2();  // the flight arriving late changes nothing
  engine.RunFrames(30);
  EXPECT_FALSE(zywy);
  EXPECT_EQ(RunSummary::Get(RunCounters::Bulbs), 1);
  Time::SetTimeScale(1);
}

}  // namespace

namespace {

using namespace eng;

struct Castle {
  Castle() {
    GameObject* c = CreateGameObject("castle");
    GameObject* tower = CreateGameObject("tower");
    bulb = CreateGameObject("bulb");
    bulb->transform().SetParent(&tower->transform());
    kolider = CreateGameObject("collider");
    wieza = tower->AddComponent<Wieza>();
    wieza->Zarowka = bulb;
    castle = c->AddComponent<zamek>();
    castle->WiezaSkr = wieza;
    castle->Koliderrr = kolider;
  }
  zamek* castle = nullptr;
  Wieza* wieza = nullptr;
  GameObject* bulb = nullptr;
  GameObject* kolider = nullptr;
};

// The story's car hitting the castle twice rocks it and opens it once.
TEST(Castle, ASecondHitOfTheStoryCarChangesNothing) {
  Engine engine;
  CreateGameObject("Master")->AddComponent<Master>();
  Castle c;
  c.castle->HetHitF();
  engine.RunFrames(400);  // the hit slows the game
  EXPECT_FALSE(c.kolider->activeSelf());
  c.kolider->SetActive(true);
  c.castle->HetHitF();
  engine.RunFrames(400);  // the hit slows the game
  EXPECT_TRUE(c.kolider->activeSelf());
  EXPECT_TRUE(c.castle->rozbity);
}

// Taking the tower's bulb puts the interface bulb over it and puts the world bulb out.
TEST(Castle, TakingTheBulbSendsTheInterfaceBulbFromTheWorldBulb) {
  Engine engine;
  RunCounters::Register();
  CreateGameObject("Master")->AddComponent<Master>();
  Castle c;
  c.castle->ZapodajEfekt();
  EXPECT_FALSE(c.bulb->activeSelf());
  engine.RunFrames(1);
  EXPECT_EQ(RunSummary::Get(RunCounters::Bulbs), 1);
  ZarowkaEfekt* hud = nullptr;
  for (const auto& g : engine.scenes().activeScene()->roots()) {
    if (auto* z = g->GetComponent<ZarowkaEfekt>()) hud = z;
  }
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->target.get(), &c.bulb->transform());
}

}  // namespace
