// What the leaves reach of the run hub without including it: the hub links and the
// effect and sound services read as nothing without a hub, reach the hub's own fields
// while it lives, and let go of it when it is destroyed.
#include <gtest/gtest.h>

#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/PositionalSound.h"
#include "director/Master.h"
#include "opponents/BossCar.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunSummary.h"

namespace {

// Checks the static links and services through which other code reaches the hub, across its whole
// life: before one exists, while it lives and after it is destroyed. The same set of "nothing"
// expectations is used before and after, so a link that keeps a stale pointer or value shows up as
// a difference.
class HubLinksTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::RunSummary::Clear(); }
  eng::Engine engine;
};

// Shared by both tests. BezBosow is the one link that answers true here, since without a hub there
// are no bosses. PozNeEkranie must give the zero vector, not hand back the point it was given.
void ExpectNothing() {
  EXPECT_FALSE(HubLinks::JestHub());
  EXPECT_EQ(HubLinks::_time(), 0.0f);
  EXPECT_FALSE(HubLinks::Pauza());
  EXPECT_EQ(HubLinks::AvrFps(), 0.0f);
  EXPECT_EQ(HubLinks::Przyspieszenie(), 0.0f);
  EXPECT_EQ(HubLinks::WorldKameraREal(), nullptr);
  EXPECT_EQ(HubLinks::ProKam(), nullptr);
  EXPECT_EQ(HubLinks::LayerPoison(), 0u);
  EXPECT_EQ(HubLinks::ExploAudio(), nullptr);
  EXPECT_FALSE(HubLinks::GameOverB());
  EXPECT_TRUE(HubLinks::BezBosow());
  EXPECT_EQ(HubLinks::PozNeEkranie({3, 4, 0}), (eng::Vec3{}));
  EXPECT_EQ(EffectService::instance, nullptr);
  EXPECT_EQ(PositionalSound::instance, nullptr);
}

TEST_F(HubLinksTest, WithoutAHubEveryLinkReadsAsNothingAndEveryRequestIsIgnored) {
  ExpectNothing();
  HubLinks::SlowMooo(0.2f, 0.1f);
  HubLinks::GameOver();
  HubLinks::WyjscieZGry();
  HubLinks::UstawWyjscieWymuszone();
  HubLinks::DodajRevive();
  HubLinks::UstawIntro(true);
  HubLinks::UstawDethSkinName("skin");
  HubLinks::BossPokonany(nullptr);
  HubLinks::PrzechowajBosa(nullptr);
  // Repeated to show that none of the requests above created a hub or left a value behind.
  ExpectNothing();
}

TEST_F(HubLinksTest, TheLinksAndServicesReachTheHubsOwnFieldsAndLetGoWhenItIsDestroyed) {
  eng::GameObject* o = eng::CreateGameObject("Master");
  Master* hub = o->AddComponent<Master>();
  ASSERT_TRUE(HubLinks::JestHub());
  ASSERT_NE(EffectService::instance, nullptr);
  ASSERT_NE(PositionalSound::instance, nullptr);
  // Comparing addresses proves the service works on the hub's own fields, not on a copy. The cast
  // picks the base part of the hub that holds them.
  EXPECT_EQ(&EffectService::instance->pola, static_cast<EffectServiceFields*>(hub))
      << "the spawned effects read the fields the scene binds on the hub";
  EXPECT_EQ(&PositionalSound::instance->pola, static_cast<PositionalSoundFields*>(hub));
  EXPECT_EQ(HubLinks::_time(), 1.0f);
  EXPECT_EQ(HubLinks::LayerPoison(), hub->LayerPoison);

  HubLinks::DodajRevive();
  HubLinks::UstawIntro(true);
  HubLinks::UstawWyjscieWymuszone();
  EXPECT_EQ(hub->ReviveLiczba, 1);
  EXPECT_TRUE(hub->intro);
  EXPECT_TRUE(hub->WyjscieWymuszone);

  BossCar* boss = eng::CreateGameObject("Boss")->AddComponent<BossCar>();
  // Added twice on purpose: the second call must leave the list at one entry.
  HubLinks::DodajBossa(*boss);
  HubLinks::DodajBossa(*boss);
  EXPECT_EQ(hub->ListaBosow.size(), 1u) << "a boss joins once";
  EXPECT_FALSE(HubLinks::BezBosow());
  // The flag is read when the boss is added, so the same boss now goes to the other list.
  boss->Oczekujacy = true;
  HubLinks::DodajBossa(*boss);
  EXPECT_EQ(hub->ListaBosowOczekujacych.size(), 1u) << "a waiting boss joins the waiting list";

  // Destroys the hub within the call, with no frame run in between; hub and o must not be used
  // afterwards.
  engine.DestroyImmediate(o);
  ExpectNothing();
}

}  // namespace
