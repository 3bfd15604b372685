/*
 * Checks, on a small engine scene, that a badge shown over a target is placed through two cameras
 * and leaves on time or with its target, and that a loading label mixes its tint and can stay put.
 * The badge tests ask the hub for a badge, run frames and read the result back from the GUI pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director/AudioManager.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "frontend/PrelLoad.h"
#include "frontend/Wykrzyknik.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"

namespace {

// The run hub with its two cameras and the effect objects, as the effects need them.
class Badge : public ::testing::Test {
 protected:
  // The hub gets its cameras before the first frame runs, so that frame already finds them set.
  // The target stands off centre at (2, -1), so a badge left in the middle of the view fails the
  // position check.
  void SetUp() override {
    eng::GameObject* cam = eng::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = 7;
    auto* follow = cam->AddComponent<eng::FollowCamera2D>();
    gui = eng::CreateGameObject("GuiKamera")->AddComponent<eng::Camera>();
    gui->isInterface = true;
    gui->cullingMask = 0;
    gui->depth = 10;
    eng::CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    eng::Pools().Create("P");
    eng::Instantiate(*engine.resources().LoadPrefab("Pref/Efekty"));
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    hub->WorldKameraREal = camera;
    hub->GuiKamera = gui;
    hub->ProKam = follow;
    target = eng::CreateGameObject("Policjant");
    target->transform().SetPosition({2, -1, 0});
    engine.RunFrames(1);
  }
  // Lists only what the pool counts as spawned, so a despawned badge drops out. The GUI pool must
  // exist by then, as the result of Get is used unchecked.
  std::vector<eng::GameObject*> Badges() {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* g : eng::Pools().Get("GUI")->spawned()) {
      if (g->name() == "Wykrzyknik") out.push_back(g);
    }
    return out;
  }

  eng::Engine engine;
  eng::Camera* camera = nullptr;
  eng::Camera* gui = nullptr;
  Master* hub = nullptr;
  eng::GameObject* target = nullptr;
};

TEST_F(Badge, StandsAboveItsTargetAndGoesAfterASecond) {
  hub->PokazWykrzyknik(&target->transform());
  engine.RunFrames(2);
  auto b = Badges();
  ASSERT_EQ(b.size(), 1u);
  // Back from the interface to the world: 1.3 above the target.
  eng::Vec3 w =
      camera->ViewportToWorldPoint(gui->WorldToViewportPoint(b[0]->transform().position()));
  EXPECT_NEAR(w.x, 2, 1e-3);
  EXPECT_NEAR(w.y, -1 + Wykrzyknik::kNadCelem, 1e-3);
  // 2 + 60 frames is just over a second at 60 frames a second.
  engine.RunFrames(60);
  EXPECT_TRUE(Badges().empty()) << "gone after a second";
}

TEST_F(Badge, GoesTheFrameItsTargetGoes) {
  hub->PokazWykrzyknik(&target->transform());
  engine.RunFrames(18);  // 0.3 s
  ASSERT_EQ(Badges().size(), 1u);
  // At 0.3 s the badge's second is not up, so only the target going inactive explains the empty
  // list.
  target->SetActive(false);
  engine.RunFrames(1);
  EXPECT_TRUE(Badges().empty());
}

}  // namespace

namespace {

TEST(LoadingLabel, TakesHalfTheSkysTwoColoursChannelByChannel) {
  // Each channel is the product halved, alpha included: red 1 * 0.5 / 2 = 0.25, blue 0.6 * 1 / 2 =
  // 0.3.
  const eng::Color c = PrelLoad::Odcien({1, 0.8f, 0.6f, 1}, {0.5f, 0.5f, 1, 1});
  EXPECT_FLOAT_EQ(c.r, 0.25f);
  EXPECT_FLOAT_EQ(c.g, 0.2f);
  EXPECT_FLOAT_EQ(c.b, 0.3f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST(LoadingLabel, WithoutTheRunHubsCamerasItStaysWhereItIs) {
  eng::Engine engine;
  eng::GameObject* cel = eng::CreateGameObject("Wieza");
  cel->transform().SetPosition({5, 5, 0});
  eng::GameObject* o = eng::CreateGameObject("PrelLoad");
  o->transform().SetPosition({1, 2, 3});
  auto* p = o->AddComponent<PrelLoad>();
  p->Target = &cel->transform();
  engine.RunFrames(2);
  EXPECT_EQ(o->transform().position(), (eng::Vec3{1, 2, 3}));
}

}  // namespace
