/*
 * Builds a small scene of sprites and a label, renders it to an offscreen picture and compares
 * pixels with the colours the sprites themselves report. A test changes a component through the
 * fixture's pointers, Draw() renders the scene again, and At() turns a world point into a pixel
 * through the camera. A change made after Draw() is not in the picture until the next Draw(). The
 * PNG test takes another path and saves the render queue straight to a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/VectorSprite.h"
#include "platform/sdl/SdlOffscreen.h"

using namespace eng;

namespace {

// A small town scene drawn headless with the software renderer; the checks read the
// picture where the camera puts each object.
class RenderScene : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* c = CreateGameObject("camera");
    c->transform().SetPosition({0, 2, -10});
    cam = c->AddComponent<Camera>();
    // Half the height of the view: 720 pixels show 8 units, 90 pixels a unit. With the camera at y
    // = 2 the picture covers y from -2 to 6, and a point to be read must lie inside it.
    cam->orthographicSize = 4;
    cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    ground = Sprite("ground", {0, 0}, "Ground", 0);
    house = Sprite("building", {-3, 0}, "Default", 0);
    // The coin lies over the house on the same layer, so only its order, 5 against 0, puts it in
    // front.
    coin = Sprite("coin", {-3, 2}, "Default", 5);
    GameObject* t = CreateGameObject("label");
    t->transform().SetPosition({3, 3});
    text = t->AddComponent<TextRenderer>();
    text->text = "Łódź źdźbło";
    text->characterSize = 0.8f;
    text->color = Color::white();
    text->sortingLayerName = "Effects";
  }
  VectorSprite* Sprite(const char* art, Vec2 at, const char* layer, int order) {
    GameObject* g = CreateGameObject(art);
    g->transform().SetPosition(at);
    auto* s = g->AddComponent<VectorSprite>();
    s->art = art;
    s->sortingLayerName = layer;
    s->sortingOrder = order;
    return s;
  }
  // Renders the frame and reads the picture at a world point.
  Color At(Vec2 world) {
    // Uses the camera as it is now, so after moving or zooming it call Draw() first, or the new
    // pixel is looked up in the old picture.
    Vec3 p = cam->WorldToScreenPoint(world);
    return shot.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  void Draw() { shot.Render(RenderQueue::Get().Build()); }
  static void ExpectColor(Color got, Color want, const char* what) {
    // Allows a channel to be off by two steps of 255, for rounding on the way to 8 bits; alpha is
    // not compared.
    EXPECT_NEAR(got.r, want.r, 2.5f / 255) << what;
    EXPECT_NEAR(got.g, want.g, 2.5f / 255) << what;
    EXPECT_NEAR(got.b, want.b, 2.5f / 255) << what;
  }

  Engine engine;
  SdlOffscreen shot;
  Camera* cam = nullptr;
  VectorSprite *ground = nullptr, *house = nullptr, *coin = nullptr;
  TextRenderer* text = nullptr;
};

TEST_F(RenderScene, ObjectsShowTheirColoursWhereTheCameraPutsThem) {
  ASSERT_TRUE(shot.ok());
  Draw();
  ExpectColor(At({1, -0.6f}), ground->RoleColor("dirt"), "ground fill");
  ExpectColor(At({1, -0.12f}), ground->RoleColor("grass"), "grass edge");
  ExpectColor(At({-3, 0.5f}), house->RoleColor("wall"), "house wall");
  // Off the window's cross bars.
  ExpectColor(At({-3 - 0.7f - 0.15f, 2.55f + 0.2f}), house->RoleColor("window"), "house window");
  ExpectColor(At({-3, 2}), coin->RoleColor("coin"), "coin");
  ExpectColor(At({3, 5.5f}), cam->backgroundColor, "empty sky");

  // The camera zoomed out puts the same things at other pixels.
  cam->orthographicSize = 8;
  cam->transform().SetPosition({-3, 2, -10});
  Draw();
  // The camera now stands at the coin's x and y, so the coin must be at the middle of the 1280x720
  // picture. The fixed pixel checks this without WorldToScreenPoint.
  ExpectColor(shot.PixelAt(640, 360), coin->RoleColor("coin"), "coin at the centre");
  ExpectColor(At({-3, 0.5f}), house->RoleColor("wall"), "house wall, zoomed out");
}

TEST_F(RenderScene, SortingPutsTheRightOneInFront) {
  Draw();
  ExpectColor(At({-3, 2}), coin->RoleColor("coin"), "coin in front of the house");
  coin->sortingOrder = -1;
  Draw();
  ExpectColor(At({-3, 2}), house->RoleColor("wall"), "coin behind the house");
  // The layer outranks any order.
  coin->sortingLayerName = "Player";
  coin->sortingOrder = -1000;
  house->sortingOrder = 1000;
  Draw();
  ExpectColor(At({-3, 2}), coin->RoleColor("coin"), "coin on the player layer");
}

TEST_F(RenderScene, TextIsDrawnInItsColourAroundItsAnchor) {
  Draw();
  Vec3 anchor = cam->WorldToScreenPoint({3, 3});
  int textPixels = 0, outside = 0;
  for (int y = -30; y <= 30; ++y) {
    for (int x = -250; x <= 250; ++x) {
      Color c = shot.PixelAt(static_cast<int>(anchor.x) + x, static_cast<int>(anchor.y) + y);
      bool white = c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
      if (!white) continue;
      // A line of 0.8 units at 90 pixels a unit is 72 pixels high.
      if (std::abs(y) <= 36) {
        ++textPixels;
      } else {
        ++outside;
      }
    }
  }
  EXPECT_GT(textPixels, 400);
  EXPECT_EQ(outside, 0);
  text->color = {1, 0, 0, 1};
  Draw();
  // Two frames were drawn but the count is 1, so the stats cover the last render and do not add
  // up.
  EXPECT_EQ(shot.stats().texts, 1);
}

TEST_F(RenderScene, ScreenshotIsAPng) {
  // The process id keeps test processes that run at the same time from sharing a file.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("render_scene_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(SdlOffscreen::SaveScreenshot(RenderQueue::Get().Build(), file.string()));
  std::ifstream in(file, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG starts with a non-text byte and then the letters PNG. The zeroed buffer makes a short or
  // failed read compare unequal.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  std::filesystem::remove(file);
}

}  // namespace
