// Demolishable buildings: what brings one down (every trigger part's own flag off, not
// a hidden segment), when the achievement is asked, how far and how long the body sinks
// and the rubble rises, a pooled building standing up again, and the shipped templates.
// With BURROW_SHOTS=DIR a collapse in progress is drawn there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Layers.h"
#include "core/RunCounters.h"
#include "director/Master.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/VectorSprite.h"
#include "platform/sdl/SdlOffscreen.h"
#include "services/Achivments.h"
#include "tests/support/LogCapture.h"
#include "world/BudynekDoRozw.h"
#include "world/KolBud.h"

namespace {

using eng::Vec3;

constexpr const char* kDom = "A_Pref/Budynki/World0/Budynek1";

class Building : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Random::Seed(3);
    eng::GameObject* cam = eng::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 3, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = 6;
    eng::Pools().Create("P");
    eng::Instantiate(*engine.resources().LoadPrefab("Pref/Efekty"));
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    hub->WorldKameraREal = camera;
    osiagniecia = eng::CreateGameObject("Achivments")->AddComponent<Achivments>();
    segment = eng::CreateGameObject("Segment");
  }

  // A building of three trigger parts with a wall cell 4 wide and 6 high, its end
  // marker 8 above the container, two rubble points; under the segment.
  BudynekDoRozw* Small(float x = 0) {
    eng::GameObject* root = eng::CreateGameObject("Budynek", &segment->transform());
    root->transform().SetPosition({x, 0, 0});
    eng::GameObject* body = eng::CreateGameObject("KontenerBudynku", &root->transform());
    eng::GameObject* wall = eng::CreateGameObject("Sciana", &body->transform());
    wall->SetLayer(Layers::Buildings.number);
    wall->transform().SetLocalPosition({0, 3, 0});
    auto* box = wall->AddComponent<eng::BoxCollider2D>();
    box->SetSize({4, 6});
    box->SetIsTrigger(true);
    BudynekDoRozw* b = root->AddComponent<BudynekDoRozw>();
    b->KontenerBudynku = &body->transform();
    b->Maska = Layers::Buildings.mask();
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* c = eng::CreateGameObject("Cegla", &body->transform());
      c->SetLayer(Layers::Bricks.number);
      b->Trigerry.push_back(c->AddComponent<KolBud>());
    }
    eng::GameObject* end = eng::CreateGameObject("Koniec", &root->transform());
    end->transform().SetLocalPosition({0, 8, 0});
    b->Koniec = &end->transform();
    for (float px : {-1.5f, 1.5f}) {
      eng::GameObject* p = eng::CreateGameObject("Gruz", &root->transform());
      p->transform().SetLocalPosition({px, 0, 0});
      b->SapmGruzy.push_back(&p->transform());
    }
    b->Awake();  // made in code: the creation call ran before the fields were set
    engine.RunFrames(1);
    return b;
  }
  static void PartsOff(BudynekDoRozw& b, size_t n) {
    for (size_t i = 0; i < n; ++i) b.Trigerry[i]->gameObject().SetActive(false);
  }
  // The body has begun to sink (its local z goes to 5 at the second step).
  static bool Sinking(const BudynekDoRozw& b) { return b.KontenerBudynku->localPosition().z == 5; }

  eng::Engine engine;
  eng::Camera* camera = nullptr;
  Master* hub = nullptr;
  Achivments* osiagniecia = nullptr;
  eng::GameObject* segment = nullptr;
};

TEST_F(Building, ComesDownOneFrameAfterItsLastPartGoesOffAndNotWhileOneIsOn) {
  BudynekDoRozw* b = Small();
  PartsOff(*b, 2);
  engine.RunFrames(5);
  EXPECT_EQ(osiagniecia->IloscZburzonBud, 0) << "one part still on";
  EXPECT_FALSE(Sinking(*b));
  EXPECT_FALSE(b->gameObject().GetComponent<eng::Rigidbody2D>());

  RunCounters::Register();
  PartsOff(*b, 3);
  EXPECT_EQ(osiagniecia->IloscZburzonBud, 1) << "counted at once";
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Collapsed), 1);
  EXPECT_FALSE(Sinking(*b)) << "the body waits a frame";
  engine.RunFrames(1);
  EXPECT_TRUE(Sinking(*b));
  auto* rig = b->gameObject().GetComponent<eng::Rigidbody2D>();
  ASSERT_TRUE(rig) << "a body is added when missing";
  EXPECT_TRUE(rig->isKinematic());
  EXPECT_EQ(b->Poz, (Vec3{0, 0, 0}));
}

TEST_F(Building, AHiddenSegmentOrABuildingHiddenBeforeTheSecondStepBringsNothingDown) {
  BudynekDoRozw* b = Small();
  segment->SetActive(false);  // every part goes off with it, its own flag on
  segment->SetActive(true);
  b->KontenerBudynku->gameObject().SetActive(false);  // the same with the building on
  b->KontenerBudynku->gameObject().SetActive(true);
  engine.RunFrames(3);
  EXPECT_EQ(osiagniecia->IloscZburzonBud, 0);
  EXPECT_FALSE(Sinking(*b));

  PartsOff(*b, 3);
  segment->SetActive(false);  // within the frame between the two steps
  engine.RunFrames(3);
  segment->SetActive(true);
  engine.RunFrames(130);
  EXPECT_EQ(osiagniecia->IloscZburzonBud, 1) << "the first step had run";
  EXPECT_FALSE(Sinking(*b)) << "the collapse stopped with its building";
  EXPECT_EQ(b->KontenerBudynku->localPosition(), b->LocPozStart);
}

TEST_F(Building, TheTenthCollapseOfARunAsksForTheAchievementAndTheNinthDoesNot) {
  test_support::LogCapture log(eng::LogLevel::Debug);
  osiagniecia->IloscZburzonBud = 8;
  PartsOff(*Small(0), 3);
  EXPECT_EQ(osiagniecia->IloscZburzonBud, 9);
  EXPECT_FALSE(log.Mentions("Housewrecker"));
  PartsOff(*Small(20), 3);
  EXPECT_EQ(log.Count("Housewrecker"), 1);
}

TEST_F(Building, TheBodySinksByTheMarkersHeightAndTheRubbleRisesThreeUnitsInTheSameTime) {
  BudynekDoRozw* b = Small();
  const float y0 = b->KontenerBudynku->localPosition().y;
  PartsOff(*b, 3);
  engine.RunFrames(1);
  ASSERT_TRUE(Sinking(*b));
  // The rubble points stay where the building stood, a heap under each.
  std::vector<eng::Transform*> heaps;
  for (auto& p : b->SapmGruzy) {
    EXPECT_EQ(p->parent(), &segment->transform());
    ASSERT_EQ(p->childCount(), 1);
    heaps.push_back(p->GetChild(0));
  }
  std::vector<float> start;
  for (eng::Transform* h : heaps) start.push_back(h->position().y);
  engine.RunFrames(60);  // 1 s of the 2 s the 8 units take
  EXPECT_NEAR(b->KontenerBudynku->localPosition().y, y0 - 2, 0.15f) << "a quarter by QuadIn";
  EXPECT_NEAR(heaps[0]->position().y - start[0], 2.25f, 0.15f) << "three quarters by QuadOut";
  EXPECT_GT(eng::Pools().Get("P")->spawnedCount(), 0) << "the probes found the wall";
  engine.RunFrames(62);
  EXPECT_NEAR(b->KontenerBudynku->localPosition().y, y0 - 8, 1e-3f);
  for (size_t i = 0; i < heaps.size(); ++i) {
    EXPECT_NEAR(heaps[i]->position().y - start[i], 3, 1e-3f);
    EXPECT_NEAR(heaps[i]->position().y, b->SapmGruzy[i]->position().y, 0.71f) << "at its point";
  }
}

// The pool hands out a sunk building again: it stands up; its parts stay off, so it
// cannot come down a second time.
TEST_F(Building, APooledBuildingHandedOutAgainStandsUp) {
  eng::SpawnPool* pool = eng::Pools().Create("B");
  auto dom = engine.resources().LoadPrefab(kDom);
  ASSERT_TRUE(dom);
  eng::GameObject* g = pool->Spawn(dom, {0, 0, 0}, eng::Quat::identity(), &segment->transform());
  auto* b = g->GetComponent<BudynekDoRozw>();
  ASSERT_TRUE(b);
  engine.RunFrames(1);
  PartsOff(*b, b->Trigerry.size());
  engine.RunFrames(200);
  ASSERT_LT(b->KontenerBudynku->localPosition().y, b->LocPozStart.y - 4) << "down";
  pool->Despawn(g);
  eng::GameObject* again =
      pool->Spawn(dom, {30, 0, 0}, eng::Quat::identity(), &segment->transform());
  ASSERT_EQ(again, g) << "the same building";
  EXPECT_EQ(b->KontenerBudynku->localPosition(), b->LocPozStart);
  engine.RunFrames(60);
  EXPECT_EQ(b->KontenerBudynku->localPosition(), b->LocPozStart) << "no sink left running";
  EXPECT_EQ(osiagniecia->IloscZburzonBud, 1);
}

// The brick cells of a shipped house sit where a blast at its foot reaches them all;
// one over the roof leaves them standing.
TEST_F(Building, ABlastAtTheFootOfAHouseBringsItDownAndOneOverTheRoofDoesNot) {
  struct Case {
    float y;
    bool down;
  };
  for (Case c : {Case{0, true}, Case{9, false}}) {
    auto dom = engine.resources().LoadPrefab(kDom);
    eng::GameObject* g =
        eng::Instantiate(*dom->root(), {0, -0.4f, 1}, eng::Quat::identity(), &segment->transform());
    engine.RunFrames(1);
    const int przed = osiagniecia->IloscZburzonBud;
    hub->BombaSpam({0, c.y, 0}, 9, 0.6f);
    engine.RunFrames(60);
    EXPECT_EQ(osiagniecia->IloscZburzonBud - przed, c.down ? 1 : 0) << "blast at " << c.y;
    eng::Destroy(g);
    engine.RunFrames(1);
  }
}

// Every shipped building can come down: trigger parts on the brick layer with KolBud,
// an end marker above the body, a probe mask with the building layer, rubble points and
// a rubble heap to raise there.
TEST_F(Building, EveryTemplateCanComeDown) {
  namespace fs = std::filesystem;
  int templates = 0;
  for (const auto& f : fs::recursive_directory_iterator("assets/resources/A_Pref/Budynki")) {
    if (f.path().extension() != ".json") continue;
    std::string path = fs::relative(f.path(), "assets/resources").replace_extension().string();
    SCOPED_TRACE(path);
    auto prefab = engine.resources().LoadPrefab(path);
    ASSERT_TRUE(prefab);
    eng::GameObject* g = eng::Instantiate(*prefab->root(), {0, 0, 0}, eng::Quat::identity());
    auto* b = g->GetComponent<BudynekDoRozw>();
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->KontenerBudynku && b->Koniec);
    EXPECT_GT(b->Koniec->position().y, b->KontenerBudynku->position().y + 3);
    EXPECT_TRUE(b->Maska.bits & Layers::Buildings.mask().bits);
    EXPECT_GE(b->Trigerry.size(), 2u);
    for (auto& c : b->Trigerry) {
      ASSERT_TRUE(c);
      EXPECT_EQ(c->gameObject().layer(), Layers::Bricks.number);
      auto* box = c->gameObject().GetComponent<eng::BoxCollider2D>();
      ASSERT_TRUE(box);
      EXPECT_TRUE(box->isTrigger());
      EXPECT_TRUE(c->transform().IsChildOf(*b->KontenerBudynku));
    }
    EXPECT_GE(b->SapmGruzy.size(), 2u);
    EXPECT_TRUE(b->OdlogsRozw.get());
    eng::Destroy(g);
    ++templates;
  }
  EXPECT_GE(templates, 9) << "every kind of every world";
  EXPECT_TRUE(engine.resources().LoadPrefab("Prefabs/GruzPrefab"));
}

// A house of the first world half a second into its fall: smoke, fire and splinters
// burst from the facade as it starts to sink behind the street.
TEST_F(Building, ACollapseInProgressLooksLikeIt) {
  // The street: earth in front of everything the building sinks into.
  auto* ziemia = eng::CreateGameObject("Teren")->AddComponent<eng::VectorSprite>();
  ziemia->SetArt("ground");
  ziemia->scale = {8, 2};
  ziemia->transform().SetPosition({0, -0.6f, 0});
  ziemia->SetSortingLayer("Ground");
  camera->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
  camera->orthographicSize = 10;  // about as far as a run shows
  auto dom = engine.resources().LoadPrefab(kDom);
  eng::GameObject* g =
      eng::Instantiate(*dom->root(), {0, -0.4f, 1}, eng::Quat::identity(), &segment->transform());
  auto* b = g->GetComponent<BudynekDoRozw>();
  engine.RunFrames(1);
  PartsOff(*b, b->Trigerry.size());
  engine.RunFrames(30);
  eng::SdlOffscreen shot;
  ASSERT_TRUE(shot.ok());
  shot.Render(eng::RenderQueue::Get().Build());
  if (const char* dir = std::getenv("BURROW_SHOTS")) {
    EXPECT_TRUE(shot.SavePng(std::string(dir) + "/building_collapse.png"));
  }
  const float dol = b->KontenerBudynku->localPosition().y - b->LocPozStart.y;
  EXPECT_LT(dol, -0.3f) << "on its way down";
  EXPECT_GT(dol, -2);
}

}  // namespace
