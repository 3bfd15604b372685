#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/JsonText.h"
#include "platform/render/ArtAtlas.h"
#include "platform/render/ArtPalette.h"

using namespace eng;

namespace {

// A unit block with a window: two colour layers, the window cut out of the wall's.
std::shared_ptr<const VectorArt> Block(const std::string& name) {
  auto doc = Json::parse(R"({"parts": [
    {"shape": "rect", "center": [0, 0], "size": [1, 1], "role": "wall", "color": "#c02010"},
    {"shape": "rect", "center": [0.25, 0], "size": [0.25, 0.5], "role": "window",
     "color": "#20c040"}]})");
  std::vector<std::string> errors;
  return VectorArt::Parse(doc, name, ArtPalette::Get(), errors);
}

TEST(ArtAtlas, AZoomRasterisesTheViewAgainOverSeveralFramesNewArtAtOnce) {
  Engine engine;
  std::vector<std::shared_ptr<const VectorArt>> arts;
  for (int i = 0; i < 6; ++i) arts.push_back(Block("block" + std::to_string(i)));
  ArtAtlas atlas;
  atlas.BeginFrame();
  for (auto& a : arts) ASSERT_NE(atlas.Find(*a, 72, 72), nullptr);
  EXPECT_EQ(atlas.rasterised(), 6) << "new art waits for no budget";

  // Four times closer: each block is 290 pixels square, two of them fill a frame's budget.
  int framesToCatchUp = 0;
  for (bool allSharp = false; !allSharp && framesToCatchUp < 10; ++framesToCatchUp) {
    atlas.BeginFrame();
    allSharp = true;
    for (auto& a : arts) {
      const ArtAtlas::Entry* e = atlas.Find(*a, 288, 288);
      ASSERT_NE(e, nullptr) << "a waiting art is still drawn, from the scale it has";
      allSharp = allSharp && e->sx > 250;
    }
  }
  EXPECT_EQ(framesToCatchUp, 3);
  EXPECT_EQ(atlas.rasterised(), 12) << "each art rasterised once more, not once a frame";

  // The window is cut out of the wall's layer and covers its own: the layers add up to
  // the whole block, and neither shows through the other.
  const ArtAtlas::Entry* e = atlas.Find(*arts[0], 288, 288);
  ASSERT_EQ(e->layers.size(), 2u);
  auto coverageAt = [&](const ArtAtlas::Slot& s, int u, int v) -> int {
    if (u < s.u || v < s.v || u >= s.u + s.width || v >= s.v + s.height) return 0;
    const auto& page = atlas.pages()[static_cast<size_t>(s.page)].coverage;
    return page[static_cast<size_t>((s.y + v - s.v) * ArtAtlas::kPageSize + s.x + u - s.u)];
  };
  int midV = e->height / 2;
  int wallU = e->width / 4, windowU = e->width * 5 / 8;
  EXPECT_EQ(coverageAt(e->layers[0], wallU, midV), 255);
  EXPECT_EQ(coverageAt(e->layers[1], wallU, midV), 0);
  EXPECT_EQ(coverageAt(e->layers[0], windowU, midV), 0);
  EXPECT_EQ(coverageAt(e->layers[1], windowU, midV), 255);
}

}  // namespace
