// The small sorting and scene helpers: trails reused from a pool, a layer switch after a
// second, stacked building orders, window panes switched back on, and the bouncer.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/TrailRenderer.h"
#include "world/ChangeLayer.h"
#include "world/IncreaseSortingOrder.h"
#include "world/KolTlow.h"
#include "world/SzybyKont.h"
#include "world/TrailOrder.h"

namespace {

// The argument is an absolute reading of the game clock, not a duration, so a time already reached
// runs no frame. The 1e-6 slack keeps rounding in the summed frame times from costing one extra
// frame.
void Do(eng::Engine& engine, double t) {
  while (eng::Time::time() + 1e-6 < t) engine.RunFrames(1);
}

TEST(SortingHelpers, APooledTrailComesBackWithoutItsOldStreakOnItsLayer) {
  eng::Engine engine;
  auto root = std::make_unique<eng::GameObject>("Rakieta");
  auto* trail = root->AddComponent<eng::TrailRenderer>();
  auto* to = root->AddComponent<TrailOrder>();
  to->Taillll = trail;
  to->id = 3;
  auto szablon = std::make_shared<eng::Prefab>("Test/Rakieta", std::move(root));
  eng::SpawnPool* pool = eng::Pools().Create("P");
  eng::GameObject* r = pool->Spawn(szablon, {}, eng::Quat::identity());
  // Ten units in ten frames give the trail points to record. The assertion on the count below
  // matters: with no streak to begin with, the zero after the respawn would prove nothing.
  for (int i = 1; i <= 10; ++i) {
    r->transform().SetPosition({static_cast<float>(i), 0, 0});
    engine.RunFrames(1);
  }
  auto* t = r->GetComponent<eng::TrailRenderer>();
  ASSERT_GT(t->positionCount(), 2);
  pool->Despawn(r);
  // The old pointer t is read after this call, so the test relies on the pool handing back the
  // same instance. The jump from x = 10 to x = -50 would show up as trail points if it were
  // recorded.
  r = pool->Spawn(szablon, {-50, 0, 0}, eng::Quat::identity());
  EXPECT_EQ(t->positionCount(), 0);
  EXPECT_EQ(t->sortingLayerName, "Plan2");
  EXPECT_EQ(t->sortingOrder, 3);
}

TEST(SortingHelpers, ALayerSwitchReenabledHalfWayStartsItsSecondAgain) {
  eng::Engine engine;
  eng::GameObject* o = eng::CreateGameObject("Auto");
  // The object stays inactive while it is wired, so ChangeLayer has its sprites and both layer
  // names by the time it is first enabled.
  o->SetActive(false);
  auto* r = o->AddComponent<eng::MeshRenderer2D>();
  auto* cl = o->AddComponent<ChangeLayer>();
  cl->Sprajty.emplace_back(r);
  cl->LayerStart = "Plan2_CarBack";
  cl->LayerNaktrZmien = "Characters";
  o->SetActive(true);
  Do(engine, 0.5);
  o->SetActive(false);
  EXPECT_EQ(r->sortingLayerName, "Plan2_CarBack");
  o->SetActive(true);
  // Enabled again at 0.5, the full second ends at 1.5, and the checks at 1.4 and 1.6 stand on
  // either side of it. A timer carried on from the first enabling would have switched at 1.0 and
  // failed here.
  Do(engine, 1.4);
  EXPECT_EQ(r->sortingLayerName, "Plan2_CarBack");
  Do(engine, 1.6);
  EXPECT_EQ(r->sortingLayerName, "Characters");
}

TEST(SortingHelpers, EachNewBuildingDrawsFiftyOrdersInFrontOfTheOneBefore) {
  eng::Engine engine;
  // The offset is static and outlives a single test, so the expected orders are counted from its
  // value now instead of from zero.
  int przed = IncreaseSortingOrder::rendeOrderOffset2;
  int kolejnosc[2];
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* dom = eng::CreateGameObject("Dom");
    dom->SetActive(false);
    auto* r =
        eng::CreateGameObject("Sciana", &dom->transform())->AddComponent<eng::MeshRenderer2D>();
    r->sortingOrder = 10;
    dom->AddComponent<IncreaseSortingOrder>();
    // Activation comes after the wall has its order of 10 and the component is in place. Starting
    // from an offset of 0, the two walls would end at 60 and 110.
    dom->SetActive(true);
    kolejnosc[i] = r->sortingOrder;
  }
  EXPECT_EQ(kolejnosc[0], 10 + przed + 50);
  EXPECT_EQ(kolejnosc[1], 10 + przed + 100);
}

TEST(SortingHelpers, PanesComeBackOnReuseButTheContainerIsLeftAlone) {
  eng::Engine engine;
  auto root = std::make_unique<eng::GameObject>("Dom");
  eng::GameObject* szyby = eng::CreateGameObject("Szyby", &root->transform());
  szyby->AddComponent<SzybyKont>();
  eng::CreateGameObject("Szyba", &szyby->transform());
  auto szablon = std::make_shared<eng::Prefab>("Test/DomSzyby", std::move(root));
  eng::SpawnPool* pool = eng::Pools().Create("B");
  eng::GameObject* dom = pool->Spawn(szablon, {}, eng::Quat::identity());
  eng::GameObject* kont = dom->child(0);
  kont->child(0)->SetActive(false);  // a pane broken in the last pass
  pool->Despawn(dom);
  dom = pool->Spawn(szablon, {}, eng::Quat::identity());
  EXPECT_TRUE(kont->child(0)->activeSelf());
  // OnSpawned is called by hand on a container that is switched off. It has to switch on the panes
  // below it without touching its own object.
  kont->SetActive(false);
  kont->GetComponent<SzybyKont>()->OnSpawned();
  EXPECT_FALSE(kont->activeSelf());
}

TEST(SortingHelpers, TheBouncerSendsABodyStraightUpAtHalfItsSpeed) {
  eng::Engine engine;
  eng::GameObject* cialo = eng::CreateGameObject("Cialo");
  auto* rb = cialo->AddComponent<eng::Rigidbody2D>();
  auto* kc = cialo->AddComponent<eng::BoxCollider2D>();
  eng::GameObject* tlow = eng::CreateGameObject("Tlow");
  auto* kt = tlow->AddComponent<eng::BoxCollider2D>();
  auto* kol = tlow->AddComponent<KolTlow>();
  rb->SetVelocity({6, -8});
  // The collision is built by hand and passed straight to the handler, with no frame run, so no
  // physics step alters the result. The speed of (6, -8) is 10, and half of it straight up is (0,
  // 5).
  eng::Collision2D c(kt, kc, {}, {6, -8});
  kol->OnCollisionEnter2D(c);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-5);
  EXPECT_NEAR(rb->velocity().y, 5, 1e-5);
}

}  // namespace
