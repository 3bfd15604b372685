/*
 * Checks how cameras convert between world, viewport and screen positions, and how the list of
 * cameras and the main one are chosen. The fixture owns an engine, and Make builds each camera on
 * an object of its own, which a test then adjusts through its public fields. Most conversions are
 * checked in both directions, so an error in one is not hidden by the other. The expected numbers
 * assume a screen of 1280 by 720.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

using namespace eng;

namespace {

class Cameras : public ::testing::Test {
 protected:
  Camera* Make(const char* name, Vec3 at, float size) {
    GameObject* g = CreateGameObject(name);
    g->transform().SetPosition(at);
    auto* c = g->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
  }
  void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
  }
  Engine engine;
};

TEST_F(Cameras, WorldToScreenFollowsTheOrthographicSize) {
  Camera* cam = Make("cam", {10, 2, -10}, 5);
  struct Case {
    float size;
    Vec3 world;
    Vec3 screen;
  };
  // 1280x720: the half height is `size` units, the half width size * 16/9.
  const Case cases[] = {
      {5, {10, 2, 0}, {640, 360, 10}},
      {5, {10, 7, 0}, {640, 720, 10}},
      {5, {10 + 5 * 16.0f / 9, -3, 0}, {1280, 0, 10}},
      {10, {10, 7, 0}, {640, 540, 10}},
      {10, {10 - 10 * 16.0f / 9, 2, 5}, {0, 360, 15}},
      {2.5f, {11, 2, 0}, {640 + 144, 360, 10}},
  };
  // The same camera is used throughout, so a new size must take effect at the next conversion. In
  // the last case 1 unit is 360 / 2.5 = 144 pixels.
  for (const Case& c : cases) {
    cam->orthographicSize = c.size;
    SCOPED_TRACE(testing::Message()
                 << "size " << c.size << " world " << c.world.x << "," << c.world.y);
    // The z of a screen point is the distance in front of the camera, not a world z: a point at z
    // = 5 seen from z = -10 gives 15. The way back needs that depth to restore the point.
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(Cameras, ViewportRectAndDepthPointsConvertBothWays) {
  Camera* cam = Make("cam", {0, 0, -10}, 4);
  cam->rect = {0.5f, 0, 0.5f, 1};  // the right half of the screen
  // The aspect is that of the camera's own part of the screen, 640 by 720, not of the whole
  // screen.
  EXPECT_NEAR(cam->aspect(), 640.0f / 720.0f, 1e-5f);
  ExpectNear(cam->ViewportToScreenPoint({0, 0, 0}), {640, 0, 0});
  ExpectNear(cam->ViewportToScreenPoint({0.52f, 0.83f, 0}), {640 + 0.52f * 640, 0.83f * 720, 0});
  // Depth 10 in front of a camera at z = -10 is the game's plane z = 0.
  ExpectNear(cam->ScreenToWorldPoint({960, 360, 10}), {0, 0, 0});
  // Viewport (2, 2) lies a whole view beyond the top right corner.
  Vec3 far = cam->ViewportToWorldPoint({2, 2, 0});
  // The middle of the view is 0.5, so 2 lies (2 - 0.5) * 2 = 3 half views away from it. Depth 0 is
  // the camera's own plane, hence z = -10.
  ExpectNear(far, {3 * cam->viewHalfWidth(), 3 * 4.0f, -10});
  ExpectNear(cam->WorldToViewportPoint(far), {2, 2, 0});
}

TEST_F(Cameras, InterfaceCameraSeesLogicalPixels) {
  Camera* ui = Make("ui", {0, 0, 0}, 1);
  ui->isInterface = true;
  // An interface camera works in pixels from the bottom left corner: 0.25 * 1280 = 320 and 0.5 *
  // 720 = 360. Its orthographic size of 1 plays no part.
  ExpectNear(ui->ViewportToWorldPoint({0.25f, 0.5f, 0}), {320, 360, 0});
  ExpectNear(ui->WorldToScreenPoint({100, 200, 0}), {100, 200, 0});
}

TEST_F(Cameras, MainPrefersTheTagAndListsFollowDepth) {
  Camera* a = Make("a", {}, 5);
  Camera* b = Make("b", {}, 5);
  a->depth = 3;
  b->depth = -1;
  // The lowest depth comes first, although a was made before b. With no tag set, the first of this
  // list is also the main camera.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a}));
  EXPECT_EQ(Camera::main(), b);
  a->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), a);
  // A disabled camera leaves the list and loses its claim as main in spite of the tag, so the
  // choice falls back to b.
  a->SetEnabled(false);
  EXPECT_EQ(Camera::allCamerasCount(), 1);
  EXPECT_EQ(Camera::main(), b);
}

}  // namespace
