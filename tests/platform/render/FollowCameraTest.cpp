/*
 * Drives a following camera in fixed steps of a sixtieth of a second and checks where it stands,
 * how much it sees and how it shakes. The fixture puts the camera and its follower on one object
 * in a fresh engine; the tests add targets, tick the follower directly and compare the result with
 * sums worked out by hand. One test runs whole engine frames instead, because it is about the
 * order of work within a frame. Smoothing is set to zero where an exact position is wanted after a
 * few ticks.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"

using namespace eng;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class FollowCamera : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* g = CreateGameObject("camera");
    g->transform().SetPosition({0, 0, -10});
    cam = g->AddComponent<Camera>();
    cam->orthographicSize = 6;
    follow = g->AddComponent<FollowCamera2D>();
  }
  Transform* Target(const char* name, Vec2 at) {
    GameObject* g = CreateGameObject(name);
    g->transform().SetPosition(at);
    return &g->transform();
  }
  // Rounds to the nearest whole number of ticks, so 0.5 s is 30 ticks even when the float division
  // lands just below 30. Only the follower is ticked; no other component gets a frame.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) follow->Tick(kDt);
  }
  // Built together with the fixture, so it is there before SetUp creates objects, and each test
  // starts with its own.
  Engine engine;
  Camera* cam = nullptr;
  FollowCamera2D* follow = nullptr;
};

TEST_F(FollowCamera, SmoothingApproachesWithoutOvershootPerAxis) {
  follow->horizontalFollowSmoothness = 0.5f;
  follow->verticalFollowSmoothness = 0.2f;
  follow->AddCameraTarget(Target("t", {10, 4}));
  float lastX = 0, lastY = 0;
  bool yFirst = false;
  for (int i = 0; i < 240; ++i) {
    follow->Tick(kDt);
    Vec2 p = follow->position();
    ASSERT_LE(p.x, 10.0f);
    ASSERT_LE(p.y, 4.0f);
    ASSERT_GE(p.x, lastX);
    ASSERT_GE(p.y, lastY);
    // The quicker vertical smoothing gets there first.
    if (i == 30) yFirst = p.y / 4 > p.x / 10;
    lastX = p.x;
    lastY = p.y;
  }
  EXPECT_TRUE(yFirst);
  EXPECT_NEAR(lastX, 10, 0.05f);
  EXPECT_NEAR(lastY, 4, 0.01f);
  // Following moves x and y only; the depth given in SetUp has to survive all 240 ticks.
  EXPECT_EQ(cam->transform().position().z, -10);
}

TEST_F(FollowCamera, InfluencesWeighEachAxisOnItsOwn) {
  follow->horizontalFollowSmoothness = follow->verticalFollowSmoothness = 0;
  // The player and its helper, as the run sets them up.
  follow->AddCameraTarget(Target("player", {0, 0}), 1.0f, 0.9f);
  follow->AddCameraTarget(Target("helper", {8, 4}), 0.6f, 0.7f);
  follow->Tick(kDt);
  // Each axis is a weighted mean with its own influences. Across: (1 × 0 + 0.6 × 8) / (1 + 0.6) =
  // 3. Upwards: (0.9 × 0 + 0.7 × 4) / (0.9 + 0.7) = 1.75. Both sums of influences happen to be
  // 1.6.
  EXPECT_NEAR(follow->position().x, 0.6f * 8 / 1.6f, 1e-4f);
  EXPECT_NEAR(follow->position().y, 0.7f * 4 / 1.6f, 1e-4f);

  // A lone target with a vertical influence under one is followed that much upwards.
  follow->RemoveAllCameraTargets();
  follow->MoveCameraInstantlyToPosition({0, 0});
  follow->AddCameraTarget(Target("lone", {3, 10}), 1.0f, 0.5f);
  follow->Tick(kDt);
  EXPECT_NEAR(follow->position().x, 3, 1e-4f);
  // A plain weighted mean would divide the 0.5 out again and give 10; the expected 5 is 10 × 0.5.
  EXPECT_NEAR(follow->position().y, 5, 1e-4f);
}

TEST_F(FollowCamera, TargetsBlendInAndOutOverTheirTimes) {
  follow->horizontalFollowSmoothness = follow->verticalFollowSmoothness = 0;
  Transform* a = Target("a", {0, 0});
  Transform* b = Target("b", {10, 0});
  follow->AddCameraTarget(a);
  follow->Tick(kDt);
  follow->AddCameraTarget(b, 1, 1, 1.0f);
  Run(0.5f);
  const CameraTarget* tb = follow->GetCameraTarget(b);
  ASSERT_NE(tb, nullptr);
  EXPECT_NEAR(tb->weight, 0.5f, 0.02f);
  // Halfway through its blend b counts half: (1 × 0 + 0.5 × 10) / 1.5 = 3.33. The tolerance leaves
  // room for a tick more or less.
  EXPECT_NEAR(follow->position().x, 10 * 0.5f / 1.5f, 0.15f);
  Run(0.6f);
  // After 1.1 s in all the one-second blend is over and both count fully, so the camera stands
  // midway.
  EXPECT_NEAR(follow->position().x, 5, 1e-3f);

  // Removing over half a second: no jump at the start, gone at the end.
  follow->RemoveCameraTarget(b, 0.5f);
  float before = follow->position().x;
  follow->Tick(kDt);
  // One tick takes about a thirtieth off b's weight, which moves the mean from 5 to roughly 4.92.
  // Dropping b at once would jump to 0.
  EXPECT_NEAR(follow->position().x, before, 0.2f);
  Run(0.5f);
  EXPECT_EQ(follow->GetCameraTarget(b), nullptr);
  EXPECT_NEAR(follow->position().x, 0, 1e-3f);

  // Removing all over time leaves the camera where it looks, not back at an old spot.
  a->SetPosition({4, 2});
  follow->Tick(kDt);
  follow->RemoveAllCameraTargets(1.0f);
  Run(1.2f);
  EXPECT_TRUE(follow->cameraTargets().empty());
  EXPECT_NEAR(follow->position().x, 4, 1e-3f);
  EXPECT_NEAR(follow->position().y, 2, 1e-3f);
}

TEST_F(FollowCamera, ShakesByNameOrIndexAndComesBackToRest) {
  follow->MoveCameraInstantlyToPosition({3, 1});
  // One table both ways: index 3 is also "Ending".
  const ShakePreset* byIndex = CameraShakePresets::Get().Find(3);
  ASSERT_NE(byIndex, nullptr);
  EXPECT_EQ(CameraShakePresets::Get().Find("Ending"), byIndex);
  ASSERT_TRUE(follow->Shake("Boom2"));
  ASSERT_TRUE(follow->Shake(0));
  EXPECT_FALSE(follow->Shake("NoSuchShake"));
  float longest = std::max(CameraShakePresets::Get().Find("Boom2")->duration,
                           CameraShakePresets::Get().Find(0)->duration);
  float moved = 0;
  // Stops 0.1 s before the longer shake ends, so the largest swing is taken while something still
  // shakes; the 0.2 s run afterwards carries it past the end.
  for (float t = 0; t < longest - 0.1f; t += kDt) {
    follow->Tick(kDt);
    moved = std::max(moved, (cam->transform().position().xy() - Vec2{3, 1}).magnitude());
  }
  EXPECT_GT(moved, 0.1f);
  Run(0.2f);
  EXPECT_FALSE(follow->isShaking());
  // Compared exactly: a shake that left even a small remainder in the position would fail here.
  EXPECT_EQ(cam->transform().position().xy(), (Vec2{3, 1}));
}

TEST_F(FollowCamera, ScreenSizeAtOnceOrEasedOverTime) {
  follow->UpdateScreenSize(7);
  EXPECT_EQ(cam->orthographicSize, 7);
  follow->UpdateScreenSize(11, 0.6f, CameraEase::Linear);
  Run(0.3f);
  // Half of the 0.6 s has passed, so a linear change from 7 to 11 stands at 9.
  EXPECT_NEAR(cam->orthographicSize, 9, 0.05f);
  Run(0.4f);
  EXPECT_EQ(cam->orthographicSize, 11);
  EXPECT_NEAR(FollowCamera2D::Ease(CameraEase::EaseInOut, 0.25f), 0.125f, 1e-6f);
}

TEST_F(FollowCamera, ZoomToFitWidensForSpreadTargetsAndSettlesBack) {
  follow->zoomToFit = true;
  follow->zoomSmoothness = 0.1f;
  follow->maxZoomOut = 3;
  Transform* a = Target("a", {-10, 0});
  follow->AddCameraTarget(a);
  follow->AddCameraTarget(Target("b", {10, 0}));
  Run(1.5f);
  // 10 units to each side at 16:9 with 30% border needs a half height of about 8.04.
  EXPECT_NEAR(cam->orthographicSize, 10 / (16.0f / 9) / 0.7f, 0.05f);
  follow->zoomToFit = false;
  follow->Tick(kDt);
  // Switching the fit off gives back the fixture's size of 6 within one tick, without easing
  // through zoomSmoothness.
  EXPECT_EQ(cam->orthographicSize, 6);
}

TEST_F(FollowCamera, RunsInTheCameraPhaseAfterLateUpdate) {
  // Moves the target as late as LateUpdate. A camera that followed earlier in the frame would
  // still see the target at its old place and end at 0 instead of 5.
  struct Mover : Component {
    void LateUpdate() override { transform().SetPosition({5, 0}); }
  };
  follow->horizontalFollowSmoothness = 0;
  GameObject* t = CreateGameObject("t");
  t->AddComponent<Mover>();
  follow->AddCameraTarget(&t->transform());
  engine.RunFrames(1);
  EXPECT_NEAR(cam->transform().position().x, 5, 1e-4f);
}

}  // namespace

namespace {

// The game's look-ahead at top speed: the runner and a point 40 m ahead, with the full
// horizontal offset. The offset may look ahead, but never push the runner out of view.
TEST_F(FollowCamera, OffsetsNeverPushAFollowedTargetOutOfView) {
  follow->zoomToFit = true;
  follow->UpdateScreenSize(11, 0, CameraEase::Linear);
  follow->horizontalFollowSmoothness = 0.05f;
  Transform* runner = Target("runner", {0, 0});
  Transform* ahead = Target("ahead", {40, 0});
  follow->AddCameraTarget(ahead, 0.6f, 0.7f, 0);
  follow->AddCameraTarget(runner, 1, 0.9f, 0);
  follow->offsetX = 1;
  Run(3);
  float halfWidth = follow->orthographicSize() * cam->aspect();
  // The weighted mean alone is 0.6 × 40 / 1.6 = 15, so anything beyond that comes from the offset.
  // At a half height of 11 and 16:9 the view reaches about 19.6 to each side, which is how far the
  // camera may go before the runner at 0 drops out.
  EXPECT_GT(follow->position().x, 15) << "it still looks ahead";
  EXPECT_LT(follow->position().x - halfWidth, 0) << "the runner is inside the view";
  follow->offsetX = 0;
  Run(3);
  EXPECT_NEAR(follow->position().x, 15, 0.1f) << "without offset the weighted mid point stands";
}

}  // namespace
