// The segments' hazards: the blue planet's pulse, the orange planet's beams, stains from
// slime and lava, droplets that leave puddles, and the puddles' fading.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Layers.h"
#include "core/RunCounters.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlumMaska.h"
#include "services/Achivments.h"
#include "tests/support/LogCapture.h"
#include "world/BluePlanet.h"
#include "world/FluidKiller.h"
#include "world/LawaPlama.h"
#include "world/OrangePlanet.h"
#include "world/PartRaioAktiv.h"

namespace {

// The time given is a point on the engine's clock, not a duration, so successive calls must use
// rising values. The small margin keeps rounding in the summed frame times from adding one frame
// too many.
void Do(eng::Engine& engine, double t) {
  while (eng::Time::time() + 1e-6 < t) engine.RunFrames(1);
}

TEST(BluePlanetPulse, FieldOnForAnIntervalOffForAnIntervalAfterTheDelay) {
  eng::Engine engine;
  eng::GameObject* o = eng::CreateGameObject("Planeta");
  // Switched off while it is put together, so that the component first comes to life with its
  // field, delay and interval already set.
  o->SetActive(false);
  auto* bp = o->AddComponent<BluePlanet>();
  eng::GameObject* pole = eng::CreateGameObject("Pole", &o->transform());
  pole->SetActive(false);
  bp->Killer = pole;
  bp->Deley = 0.5f;
  bp->Interwal = 1;
  o->SetActive(true);
  // With a delay of 0.5 s and an interval of 1 s the field is on from 0.5 to 1.5, off to 2.5, on
  // to 3.5 and then off again. Each sample lies 0.25 s from the nearest switch, so a frame more or
  // less does not matter.
  struct {
    double t;
    bool on;
  } kroki[] = {{0.25, false}, {0.75, true}, {1.25, true}, {1.75, false},
               {2.25, false}, {2.75, true}, {3.25, true}, {3.75, false}};
  for (auto k : kroki) {
    Do(engine, k.t);
    EXPECT_EQ(pole->activeSelf(), k.on) << "at " << k.t;
  }
}

// Builds a planet with a lower pivot at y -1 and an upper one at y 1, each with an end marker as
// its child. The planet moves the markers to where the beams end, so the tests read the result
// from the markers' positions.
class OrangeBeams : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* o = eng::CreateGameObject("Planeta");
    o->SetActive(false);
    op = o->AddComponent<OrangePlanet>();
    op->ZiemiaLayer = Layers::Ground | Layers::Ground2;
    // Returns the end marker rather than the pivot; the pivot is then reached as the marker's
    // parent. The planet is still off here and is switched on only when all four references are in
    // place.
    auto pivot = [&](const char* name, float y) {
      eng::Transform& p = eng::CreateGameObject(name, &o->transform())->transform();
      p.SetLocalPosition({0, y, 0});
      return &eng::CreateGameObject("Koniec", &p)->transform();
    };
    op->PivotBorromFinish = pivot("Dol", -1);
    op->PivotBottomStart = op->PivotBorromFinish->parent();
    op->PivotUpFinish = pivot("Gora", 1);
    op->PivotUpStart = op->PivotUpFinish->parent();
    o->SetActive(true);
  }
  eng::Engine engine;
  OrangePlanet* op = nullptr;
};

TEST_F(OrangeBeams, NothingBelowShowsTheFullLowerBeamAndOnlyTheUpperOneLands) {
  eng::GameObject* sufit = eng::CreateGameObject("Sufit");
  sufit->SetLayer(Layers::Ground.number);
  // The ceiling is 1 high and centred on y 10, so its underside, where the upper beam must end, is
  // at 9.5.
  sufit->transform().SetPosition({0, 10, 0});
  sufit->AddComponent<eng::BoxCollider2D>()->SetSize({10, 1});
  engine.RunFrames(2);
  EXPECT_FALSE(op->JestDol);
  // A beam that hits nothing still gets an end: 30 units down, measured from its own pivot and not
  // from the world's origin.
  EXPECT_NEAR(op->PivotBorromFinish->localPosition().y, -30, 1e-4);
  EXPECT_TRUE(op->JestGora);
  EXPECT_NEAR(op->PivotUpFinish->position().y, 9.5f, 1e-3);
}

// ---- stains ----

class Stains : public ::testing::Test {
 protected:
  // The counters are registered before the summary is cleared and read, since the tests compare
  // the number of stains in it.
  void SetUp() override {
    RunCounters::Register();
    eng::RunSummary::Clear();
    pm = eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    ach = eng::CreateGameObject("Achivments")->AddComponent<Achivments>();
    fk = eng::CreateGameObject("Kwas")->AddComponent<FluidKiller>();
    auto root = std::make_unique<eng::GameObject>("PlamaMaz");
    root->AddComponent<eng::MeshRenderer2D>();
    fk->PlamaMaz =
        eng::TemplateRef(std::make_shared<eng::Prefab>("Test/PlamaMaz", std::move(root)));
  }
  // Makes a new body part on each call, so a part starts with no children and its child count is
  // the number of stains it took. The flag decides whether it carries the PlumMaska that fades
  // them.
  eng::Collider2D* Czesc(const char* tag, bool maska) {
    eng::GameObject* o = eng::CreateGameObject("Smok");
    o->SetLayer(Layers::DragonBody.number);
    o->SetTag(tag);
    if (maska) o->AddComponent<PlumMaska>();
    return o->AddComponent<eng::BoxCollider2D>();
  }
  eng::Engine engine;
  PlayerManager* pm = nullptr;
  Achivments* ach = nullptr;
  FluidKiller* fk = nullptr;
};

TEST_F(Stains, OnlyAPartThatCanBeHurtAndFadesStainsTakesOne) {
  // The last row differs from the first only in its tag, which shows that the tag alone is enough
  // for a part to be ignored. The two D rows keep the touch and the stain apart: a part may be
  // marked as touched and yet take no stain.
  struct {
    const char* tag;
    bool maska, niesmiertelny;
    int plam;
    bool dotknal;
  } przypadki[] = {
      {"H", true, false, 1, true},   // the head in slime
      {"D", true, true, 0, false},   // cannot be hurt: no stain, the mark stays
      {"D", false, false, 0, true},  // no stain left behind where nothing fades it
      {"Untagged", true, false, 0, false},
  };
  for (const auto& p : przypadki) {
    // The summary and the touch mark outlive a round, so both are put back before each row;
    // otherwise a row that expects nothing would see the result of the one before.
    eng::RunSummary::Clear();
    ach->DotknalLawy = false;
    pm->Niesmierelnyy = p.niesmiertelny;
    eng::Collider2D* c = Czesc(p.tag, p.maska);
    test_support::LogCapture log(eng::LogLevel::Debug);
    // Called directly, so the outcome depends on the row alone and not on a physics step or on
    // where the part stands.
    fk->OnTriggerEnter2D(*c);
    EXPECT_EQ(c->gameObject().childCount(), p.plam) << p.tag << p.maska << p.niesmiertelny;
    EXPECT_EQ(eng::RunSummary::Get(RunCounters::Stains), p.plam);
    EXPECT_EQ(ach->DotknalLawy, p.dotknal) << p.tag << p.maska << p.niesmiertelny;
    if (p.dotknal && !p.maska) {
      EXPECT_TRUE(log.Mentions("Brak nalozonego skryptu PlumMaska"));
    }
  }
}

// ---- droplets and puddles ----

TEST(Puddles, APuddlesColliderGoesForItsLastStretchAndThePuddleReturnsToThePool) {
  eng::Engine engine;
  eng::SpawnPool* pool = eng::Pools().Create("P");
  auto root = std::make_unique<eng::GameObject>("PlamaLawaPref");
  auto* kol = root->AddComponent<eng::BoxCollider2D>();
  auto* lp = root->AddComponent<LawaPlama>();
  // The reference is set on the template, but the checks look at the copy's collider: it has to
  // point at the copy's own collider after the spawn, or the wrong one would be switched off.
  lp->Kol = kol;
  auto szablon = std::make_shared<eng::Prefab>("Test/PlamaLawaPref", std::move(root));
  eng::GameObject* p = pool->Spawn(szablon, {}, eng::Quat::identity());
  eng::Collider2D* c = p->GetComponent<eng::BoxCollider2D>();
  // Three moments of one life: at 1 s the puddle can still be touched, at 4.1 s it is only a
  // picture with its collider off, and by 5.6 s it is back in the pool.
  Do(engine, 1.0);
  EXPECT_TRUE(c->enabled());
  Do(engine, 4.1);
  EXPECT_FALSE(c->enabled());
  EXPECT_TRUE(pool->IsSpawned(p));
  Do(engine, 5.6);
  EXPECT_FALSE(pool->IsSpawned(p));
}

TEST(Puddles, DropletsLeavePuddlesOnlyOnGroundAndBuildings) {
  // A new engine for each layer gives an empty scene and a clock at zero. The enemy layer is the
  // case that must leave nothing.
  for (int warstwa : {Layers::Ground.number, Layers::Buildings.number, Layers::Enemies.number}) {
    eng::Engine engine;
    RunCounters::Register();
    eng::RunSummary::Clear();
    eng::Pools().Create("P");
    eng::GameObject* pod = eng::CreateGameObject("Pod");
    pod->SetLayer(warstwa);
    // The top of the box is at y -1.5. The droplets start at 0 with no speed of their own, so it
    // is gravity that brings them down onto it.
    pod->transform().SetPosition({0, -2, 0});
    pod->AddComponent<eng::BoxCollider2D>()->SetSize({10, 1});
    eng::GameObject* o = eng::CreateGameObject("Krople");
    o->SetActive(false);
    auto* ps = o->AddComponent<eng::ParticleSystem>();
    ps->rateOverTime = 20;
    ps->startSpeed = eng::MinMaxFloat{0};
    ps->startSize = eng::MinMaxFloat{0.2f};
    ps->gravityModifier = 1;
    ps->collision.enabled = true;
    auto* pr = o->AddComponent<PartRaioAktiv>();
    pr->part = ps;
    auto kaluza = std::make_unique<eng::GameObject>("PlamaLawaPref");
    pr->PlamaLawaPref =
        eng::TemplateRef(std::make_shared<eng::Prefab>("Test/Kaluza", std::move(kaluza)));
    o->SetActive(true);
    ps->Play();
    // 2 s at 20 droplets a second make about 40, enough for many to land. The check asks only for
    // more than none, because the exact number of puddles is not the point.
    engine.RunFrames(120);
    bool powinny = warstwa != Layers::Enemies.number;
    EXPECT_EQ(eng::RunSummary::Get(RunCounters::Puddles) > 0, powinny) << warstwa;
  }
}

}  // namespace
