#include <gtest/gtest.h>
#include "platform/core/JsonText.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/ArtPalette.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VectorSprite.h"
#include "platform/sdl/SdlOffscreen.h"

using namespace eng;

namespace {

constexpr Color kSky{0.1f, 0.2f, 0.3f, 1};
constexpr Color kWall{0.75f, 0.25f, 0.125f, 1};
constexpr Color kWindow{0.125f, 0.75f, 0.25f, 1};

// Vector art drawn from the atlas: a unit block ("wall") with a smaller block ("window")
// over its right half, through one camera of 10 units' height.
class ArtDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    auto doc = Json::parse(R"({"parts": [
      {"shape": "rect", "center": [0, 0], "size": [1, 1], "role": "wall", "color": "#c02010"},
      {"shape": "rect", "center": [0.25, 0], "size": [0.25, 0.5], "role": "window",
       "color": "#20c040"}]})");
    std::vector<std::string> errors;
    auto art = VectorArt::Parse(doc, "test_block", ArtPalette::Get(), errors);
    ArtLibrary::Get().Add(art);
    GameObject* c = CreateGameObject("camera");
    c->transform().SetPosition({0, 0, -10});
    cam = c->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = kSky;
    block = Sprite({0, 0});
    block->SetRoleColor("wall", kWall);
    block->SetRoleColor("window", kWindow);
  }
  VectorSprite* Sprite(Vec2 at) {
    GameObject* g = CreateGameObject("block");
    g->transform().SetPosition(at);
    auto* s = g->AddComponent<VectorSprite>();
    s->art = "test_block";
    return s;
  }
  Color At(SdlOffscreen& shot, Vec2 world) {
    Vec3 p = cam->WorldToScreenPoint(world);
    return shot.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static float Distance(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
  }

  Engine engine;
  Camera* cam = nullptr;
  VectorSprite* block = nullptr;
};

// Across the block's middle row, left of the middle: how many pixels show the wall, and
// how many are neither wall nor sky (the soft edge).
struct Row {
  int wall = 0, between = 0;
};
Row ReadRow(SdlOffscreen& shot, int y) {
  Row r;
  for (int x = 0; x < shot.width() / 2; ++x) {
    Color c = shot.PixelAt(x, y);
    float toWall =
        std::max({std::fabs(c.r - kWall.r), std::fabs(c.g - kWall.g), std::fabs(c.b - kWall.b)});
    float toSky =
        std::max({std::fabs(c.r - kSky.r), std::fabs(c.g - kSky.g), std::fabs(c.b - kSky.b)});
    if (toWall < 0.04f) {
      ++r.wall;
    } else if (toSky > 0.04f) {
      ++r.between;
    }
  }
  return r;
}

TEST_F(ArtDrawing, ZoomingInRasterisesTheArtAgainAtTheNewScale) {
  SdlOffscreen shot(1280, 720);
  ASSERT_TRUE(shot.ok());
  // 72 pixels a unit, then four times that: a stale atlas would draw the block blurred
  // (the edge smeared over four pixels) or at its old size.
  for (float size : {5.0f, 1.25f}) {
    cam->orthographicSize = size;
    shot.Render(RenderQueue::Get().Build());
    float perUnit = 360 / size;
    Row r = ReadRow(shot, 360);
    // Left of the middle, the wall runs over half a unit.
    EXPECT_NEAR(r.wall, 0.5f * perUnit, 2.5f) << "at " << perUnit << " pixels a unit";
    EXPECT_LE(r.between, 2) << "at " << perUnit << " pixels a unit";
  }
}

TEST_F(ArtDrawing, RolesFollowTheThemeTheSpritesOwnColourAndTheTintOnBothPaths) {
  for (DrawPath path : {DrawPath::Composite, DrawPath::TexturedQuads}) {
    SCOPED_TRACE(path == DrawPath::Composite ? "composited" : "textured quads");
    SdlOffscreen shot(Screen::width(), Screen::height(), path);
    ASSERT_TRUE(shot.ok());
    block->ClearRoleColors();
    block->color = Color::white();
    ArtPalette::Get().Reset();
    Vec2 wall{-0.3f, 0}, window{0.25f, 0};
    auto expect = [&](Vec2 at, Color want, const char* what) {
      shot.Render(RenderQueue::Get().Build());
      EXPECT_LT(Distance(At(shot, at), want), 2.5f / 255) << what;
    };
    Color fileWall = block->RoleColor("wall");
    expect(wall, fileWall, "the file's colour");
    ArtPalette::Get().Set("wall", {0, 0, 1, 1});
    expect(wall, {0, 0, 1, 1}, "the theme's colour");
    block->SetRoleColor("wall", {1, 1, 0, 1});
    expect(wall, {1, 1, 0, 1}, "the sprite's own colour");
    expect(window, block->RoleColor("window"), "the other role keeps its colour");
    block->color = {1, 0.5f, 1, 0.5f};
    expect(wall, Color::Lerp(kSky, {1, 0.5f, 0, 1}, 0.5f), "tinted and half seen");
    block->color = Color::white();
    ArtPalette::Get().Reset();
    block->ClearRoleColor("wall");
    expect(wall, fileWall, "back to the file's colour");
  }
}

TEST_F(ArtDrawing, CompositedAndTexturedQuadFramesShowTheSamePicture) {
  // Turned, scaled, flipped and faded sprites over a gradient, with both kinds of dots.
  GameObject* skyObj = CreateGameObject("sky");
  auto* sky = skyObj->AddComponent<MeshRenderer2D>();
  sky->SetQuad({16, 10}, {0.2f, 0.3f, 0.8f, 1}, {0.2f, 0.3f, 0.8f, 1}, {0.9f, 0.8f, 0.5f, 1},
               {0.9f, 0.8f, 0.5f, 1});
  sky->sortingOrder = -1;
  VectorSprite* turned = Sprite({-3, 2});
  turned->transform().SetEulerAngles({0, 0, 30});
  turned->scale = {1.6f, 0.8f};
  VectorSprite* flipped = Sprite({3, -2});
  flipped->flipX = true;
  flipped->color = {1, 1, 1, 0.6f};
  for (const char* art : {"coin", "building", "princess"}) {
    VectorSprite* s = Sprite({-5.0f + 4.5f * static_cast<float>(art[0] % 3), -3.5f});
    s->art = art;
    s->scale = {0.4f, 0.4f};
  }
  for (ParticleShape shape : {ParticleShape::Disc, ParticleShape::Square}) {
    auto* ps = CreateGameObject("dots")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->particleShape = shape;
    ps->startLifetime = 100;
    ps->startSpeed = 0;
    ps->startSize = MinMaxFloat(0.1f, 0.4f);
    ps->shapeRadius = 4;
    ps->Emit(60);
  }
  SdlOffscreen composited(640, 360, DrawPath::Composite);
  SdlOffscreen quads(640, 360, DrawPath::TexturedQuads);
  ASSERT_TRUE(composited.ok() && quads.ok());
  const DrawList& list = RenderQueue::Get().Build();
  composited.Render(list);
  quads.Render(list);
  if (std::getenv("BURROW_SHOTS")) {
    composited.SavePng(std::string(std::getenv("BURROW_SHOTS")) + "/composited.png");
    quads.SavePng(std::string(std::getenv("BURROW_SHOTS")) + "/quads.png");
  }
  std::vector<uint32_t> a = composited.Pixels(), b = quads.Pixels();
  ASSERT_EQ(a.size(), b.size());
  // Edges may fall a pixel or two apart (the compositor puts dots on whole pixels, SDL's
  // software renderer rounds quad corners its own way), so a pixel matches when one
  // within two pixels of it in the other picture does.
  const int w = composited.width(), h = composited.height();
  auto distance = [](uint32_t p, uint32_t q) {
    int worst = 0;
    for (int shift : {0, 8, 16}) {
      worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                       static_cast<int>((q >> shift) & 0xFF)));
    }
    return worst;
  };
  double total = 0;
  size_t unmatched = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t p = a[static_cast<size_t>(y * w + x)];
      total += distance(p, b[static_cast<size_t>(y * w + x)]);
      int best = 255;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          int nx = std::clamp(x + dx, 0, w - 1), ny = std::clamp(y + dy, 0, h - 1);
          best = std::min(best, distance(p, b[static_cast<size_t>(ny * w + nx)]));
        }
      }
      if (best > 24) ++unmatched;
    }
  }
  EXPECT_LT(total / static_cast<double>(a.size()), 3.0) << "mean difference (of 255)";
  EXPECT_LT(unmatched, a.size() / 1000) << "pixels without a match";
  // And the scene is not empty: the sprites are there in both.
  EXPECT_EQ(composited.stats().sprites, quads.stats().sprites);
  EXPECT_EQ(composited.stats().sprites, 6);
}

}  // namespace
