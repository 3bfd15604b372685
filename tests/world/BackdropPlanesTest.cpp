// The far layers: how a streamer fills its layer and where it puts each plane, its reset
// between runs, and the parallax that makes the layers seem far away.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "director/Lewel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "world/MyParalaxa.h"
#include "world/Plan.h"
#include "world/Plan_Spam.h"

namespace {

// Checks how the far layers are filled, reset and moved. The fixture gives a Plan_Spam streamer a
// camera, a pool name, three template paths, a starting point and a view height; frames or direct
// SpamPlan() calls then place planes, which are counted in both the streamer's list and its pool.
// The parallax tests make their own engine, move the camera between two frames and compare each
// plane's shift, then switch a segment off to see its planes leave the lists.
class Planes : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* k = eng::CreateGameObject("Main Camera");
    k->SetTag("MainCamera");
    k->transform().SetPosition({0, 3, -10});
    cam = k->AddComponent<eng::Camera>();
    cam->orthographicSize = 5;
    eng::GameObject* o = eng::CreateGameObject("PlanMiasto4");
    // Kept inactive until the fields below are filled, so the streamer wakes with its camera, pool
    // name and paths already set.
    o->SetActive(false);
    ps = o->AddComponent<Plan_Spam>();
    ps->MyCam = cam;
    ps->PoolName = "TestPlan";
    ps->SciezkaWorld0 = {"Miasto4_A", "Miasto4_B", "Miasto4_C"};
    ps->StartPozP = {{-100, -2, 0}};
    ps->YPointSpamowanieTabl = {0.8f};
    o->SetActive(true);
  }
  int Zywe() const { return static_cast<int>(ps->ListaObiektow.size()); }

  eng::Engine engine;
  eng::Camera* cam = nullptr;
  Plan_Spam* ps = nullptr;
};

TEST_F(Planes, AnEmptyLayerPlacesOnePlaneAFrameUntilItReachesPastTheRightEdge) {
  ASSERT_EQ(ps->PlanPrefabList.size(), 3u);
  std::vector<int> naKlatke;
  for (int i = 0; i < 6; ++i) {
    engine.RunFrames(1);
    naKlatke.push_back(Zywe());
  }
  // Planes 40 wide from x -100: ends at -60, -20 and 20, past the view's right edge.
  EXPECT_EQ(naKlatke, (std::vector<int>{1, 2, 3, 3, 3, 3}));
}

TEST_F(Planes, TheFifthPlacementPassesOverATemplateAndLaterOnesStandAtTheViewHeight) {
  // Keeps the streamer's own placing out of the way, so the six calls below are the only
  // placements.
  ps->Stop = true;
  std::vector<float> y;
  for (int i = 0; i < 6; ++i) {
    ps->SpamPlan();
    // Reads the newest plane in the list, so a call that adds none repeats the height before it.
    // That is how the fifth call is told apart.
    y.push_back(ps->ListaObiektow.back()->transform().position().y);
  }
  EXPECT_EQ(ps->IloscZesp, 6);
  // The fifth call still counts and still turns the rotation: 6 calls over 3 templates end at
  // index 0 again.
  EXPECT_EQ(ps->id, 0) << "six placements through three templates";
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(y[static_cast<size_t>(i)], -2) << i;
  EXPECT_EQ(y[4], y[3]) << "the fifth placed nothing";
  // The view's height at 0.8 of a 10-unit view centred on 3.
  EXPECT_NEAR(y[5], 6, 1e-3);
  // Ten calls in all, yet five planes stay. The list and the pool must agree, or planes dropped
  // from one would pile up in the other.
  for (int i = 0; i < 4; ++i) ps->SpamPlan();
  EXPECT_EQ(Zywe(), 5);
  EXPECT_EQ(eng::Pools().Get("TestPlan")->spawnedCount(), 5);
}

TEST_F(Planes, AResetMakesAFreshPoolAFrameLaterAndKeepsTheTemplates) {
  engine.RunFrames(3);
  auto szablon = ps->PlanPrefabList.front();
  ps->Reset();
  EXPECT_FALSE(eng::Pools().Exists("TestPlan"));
  EXPECT_EQ(ps->IloscZesp, 0);
  EXPECT_TRUE(ps->ListaObiektow.empty());
  // Without this the next frame could place a plane at once, and the new pool would not be seen
  // empty.
  ps->Stop = true;
  engine.RunFrames(1);
  ASSERT_TRUE(eng::Pools().Exists("TestPlan"));
  EXPECT_EQ(eng::Pools().Get("TestPlan")->spawnedCount(), 0);
  EXPECT_EQ(ps->PlanPrefabList.front(), szablon) << "the same world: nothing loaded again";
}

TEST_F(Planes, AMissingTemplateIsLeftOutOfTheRotation) {
  ps->SciezkaWorld0 = {"Miasto4_A", "NieMaTakiego"};
  // The list is built anew, not added to: it held three templates and now holds only the one that
  // could be loaded.
  ps->WczytajPrefaby(0);
  EXPECT_EQ(ps->PlanPrefabList.size(), 1u);
}

// ---- parallax ----

TEST(Parallax, ALayerMovesByItsScaleOfTheCamerasStepTheOtherWayInXAndYOnly) {
  struct {
    float skala;
    // The camera's step is (2, 1), and a plane moves by minus the scale times it: -0.5 gives (1,
    // 0.5), 0.02 gives (-0.04, -0.02).
    eng::Vec3 oczekiwane;
  } przypadki[] = {{-0.5f, {1, 0.5f, 7}}, {0.02f, {-0.04f, -0.02f, 7}}, {0, {0, 0, 7}}};
  for (const auto& p : przypadki) {
    eng::Engine engine;
    eng::GameObject* k = eng::CreateGameObject("Main Camera");
    k->SetTag("MainCamera");
    k->AddComponent<eng::Camera>();
    eng::GameObject* o = eng::CreateGameObject("MyParalaxa");
    o->SetActive(false);
    auto* px = o->AddComponent<MyParalaxa>();
    px->parralaxaScale2 = p.skala;
    eng::Transform& plan = eng::CreateGameObject("Plan")->transform();
    plan.SetPosition({0, 0, 7});
    px->Plan2.emplace_back(&plan);
    o->SetActive(true);
    // The first frame lets the parallax take the camera's starting place, and the second sees the
    // move as one step.
    engine.RunFrames(1);
    k->transform().SetPosition({2, 1, 0});
    engine.RunFrames(1);
    EXPECT_NEAR(plan.position().x, p.oczekiwane.x, 1e-4) << p.skala;
    EXPECT_NEAR(plan.position().y, p.oczekiwane.y, 1e-4) << p.skala;
    EXPECT_FLOAT_EQ(plan.position().z, 7) << p.skala;
  }
}

TEST(Parallax, ASegmentsPlanesLeaveTheListsWithTheSegment) {
  eng::Engine engine;
  eng::GameObject* k = eng::CreateGameObject("Main Camera");
  k->SetTag("MainCamera");
  k->AddComponent<eng::Camera>();
  auto* px = eng::CreateGameObject("MyParalaxa")->AddComponent<MyParalaxa>();
  eng::GameObject* seg = eng::CreateGameObject("0_L_0");
  auto* lewel = seg->AddComponent<Lewel>();
  eng::Transform& p0 = eng::CreateGameObject("Plan_0", &seg->transform())->transform();
  eng::Transform& p1 = eng::CreateGameObject("Plan_1", &seg->transform())->transform();
  lewel->PlanParalax = {&p0, &p1};
  px->Plan6.emplace_back(&p0);
  px->Plan7.emplace_back(&p1);
  // No frame runs afterwards, so the planes must leave both lists within this very call, before
  // the segment's objects can go away.
  seg->SetActive(false);
  EXPECT_TRUE(px->Plan6.empty());
  EXPECT_TRUE(px->Plan7.empty());
}

}  // namespace
