/*
 * Checks when renderers are told that they enter or leave the camera's view. A watcher beside the
 * sprite writes down each message in order, and the tests move, scale, hide or re-layer things,
 * run engine frames and compare the whole record. Messages come only on a change, so a repeated or
 * missing one shows as a wrong list.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VectorSprite.h"

using namespace eng;

namespace {

struct Watcher : Component {
  std::vector<std::string> seen;
  void OnBecameVisible() override { seen.push_back("visible"); }
  void OnBecameInvisible() override { seen.push_back("invisible"); }
};

class Visibility : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* c = CreateGameObject("camera");
    c->transform().SetPosition({0, 0, -10});
    cam = c->AddComponent<Camera>();
    cam->orthographicSize = 5;  // sees x -8.9..8.9, y -5..5
    thing = CreateGameObject("coin");
    sprite = thing->AddComponent<VectorSprite>();
    sprite->art = "coin";  // 0.7 across
    watcher = thing->AddComponent<Watcher>();
  }
  using Seen = std::vector<std::string>;
  Engine engine;
  Camera* cam = nullptr;
  GameObject* thing = nullptr;
  VectorSprite* sprite = nullptr;
  Watcher* watcher = nullptr;
};

TEST_F(Visibility, EnteringAndLeavingTheViewAreEachToldOnce) {
  engine.RunFrames(3);
  // Three frames in view, but only the first of them may send a message.
  EXPECT_EQ(watcher->seen, Seen{"visible"});
  EXPECT_TRUE(sprite->isVisible());
  // Half out of the view still counts as seen; wholly out does not.
  thing->transform().SetPosition({9.1f, 0});
  engine.RunFrames(2);
  EXPECT_EQ(watcher->seen, Seen{"visible"});
  thing->transform().SetPosition({9.4f, 0});
  engine.RunFrames(2);
  EXPECT_EQ(watcher->seen, (Seen{"visible", "invisible"}));
  // The camera coming over to it counts as well.
  cam->transform().SetPosition({9, 0, -10});
  engine.RunFrames(1);
  EXPECT_EQ(watcher->seen, (Seen{"visible", "invisible", "visible"}));
}

TEST_F(Visibility, ZoomCullingMaskAndSwitchingOffCount) {
  thing->transform().SetPosition({0, 6});
  engine.RunFrames(1);
  // At y = 6 the coin's lower edge is at 5.65, above the view's 5. Something never seen gets no
  // "invisible" either; a half height of 7 then takes it in.
  EXPECT_TRUE(watcher->seen.empty());
  cam->orthographicSize = 7;
  engine.RunFrames(1);
  EXPECT_EQ(watcher->seen, Seen{"visible"});
  // A renderer switched off while seen is unseen from then on.
  sprite->SetEnabled(false);
  engine.RunFrames(1);
  EXPECT_EQ(watcher->seen, (Seen{"visible", "invisible"}));
  sprite->SetEnabled(true);
  thing->SetLayer(5);
  cam->cullingMask = ~(1u << 5);
  engine.RunFrames(1);
  // Enabled again, but on a layer the mask leaves out, the sprite stays unseen and nothing is
  // added.
  EXPECT_EQ(watcher->seen, (Seen{"visible", "invisible"}));
  EXPECT_FALSE(sprite->isVisible());
}

}  // namespace

namespace {

// The camera stands still: only what happens to the renderers can change what is seen.
TEST_F(Visibility, AParentsMoveAScaleALayerAndNewParticlesAreSeenWhileTheViewStandsStill) {
  GameObject* parent = CreateGameObject("parent");
  thing->transform().SetParent(&parent->transform(), false);
  engine.RunFrames(2);
  ASSERT_EQ(watcher->seen, Seen{"visible"});
  parent->transform().SetPosition({20, 0});
  engine.RunFrames(1);
  EXPECT_EQ(watcher->seen, (Seen{"visible", "invisible"})) << "moved away with its parent";
  // 0.7 across at 11.5 units from the middle: a scale of 8 reaches back into the view.
  parent->transform().SetPosition({11.5f, 0});
  engine.RunFrames(1);
  // Half the coin's width grows from 0.35 to 2.8, so its left edge moves from 11.15 to 8.7, just
  // inside 8.9.
  sprite->scale = {8, 8};
  engine.RunFrames(1);
  EXPECT_EQ(watcher->seen, (Seen{"visible", "invisible", "visible"})) << "grown into the view";
  thing->SetLayer(3);
  cam->cullingMask = ~(1u << 3);
  engine.RunFrames(1);
  EXPECT_EQ(watcher->seen.back(), "invisible") << "on a layer the camera leaves out";

  GameObject* fx = CreateGameObject("sparks");
  // The emitter stays far outside the view, so only the place of its world-space particle can make
  // it visible.
  fx->transform().SetPosition({30, 0});
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->startSpeed = 0;
  ps->startLifetime = 0.1f;
  ps->simulationSpace = ParticleSimulationSpace::World;
  auto* sparks = fx->AddComponent<Watcher>();
  engine.RunFrames(1);
  EmitParams at;
  at.position = Vec2{0, 0};
  ps->Emit(at, 1);
  engine.RunFrames(1);
  EXPECT_EQ(sparks->seen, Seen{"visible"}) << "a particle emitted into the view";
  // Ten frames are about 0.17 s, longer than the particle's life of 0.1 s.
  engine.RunFrames(10);
  EXPECT_EQ(sparks->seen, (Seen{"visible", "invisible"})) << "and gone when it dies";
}

}  // namespace
