/*
 * Checks the order in which renderers reach the draw list: sorting layer first, then order within
 * the layer, then registration. The tests create sprites, build the render queue and compare the
 * sources of its commands with the sprites' own addresses. Since each build reads the sprites'
 * current state, changes between two builds must show up in the second.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/VectorSprite.h"

using namespace eng;

namespace {

class Sorting : public ::testing::Test {
 protected:
  VectorSprite* Add(const char* name, const char* layer, int order) {
    GameObject* g = CreateGameObject(name);
    auto* s = g->AddComponent<VectorSprite>();
    s->art = "coin";
    s->sortingLayerName = layer;
    s->sortingOrder = order;
    return s;
  }
  // Builds the queue afresh on each call and lists the sprites back to front.
  std::vector<const void*> Order() {
    std::vector<const void*> out;
    for (auto& c : RenderQueue::Get().Build().commands()) out.push_back(c.source);
    return out;
  }
  Engine engine;
};

TEST_F(Sorting, ShippedTableRunsFromTheSkyToTheWindows) {
  SortingLayers& l = SortingLayers::Get();
  const char* backToFront[] = {"Sky",    "Plan2_CarBack", "Plan2", "Ground", "Default",
                               "Player", "Effects",       "HUD",   "Windows"};
  for (size_t i = 1; i < std::size(backToFront); ++i) {
    EXPECT_LT(l.IndexOf(backToFront[i - 1]), l.IndexOf(backToFront[i]))
        << backToFront[i - 1] << " should be behind " << backToFront[i];
  }
}

TEST_F(Sorting, LayerComesBeforeOrderAndTiesKeepRegistration) {
  // Added front-most first so that insertion order alone would be wrong.
  VectorSprite* hud = Add("hud", "HUD", -100);
  VectorSprite* high = Add("high", "Default", 50);
  VectorSprite* low = Add("low", "Default", -5);
  VectorSprite* tieA = Add("tieA", "Default", 0);
  VectorSprite* tieB = Add("tieB", "Default", 0);
  VectorSprite* sky = Add("sky", "Sky", 1000);
  std::vector<const void*> want = {sky, low, tieA, tieB, high, hud};
  EXPECT_EQ(Order(), want);

  // Changing a layer by name at run time re-sorts on the next build.
  sky->sortingLayerName = "Windows";
  want = {low, tieA, tieB, high, hud, sky};
  EXPECT_EQ(Order(), want);
}

TEST_F(Sorting, UnknownLayerDrawsWithDefaultAndSaysSoOnce) {
  int warnings = 0;
  auto old = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning && line.find("Plan9") != std::string_view::npos) ++warnings;
  });
  VectorSprite* odd = Add("odd", "Plan9", 0);
  // Together with the two builds below this uses the unknown name three times, yet only one
  // warning may come.
  EXPECT_EQ(odd->sortingLayerID(), SortingLayers::Get().defaultIndex());
  RenderQueue::Get().Build();
  RenderQueue::Get().Build();
  // The sink refers to the local counter, so it must be replaced before the test returns.
  Log::SetSink(old);
  EXPECT_EQ(warnings, 1);
}

TEST_F(Sorting, DisabledOrHiddenRenderersAreNotDrawn) {
  VectorSprite* a = Add("a", "Default", 0);
  VectorSprite* b = Add("b", "Default", 1);
  VectorSprite* c = Add("c", "Default", 2);
  a->SetEnabled(false);
  b->gameObject().SetActive(false);
  // Fully transparent counts as hidden, although the renderer and its object stay active.
  c->SetAlpha(0);
  EXPECT_TRUE(Order().empty());
  a->SetEnabled(true);
  EXPECT_EQ(Order(), std::vector<const void*>{a});
}

}  // namespace
