/*
 * Checks the way of vector art from outlines and JSON parts to triangles, colours and draw
 * commands. Plain geometry is tested on its own by comparing areas; the rest runs in an engine,
 * parses or looks up art, puts it on a sprite or mesh and reads what the render queue builds from
 * it. The palette is shared, so a test that changes it resets it before looking for the file's
 * colours again.
 */
#include <gtest/gtest.h>
#include "platform/core/JsonText.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/ArtLayers.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/ArtPalette.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/Tessellator.h"
#include "platform/render/VectorSprite.h"

using namespace eng;

namespace {

// Adds up half the absolute cross product of each triangle, so winding does not matter and
// overlaps add instead of cancelling. Together with the triangle count this shows that an outline
// is covered without gaps or double cover. The corners (0, 0), (3, 0), (3, 1) give 1.5.
float TriangleArea(const std::vector<Vec2>& v, const std::vector<int>& idx) {
  float a = 0;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vec2 p = v[idx[i]], q = v[idx[i + 1]], r = v[idx[i + 2]];
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
  }
  return a;
}

TEST(Tessellator, ConcaveOutlinesInEitherWindingCoverTheirArea) {
  // An L and a notched roof: concave, clockwise and anticlockwise.
  std::vector<std::vector<Vec2>> outlines = {
      {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}},
      {{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}},
  };
  for (auto& o : outlines) {
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<Vec2> v;
      std::vector<int> idx;
      ASSERT_TRUE(Tessellator::Polygon(o, v, idx));
      // An outline of n corners splits into n - 2 triangles: the L has 6 corners, so 4 triangles
      // and 12 indices, with a total area of 5.
      EXPECT_EQ(idx.size(), (o.size() - 2) * 3);
      EXPECT_NEAR(TriangleArea(v, idx), std::fabs(Tessellator::SignedArea(o)), 1e-4f);
      // Turns the winding round for the second pass over the same outline.
      std::reverse(o.begin(), o.end());
    }
  }
  std::vector<Vec2> v;
  std::vector<int> idx;
  // Three points on one line enclose nothing; the call must fail and leave no indices behind.
  EXPECT_FALSE(Tessellator::Polygon({{0, 0}, {1, 1}, {2, 2}}, v, idx));
  EXPECT_TRUE(idx.empty());
}

class Art : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(Art, ShippedArtLoadsWholeWithColourRoles) {
  const char* names[] = {"ground",      "building",       "castle",      "tower",       "coin",
                         "dragon_head", "dragon_segment", "dragon_tail", "dragon_wing", "princess"};
  for (const char* n : names) {
    auto art = ArtLibrary::Get().Find(n);
    ASSERT_TRUE(art) << n;
    EXPECT_FALSE(art->indices.empty()) << n;
    for (auto& p : art->parts) EXPECT_NE(p.role, "default") << n;
  }
}

TEST_F(Art, BadPartsAreReportedAndTheRestKept) {
  Json doc = Json::parse(R"({"parts": [
    {"shape": "circle", "center": [0, 0], "radius": 1, "role": "coin"},
    {"shape": "circle", "center": [0, 0], "radius": -1, "role": "coin"},
    {"shape": "star", "role": "coin"},
    {"shape": "polygon", "points": [[0, 0], [1, 1], [2, 2]], "role": "wall"},
    {"shape": "rect", "center": [2, 0], "size": [1, 1], "role": "wall", "color": "nope"}
  ]})");
  std::vector<std::string> errors;
  auto art = VectorArt::Parse(doc, "test", ArtPalette::Get(), errors);
  ASSERT_TRUE(art);
  // Only the first circle is sound. The negative radius, the unknown shape, the flat polygon and
  // the unreadable colour cost one part and one error each.
  EXPECT_EQ(art->parts.size(), 1u);
  EXPECT_EQ(errors.size(), 4u);
  // A document that is an array instead of an object yields no art at all, unlike one with some
  // bad parts.
  EXPECT_FALSE(VectorArt::Parse(Json::parse("[1, 2]"), "bad", ArtPalette::Get(), errors));
  EXPECT_FALSE(ArtLibrary::Get().Find("no_such_art"));
}

// Parts of the wrong type are each left out with a line naming the field; the good
// part beside them stays.
TEST_F(Art, MistypedPartsAreLeftOutWithTheirField) {
  struct Case {
    const char* part;
    const char* logged;
  };
  // Besides wrong types the list holds numbers out of range: 1e300 is a valid double but does not
  // fit a float, and a hundred million segments is a whole number but far too many.
  const Case cases[] = {
      {R"({"shape": 5, "center": [0, 0], "radius": 1})", "\"shape\" must be a text"},
      {R"({"shape": ["circle"], "center": [0, 0], "radius": 1})", "\"shape\" must be a text"},
      {R"({"shape": "circle", "role": {}, "center": [0, 0], "radius": 1})", "\"role\""},
      {R"({"shape": "circle", "center": [0, 0], "radius": 1, "segments": "many"})", "\"segments\""},
      {R"({"shape": "circle", "center": [0, 0], "radius": 1, "segments": 100000000})",
       "\"segments\""},
      {R"({"shape": "rect", "center": [0, 0], "size": [1, 1], "rotation": "left"})",
       "\"rotation\""},
      {R"({"shape": "circle", "center": [1e300, 0], "radius": 1})", "\"center\""},
      {R"({"shape": "circle", "center": [0, 0], "radius": 1e300})", "\"radius\""},
  };
  for (const Case& c : cases) {
    // The sound circle comes first in every document, so exactly one part and one error must
    // remain.
    Json doc = Json::parse(
        std::string(R"({"parts": [{"shape": "circle", "center": [0, 0], "radius": 1}, )") + c.part +
        "]}");
    std::vector<std::string> errors;
    auto art = VectorArt::Parse(doc, "test", ArtPalette::Get(), errors);
    ASSERT_TRUE(art) << c.part;
    EXPECT_EQ(art->parts.size(), 1u) << c.part;
    ASSERT_EQ(errors.size(), 1u) << c.part;
    EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
  }
}

TEST_F(Art, RolesTakeTheThemeThenTheSpritesOwnColourAndTheTint) {
  GameObject* g = CreateGameObject("coin");
  auto* s = g->AddComponent<VectorSprite>();
  s->art = "coin";
  // Builds the queue on every call, so changes to palette or sprite made just before are seen. The
  // command holds colours by layer, not by part, hence the step through partLayer. A role the art
  // lacks gives a clear colour, which fails the comparisons below.
  auto colorOfPart = [&](const char* role) {
    const VectorArt* a = s->artData();
    const DrawCommand& c = RenderQueue::Get().Build().commands().at(0);
    ArtLayers layers = ArtLayers::Of(*a);
    for (size_t i = 0; i < a->parts.size(); ++i) {
      if (a->parts[i].role == role) return c.layerColors.at(layers.partLayer[i]);
    }
    return Color::clear();
  };
  Color fileRim = s->RoleColor("coinRim");
  EXPECT_EQ(colorOfPart("coinRim"), fileRim);
  ArtPalette::Get().Set("coinRim", {0, 0, 1, 1});
  EXPECT_EQ(colorOfPart("coinRim"), (Color{0, 0, 1, 1}));
  s->SetRoleColor("coinRim", {0, 1, 0, 1});
  s->color = {1, 1, 1, 0.5f};
  // The sprite's own green wins over the palette's blue, and the tint is multiplied on top, which
  // halves the alpha.
  EXPECT_EQ(colorOfPart("coinRim"), (Color{0, 1, 0, 0.5f}));
  s->ClearRoleColors();
  ArtPalette::Get().Reset();
  // With both overrides gone the file's colour is back, but the sprite's tint still applies.
  EXPECT_EQ(colorOfPart("coinRim"), (fileRim * Color{1, 1, 1, 0.5f}));
}

TEST_F(Art, ScaleFlipAndTurnPlaceTheShape) {
  GameObject* g = CreateGameObject("house");
  g->transform().SetPosition({10, 0});
  auto* s = g->AddComponent<VectorSprite>();
  s->art = "building";  // 3 wide, pivot at the bottom centre, shade on the right
  s->scale = {2, 1};
  RenderBounds b = s->bounds();
  // The art reaches 1.75 to each side of the pivot, so at twice the width it spans x from 6.5 to
  // 13.5.
  EXPECT_NEAR(b.min.x, 10 - 1.75f * 2, 1e-3f);
  EXPECT_NEAR(b.max.x, 10 + 1.75f * 2, 1e-3f);
  s->flipX = true;
  const DrawCommand& c = RenderQueue::Get().Build().commands().at(0);
  // The shade strip (part 1) sits at local x = +1.3; flipped it lands left of the pivot.
  const VectorArt* a = s->artData();
  for (size_t i = 0; i < a->vertices.size(); ++i) {
    if (a->vertexPart[i] == 1) {
      // With the flip and the scale of 2 the strip's local +1.3 lands near 10 - 2.6 = 7.4.
      EXPECT_LT(c.artToSpace.Apply(a->vertices[i]).x, 10.0f);
    }
  }
  g->transform().SetEulerAngles({0, 0, 90});
  s->flipX = false;
  s->scale = {1, 1};
  b = s->bounds();
  // A quarter turn anticlockwise takes (x, y) to (-y, x), so the highest point of the art becomes
  // the leftmost.
  EXPECT_NEAR(b.min.x, 10 - a->bounds.max.y, 1e-3f);  // the roof now points left
}

TEST_F(Art, MeshGradientSlotsColourBottomMiddleAndTop) {
  GameObject* g = CreateGameObject("sky");
  auto* m = g->AddComponent<MeshRenderer2D>();
  // The last vertex belongs to no triangle. It lies at y = 1, halfway between bottom and top, to
  // show the middle colour unmixed.
  m->SetMesh({{0, 0}, {1, 0}, {1, 2}, {0, 2}, {0, 1}}, {}, {0, 1, 2, 0, 2, 3});
  m->SetColor("_ColorBot", {1, 0, 0, 1});
  m->SetColor("_ColorMid", {0, 1, 0, 1});
  m->SetColor("_ColorTop", {0, 0, 1, 1});
  const DrawCommand& c = RenderQueue::Get().Build().commands().at(0);
  EXPECT_EQ(c.vertices[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(c.vertices[2].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(c.vertices[4].color, (Color{0, 1, 0, 1}));
  // A broken index list is refused, not read past.
  m->triangles = {0, 1, 9};
  EXPECT_TRUE(RenderQueue::Get().Build().commands().empty());
}

}  // namespace
