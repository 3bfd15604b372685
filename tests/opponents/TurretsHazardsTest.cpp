// Turret heads and their arrows, robot guns, homing rockets, weaving bombs, mines and
// the touch hazards, each on a bare engine with a dragon, its run statistics and the
// world pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Layers.h"
#include "core/RunCounters.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "opponents/Arrow.h"
#include "opponents/AtakGlowa.h"
#include "opponents/KilerGlut.h"
#include "opponents/KilerRogi.h"
#include "opponents/Life_Rozne.h"
#include "opponents/LotPtaka.h"
#include "opponents/Mina.h"
#include "opponents/MinaGetHit.h"
#include "opponents/PartKol.h"
#include "opponents/Rakieta.h"
#include "opponents/RobakBomb.h"
#include "opponents/RoboStrzeladlo.h"
#include "opponents/killerBullet.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/ParticleSystem.h"
#include "player/Dragon.h"
#include "player/Player.h"
#include "player/PlumMaska.h"
#include "services/Achivments.h"
#include "tests/support/LogCapture.h"
#include "world/Kiler.h"

namespace {

// Remembers when each copy of a template was handed out.
class Spawned : public eng::Component {
 public:
  // Static, so it is shared by copies of all templates and outlives a test; the fixture empties it
  // in SetUp. Entries are in spawn order, and a reused copy adds a new one each time.
  inline static std::vector<double> czasy;
  void OnSpawned() override { czasy.push_back(eng::Time::time()); }
};
REGISTER_COMPONENT(Spawned);

// gtest builds a new fixture for each test, and with it a new engine. The run summary and the
// recorded spawn times are static and would carry over, which is why SetUp clears both.
class Turrets : public ::testing::Test {
 protected:
  void SetUp() override {
    RunCounters::Register();
    eng::RunSummary::Clear();
    Spawned::czasy.clear();
    pm = eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    ach = eng::CreateGameObject("Achivments")->AddComponent<Achivments>();
    smok = eng::CreateGameObject("Smok");
    rig = smok->AddComponent<eng::Rigidbody2D>();
    rig->SetGravityScale(0);
    smok->AddComponent<Dragon>()->SetEnabled(false);  // it stays where it is put
    gracz = smok->AddComponent<Player>();
    pool = eng::Pools().Exists("P") ? eng::Pools().Get("P") : eng::Pools().Create("P");
  }
  // Steps whole frames until engine time reaches t, so a test may land slightly after it. The
  // small tolerance avoids an extra frame when summed frame times fall just short, and a time
  // already past runs nothing.
  void Do(double t) {
    while (eng::Time::time() + 1e-6 < t) engine.RunFrames(1);
  }
  // Gives access to the template's own component through out, so that values set there before
  // spawning reach the copies.
  template <class T>
  static eng::TemplateRef Template(const char* name, T** out = nullptr) {
    auto root = std::make_unique<eng::GameObject>(name);
    T* c = root->AddComponent<T>();
    // The recorder is added to each template except one that already is the recorder; a second one
    // would log every spawn twice.
    if constexpr (!std::is_same_v<T, Spawned>) root->AddComponent<Spawned>();
    if (out) *out = c;
    return eng::TemplateRef(
        std::make_shared<eng::Prefab>(std::string("Test/") + name, std::move(root)));
  }
  // Makes a collider that tests pass to OnTriggerEnter2D by hand. Layer, tag, mask and parent are
  // what the hazards tell body parts apart by, so each can be chosen separately.
  eng::Collider2D& Czesc(int layer, const char* tag, bool maska = true,
                         eng::Transform* parent = nullptr) {
    eng::GameObject* o = eng::CreateGameObject("Czesc", parent);
    o->SetLayer(layer);
    o->SetTag(tag);
    if (maska) o->AddComponent<PlumMaska>();
    return *o->AddComponent<eng::BoxCollider2D>();
  }
  float Zycie() const { return pm->LifeT; }
  float SmokX() const { return smok->transform().position().x; }
  // Screen edges at -half and half that stay put (the streamer itself is kept still).
  void Ekran(float half) {
    // Later calls in the same test only move the edges that the first call made.
    if (!SpamWorld::instance) {
      test_support::LogCapture cisza(eng::LogLevel::Error);
      auto* sw = eng::CreateGameObject("SpamWorld")->AddComponent<SpamWorld>();
      sw->SetEnabled(false);
      sw->KrawedzObrazuL = &eng::CreateGameObject("L")->transform();
      sw->KrawedzObrazuR = &eng::CreateGameObject("R")->transform();
    }
    SpamWorld::instance->KrawedzObrazuL->SetPosition({-half, 0, 0});
    SpamWorld::instance->KrawedzObrazuR->SetPosition({half, 0, 0});
  }

  // As a member it exists before SetUp runs, so objects can be created there at once. The raw
  // pointers below own nothing and are valid only while their objects live in this engine.
  eng::Engine engine;
  PlayerManager* pm = nullptr;
  Achivments* ach = nullptr;
  eng::GameObject* smok = nullptr;
  eng::Rigidbody2D* rig = nullptr;
  Player* gracz = nullptr;
  eng::SpawnPool* pool = nullptr;
};

// ---- the turret head and its arrows ----

class Heads : public Turrets {
 protected:
  AtakGlowa* Glowa() {
    eng::GameObject* g = eng::CreateGameObject("Glowa");
    auto* head = g->AddComponent<AtakGlowa>();
    // A template that only records its spawn stands in for the arrow, so that shots can be counted
    // and timed.
    head->PrefStrzla = Template<Spawned>("Strzala");
    for (int i = 0; i < 3; ++i)
      head->StrzalyLufa.push_back(&eng::CreateGameObject("Lufa", &g->transform())->transform());
    head->d0 = &eng::CreateGameObject("d0", &g->transform())->transform();
    engine.RunFrames(1);
    return head;
  }
};

TEST_F(Heads, AHeadFiresSixArrowsAfterItsDoorsOpenAndClosesThem105sAfterTheSixth) {
  AtakGlowa* head = Glowa();
  const double t0 = eng::Time::time();
  head->PlayAtak();
  // The sixth arrow leaves at 0.55 + 5 x 0.05 = 0.80 s and the closing starts 1.05 s later, at
  // 1.85 s. This stops 0.02 s short of that, when the door must still be open.
  Do(t0 + 0.55 + 0.25 + 1.05 - 0.02);
  ASSERT_EQ(Spawned::czasy.size(), 6u);
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(Spawned::czasy[i] - t0, 0.55 + 0.05 * i, 0.021) << "arrow " << i;
  EXPECT_NEAR(head->d0->localScale().y, 0, 1e-3) << "still open before the close";
  // The door takes 0.5 s to close, so 0.25 s into it the scale is half of the way from 0 to 1.
  Do(t0 + 0.8 + 1.05 + 0.25);
  EXPECT_NEAR(head->d0->localScale().y, 0.5f, 0.05) << "half way through the closing";
  Do(t0 + 0.8 + 1.05 + 0.52);
  EXPECT_NEAR(head->d0->localScale().y, 1, 1e-3);
}

TEST_F(Heads, ASecondAttackDoesNotWaitForTheFirst) {
  AtakGlowa* head = Glowa();
  const double t0 = eng::Time::time();
  head->PlayAtak();
  Do(t0 + 0.2);
  // The second attack starts while the first has not fired yet. Its last arrow is due at 0.2 + 0.8
  // = 1.0 s, so all 12 are out just after that only if both series run side by side.
  head->PlayAtak();
  Do(t0 + 0.2 + 0.8 + 0.01);
  EXPECT_EQ(Spawned::czasy.size(), 12u);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::TurretAttacks), 2);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Arrows), 12);
}

class Arrows : public Turrets {
 protected:
  eng::GameObject* Strzel(float obrot) {
    // The template is built on the first shot and kept, so later shots in a test are spawned from
    // the same prefab.
    if (szablon.empty()) {
      auto root = std::make_unique<eng::GameObject>("Strzala");
      auto* r = root->AddComponent<eng::Rigidbody2D>();
      r->SetGravityScale(0);
      root->AddComponent<Arrow>();
      auto stuck = std::make_unique<eng::GameObject>("Wbita");
      // The stuck arrow is a template of its own inside the arrow's; a hit leaves a copy of it on
      // the part that was struck.
      root->GetComponent<Arrow>()->ArrowAnim =
          eng::TemplateRef(std::make_shared<eng::Prefab>("Test/Wbita", std::move(stuck)));
      szablon = eng::TemplateRef(std::make_shared<eng::Prefab>("Test/Strzala", std::move(root)));
    }
    return pool->Spawn(szablon, {0, 0, 0}, eng::Quat::Euler(0, 0, obrot));
  }
  eng::TemplateRef szablon;
};

TEST_F(Arrows, AnArrowFromATurnedBarrelFliesRightAndTurnsToItsFlightNotItsLaunch) {
  eng::GameObject* a = Strzel(180);
  auto* r = a->GetComponent<eng::Rigidbody2D>();
  // The launch rotation of 180 does not turn the velocity, which points right at 20. The sprite is
  // then drawn at the flight angle plus 180, so a flight angle of 0 gives a rotation of 180.
  EXPECT_NEAR(r->velocity().x, 20, 1e-3);
  EXPECT_NEAR(r->velocity().y, 0, 1e-3);
  EXPECT_NEAR(a->transform().eulerAngles().z, 0, 1e-3) << "launch rotation reset";
  engine.RunFrames(3);
  EXPECT_NEAR(a->GetComponent<Arrow>()->angle, 0, 1e-3);
  // Adding 360 before the remainder brings an angle such as -180 to 180, so either way of writing
  // the same turn passes.
  EXPECT_NEAR(std::fmod(a->transform().eulerAngles().z + 360, 360), 180, 1e-2);
}

TEST_F(Arrows, AnArrowHurtsTheDragonAndFliesOnButNotThroughATrucksTrigger) {
  pm->LifeT = 3;
  eng::GameObject* a = Strzel(180);
  Arrow* arrow = a->GetComponent<Arrow>();
  // A truck's boarding trigger shares the dragon's second layer.
  eng::Collider2D& truck = Czesc(Layers::DragonSecond.number, "Car", false);
  eng::Collider2D& loose = Czesc(Layers::DragonSecond.number, "Untagged", false);
  arrow->OnTriggerEnter2D(truck);
  arrow->OnTriggerEnter2D(loose);
  EXPECT_FLOAT_EQ(Zycie(), 3);
  eng::Collider2D& body = Czesc(Layers::DragonBody.number, "D", true, &smok->transform());
  // Layer, tag and missing mask are the same as on the loose collider above. Only the dragon as
  // its parent sets it apart, and that is enough to make it count.
  eng::Collider2D& second =
      Czesc(Layers::DragonSecond.number, "Untagged", false, &smok->transform());
  arrow->OnTriggerEnter2D(body);
  arrow->OnTriggerEnter2D(second);
  // Two hits at 0.5 each bring the life from 3 to 2; the truck and the loose collider took
  // nothing.
  EXPECT_FLOAT_EQ(Zycie(), 2);
  EXPECT_TRUE(a->activeSelf()) << "the arrow flies on";
  EXPECT_EQ(body.transform().childCount(), 1) << "a stuck arrow per hit";
  EXPECT_EQ(second.transform().childCount(), 1);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::ArrowHits), 2);
  // The ground still takes it afterwards.
  arrow->OnTriggerEnter2D(Czesc(Layers::Ground.number, "Untagged", false));
  EXPECT_FALSE(a->activeSelf());
}

TEST_F(Arrows, TheKamikazeCountRisesOnceUntilTheTrackerClearsItsStop) {
  // One arrow takes 0.5, so the first hit already uses up the whole life. The two arrows after it
  // strike a dragon that is already dead and must not raise the count.
  pm->LifeT = 0.5f;
  eng::Collider2D& body = Czesc(Layers::DragonBody.number, "D", true, &smok->transform());
  for (int i = 0; i < 3; ++i) Strzel(0)->GetComponent<Arrow>()->OnTriggerEnter2D(body);
  EXPECT_EQ(ach->ZabityPrzezStrzale, 1);
  EXPECT_TRUE(ach->ZabityStrzalaB);
  ach->ZabityStrzalaBStop = false;
  Strzel(0)->GetComponent<Arrow>()->OnTriggerEnter2D(body);
  EXPECT_EQ(ach->ZabityPrzezStrzale, 2);
}

// ---- the robot gun ----

TEST_F(Turrets, ARobotGunFiresOnlyStrictlyInsideTheScreenAndNotDuringASeriesOrItsPause) {
  Ekran(10);
  // Both edges are exclusive: at exactly -10 or 10 the gun is off screen, at 9.99 it is on.
  EXPECT_FALSE(RoboStrzeladlo::NaEkranie(-10));
  EXPECT_FALSE(RoboStrzeladlo::NaEkranie(10));
  EXPECT_TRUE(RoboStrzeladlo::NaEkranie(9.99f));

  eng::GameObject* g = eng::CreateGameObject("Robot");
  // The gun stays inactive until its delay is set, so that its first series already uses it.
  g->SetActive(false);
  auto* robot = g->AddComponent<RoboStrzeladlo>();
  robot->TimeBeforeShot = 0.15f;
  g->SetActive(true);
  // A series: up to 0.5 s, 5 x 0.35 s, a 4 s pause; the next one at the first check after.
  Do(9.0);
  // One round takes at least 5 x 0.35 + 4 = 5.75 s. The second series starts a little after 6 s
  // and a third cannot start before 11.5 s, so 9 s holds exactly two.
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::RobotSeries), 2);
  g->transform().SetPosition({10, 0, 0});
  Do(20.0);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::RobotSeries), 2) << "on the edge: none";
}

TEST_F(Turrets, ARobotGunPlaysItsWholeGunForOneShotAndOneParticlePerShotOtherwise) {
  for (int shots : {1, 5}) {
    SCOPED_TRACE(shots);
    eng::GameObject* g = eng::CreateGameObject("Robot");
    g->SetActive(false);
    auto* robot = g->AddComponent<RoboStrzeladlo>();
    robot->IleStrzalowWseri = shots;
    eng::GameObject* gun = eng::CreateGameObject("Gun", &g->transform());
    auto* ps = gun->AddComponent<eng::ParticleSystem>();
    // With automatic play and emission both off, a playing system or a particle can only come from
    // the gun's shots.
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    robot->PartFire = gun->AddComponent<PartKol>();
    robot->PartFire->part = ps;
    Ekran(100);
    g->SetActive(true);
    // Waits 1.75 s for one shot and 2.55 s for five, long enough for the series to be over but
    // well inside the pause after it.
    Do(eng::Time::time() + 1.0 + 0.5 + 0.2 * shots + 0.05);
    if (shots == 1) {
      EXPECT_TRUE(ps->isPlaying());
    } else {
      EXPECT_FALSE(ps->isPlaying());
      EXPECT_EQ(ps->particleCount(), 5);
    }
    // Switched off so that this gun does not go on firing while the next case runs.
    g->SetActive(false);
  }
}

// ---- the homing rocket ----

class Rockets : public Turrets {
 protected:
  void SetUp() override {
    Turrets::SetUp();
    eng::GameObject* z = eng::CreateGameObject("Ziemia");
    z->SetLayer(Layers::Ground.number);
    // The box is 2 high and centred at -1, so its top lies at 0 and an object's y is its height
    // over the ground. It reaches from -500 to 500, which covers the dragon at 200.
    z->transform().SetPosition({0, -1, 0});
    z->AddComponent<eng::BoxCollider2D>()->SetSize({1000, 2});
    smok->transform().SetPosition({200, 0, 0});
  }
  // The ground mask is set while the rocket is inactive, so it is in place when the rocket is
  // first enabled.
  Rakieta* Rakieta_(float wys) {
    eng::GameObject* g = eng::CreateGameObject("Rakieta");
    g->SetActive(false);
    g->transform().SetPosition({0, wys, 0});
    auto* r = g->AddComponent<Rakieta>();  // no body: it is moved by hand
    r->MAskaZiemi = Layers::Ground | Layers::Ground2;
    g->SetActive(true);
    return r;
  }
  // Puts the rocket back at x = 0 before each frame, so its own flight does not add up, and then
  // lets one frame choose the target.
  void Na(Rakieta* r, float wys) {
    r->transform().SetPosition({0, wys, 0});
    engine.RunFrames(1);
  }
};

TEST_F(Rockets, ARocketPullsUpBelowFourUntilItOnceDidThenBelowSixWhileFuelLasts) {
  Rakieta* r = Rakieta_(5);
  Na(r, 5);
  // 4.2 is already below 6, but the wider limit does not apply until the rocket has once come
  // below 4, so it keeps its course.
  Na(r, 4.2f);
  EXPECT_FALSE(r->ZaBliskoZiemi);
  EXPECT_NEAR(r->CelPodrozy.x, SmokX(), 1e-3) << "straight at the dragon";
  // At 3.9 the near limit is crossed: the target moves 50 beyond the dragon and 50 up, and from
  // here on the limit is 6.
  Na(r, 3.9f);
  EXPECT_TRUE(r->ZaBliskoZiemi);
  EXPECT_NEAR(r->CelPodrozy.x, SmokX() + 50, 1e-3);
  EXPECT_NEAR(r->CelPodrozy.y, 50, 1e-2);
  Na(r, 10);
  EXPECT_NEAR(r->CelPodrozy.x, SmokX(), 1e-3) << "back on the dragon over open ground";
  Na(r, 5.5f);
  EXPECT_NEAR(r->CelPodrozy.x, SmokX() + 50, 1e-3) << "now within 6 is too near";
  // The first frame at 5.5 burns the little fuel that is left. At height 1 the rocket is then far
  // inside the limit and still heads for the dragon.
  r->IleMaPaliwa = 0.001f;
  Na(r, 5.5f);
  Na(r, 1);
  EXPECT_NEAR(r->CelPodrozy.x, SmokX(), 1e-3) << "no avoidance without fuel";
}

TEST_F(Rockets, AReusedRocketStartsFromItsLastHeadingAndOneWithoutADragonLeaves) {
  eng::GameObject* g = eng::CreateGameObject("Rakieta");
  g->SetActive(false);
  // The launch turn and the stored heading differ by 80 degrees, so the tolerance of 5 below
  // cannot confuse them.
  g->transform().SetRotation(eng::Quat::Euler(0, 0, 90));
  auto* r = g->AddComponent<Rakieta>();
  auto* body = g->AddComponent<eng::Rigidbody2D>();
  body->SetGravityScale(0);
  r->Rig = body;
  r->SmothAngle = 170;
  g->SetActive(true);
  engine.RunFrames(2);  // one physics step at least
  EXPECT_NEAR(body->rotation(), 170, 5) << "from the stored heading, not the launch's 90";

  smok->SetActive(false);
  // The object is switched off and the shared pointer cleared as well, so a new rocket finds no
  // dragon either way.
  Dragon::instance = nullptr;
  eng::GameObject* lone =
      pool->Spawn(Template<Rakieta>("Rakieta"), {0, 5, 0}, eng::Quat::identity());
  EXPECT_FALSE(pool->IsSpawned(lone) && lone->activeSelf());
}

// ---- the weaving bomb ----

TEST_F(Turrets, ABombWeavesFiveTimesBeforeItsFirstDriftThenOnceBetweenDriftsAndRestarts) {
  eng::GameObject* g = eng::CreateGameObject("Bomba");
  g->SetActive(false);
  auto* b = g->AddComponent<RobakBomb>();
  g->SetActive(true);
  std::string trasa;
  int last = -1;
  // Notes the phase only when it changes, so the string is the order of phases whatever their
  // length. The 1680 frames are enough to see three drifts begin.
  for (int i = 0; i < 60 * 28; ++i) {
    if (b->faza() != last) {
      last = b->faza();
      trasa += static_cast<char>('0' + last);
    }
    engine.RunFrames(1);
  }
  // Reads as the start 0, five weaves of 12, the first drift 3 and one more weave. Index 11 is
  // that first drift, where the next check begins.
  EXPECT_EQ(trasa.substr(0, 14), "01212121212312");
  EXPECT_EQ(trasa.substr(11, 7), "3123123") << "one weave per drift after the first";
  g->SetActive(false);
  g->SetActive(true);
  // Enabling again puts back both the phase and the five repeats; otherwise a bomb reused after a
  // drift would weave only once before the next.
  EXPECT_EQ(b->faza(), 0);
  EXPECT_EQ(b->Powtorzenia, 5);
}

// ---- the mine ----

TEST_F(Turrets, AMineFiresItsFanOnceAt035sKeepingMirroredBarrelsAndShrapnelGoesAt5s) {
  eng::GameObject* g = eng::CreateGameObject("Mina");
  auto* m = g->AddComponent<Mina>();
  m->Pocisk = Template<Spawned>("Odlamek");
  // The second barrel is mirrored by an x scale of -1. Its shrapnel must take that scale over,
  // which is checked on the second spawned piece.
  for (float sx : {1.0f, -1.0f}) {
    eng::Transform& l = eng::CreateGameObject("Lufa", &g->transform())->transform();
    l.SetLocalScale({sx, 1, 1});
    m->Lufy.push_back(&l);
  }
  engine.RunFrames(1);
  const double t0 = eng::Time::time();
  eng::Collider2D& head = Czesc(Layers::DragonBody.number, "H");
  m->OnTriggerEnter2D(head);
  Do(t0 + 0.2);
  m->OnTriggerEnter2D(head);  // during the blink: nothing new
  // Brackets the blast: nothing at 0.325 s, one piece per barrel by 0.37 s. The contact at 0.2 s
  // must neither restart the delay nor add a second fan.
  Do(t0 + 0.325);
  EXPECT_TRUE(Spawned::czasy.empty());
  Do(t0 + 0.37);
  ASSERT_EQ(Spawned::czasy.size(), 2u);
  EXPECT_NEAR(Spawned::czasy[0] - t0, 0.35, 0.02);
  std::vector<eng::GameObject*> out = pool->spawned();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_FLOAT_EQ(out[1]->transform().localScale().x, -1);
  // The 5 s count from the blast and not from the contact, so the pieces are still there at 5.25 s
  // and gone at 5.40 s.
  Do(t0 + 0.35 + 4.9);
  EXPECT_EQ(pool->spawned().size(), 2u);
  Do(t0 + 0.35 + 5.05);
  EXPECT_TRUE(pool->spawned().empty()) << "shrapnel despawned at 5 s";
  Do(t0 + 2);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::MinesFired), 1);
}

TEST_F(Turrets, ACarBlowsAMineUpOnceAndTheDragonDoesNot) {
  eng::GameObject* g = eng::CreateGameObject("Mina");
  auto* hit = g->AddComponent<MinaGetHit>();
  hit->DoWylaczenia = eng::CreateGameObject("Czesc", &g->transform());
  hit->OnTriggerEnter2D(Czesc(Layers::DragonBody.number, "H"));
  EXPECT_TRUE(g->activeSelf());
  hit->OnTriggerEnter2D(Czesc(Layers::Metal.number, "Untagged", false));
  EXPECT_FALSE(g->activeSelf());
  // Switching the mine on by hand does not make it ready for another blast, so the next contact
  // leaves the count at one.
  g->SetActive(true);
  hit->OnTriggerEnter2D(Czesc(Layers::Metal.number, "Untagged", false));
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::MinesBlown), 1);
}

// ---- the touch hazards ----

TEST_F(Turrets, AKilerHurtsByItsModeAndBoostingOnlySparesTheAnyPartMode) {
  // In head mode only the tag H is hurt, boosting or not. In the other mode either tag can be
  // hurt, but boosting spares the dragon.
  struct Case {
    bool glowa;
    const char* tag;
    bool boost, hurt;
  } cases[] = {
      {true, "D", false, false},
      {true, "H", true, true},  // head mode
      {false, "D", false, true},
      {false, "H", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.glowa ? " head mode" : " any part"));
    pm->LifeT = 3;
    pm->Boost = c.boost;
    // A new hazard for each case, since one that has just hit rests and would ignore the next
    // case.
    auto* k = eng::CreateGameObject("Kiler")->AddComponent<Kiler>();
    k->KolidujTylkoZGlowa = c.glowa;
    k->OnTriggerEnter2D(Czesc(Layers::DragonBody.number, c.tag));
    EXPECT_FLOAT_EQ(Zycie(), c.hurt ? 2.5f : 3);
  }
}

TEST_F(Turrets, AKilerThrowsTheDragonUpFromAtMostTenAndRestsAFifthOfASecond) {
  // An upward speed above 10 is cut to 10 before the throw is added: 25 gives 10 + 20 = 30. A
  // falling speed is not cut, so -15 + 20 = 5.
  EXPECT_EQ(Kiler::Wyrzut({8, 25}, 20), (eng::Vec2{4, 30}));
  EXPECT_EQ(Kiler::Wyrzut({8, -15}, 20), (eng::Vec2{4, 5}));
  EXPECT_EQ(KilerRogi::Wyrzut({10, 3}), (eng::Vec2{2, 23}));
  pm->LifeT = 3;
  eng::GameObject* g = eng::CreateGameObject("Kiler");
  auto* k = g->AddComponent<Kiler>();
  k->Kol = g->AddComponent<eng::BoxCollider2D>();
  k->Kol->SetIsTrigger(true);
  rig->SetVelocity({8, 25});
  eng::Collider2D& head = Czesc(Layers::DragonBody.number, "H");
  const double t0 = eng::Time::time();
  k->OnTriggerEnter2D(head);
  EXPECT_NEAR(rig->velocity().y, 30, 1e-3);
  EXPECT_NEAR(rig->velocity().x, 4, 1e-3);
  Do(t0 + 0.1);
  k->OnTriggerEnter2D(head);
  EXPECT_FLOAT_EQ(Zycie(), 2.5f) << "0.1 s later: resting";
  Do(t0 + 0.3);
  k->OnTriggerEnter2D(head);
  EXPECT_FLOAT_EQ(Zycie(), 2.0f) << "0.3 s later: armed again";
  // Comes straight after a hit and falls into the rest, so it costs nothing. Only the contact
  // after switching off and on takes the life from 2.0 to 1.5.
  k->OnTriggerEnter2D(head);
  g->SetActive(false);  // back to the pool while resting
  g->SetActive(true);
  k->OnTriggerEnter2D(head);
  EXPECT_FLOAT_EQ(Zycie(), 1.5f) << "comes back armed";
}

TEST_F(Turrets, GooTakesLifeOnlyFromTheHeadAndBodyAndStainsOnlyMaskedParts) {
  auto stain = [] {
    auto root = std::make_unique<eng::GameObject>("PlamaMaz");
    root->AddComponent<eng::MeshRenderer2D>();
    return eng::TemplateRef(std::make_shared<eng::Prefab>("Test/PlamaMaz", std::move(root)));
  };
  // The tag decides about life and the mask about the stain: an unmasked D is hurt but stays
  // unstained, while an untagged part is left alone even with a mask. Puddle and shot share the
  // table.
  struct Case {
    const char* tag;
    bool maska;
    float life;
    int stains;
  } cases[] = {{"H", true, 2.5f, 1}, {"D", false, 2.5f, 0}, {"Untagged", true, 3, 0}};
  for (bool bullet : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.tag) + (bullet ? " shot" : " puddle"));
      pm->LifeT = 3;
      eng::RunSummary::Clear();
      eng::Collider2D& part = Czesc(Layers::DragonBody.number, c.tag, c.maska);
      if (bullet) {
        auto* s = eng::CreateGameObject("Shot")->AddComponent<killerBullet>();
        s->PlamaMaz = stain();
        s->OnTriggerEnter2D(part);
      } else {
        auto* s = eng::CreateGameObject("Goo")->AddComponent<KilerGlut>();
        s->PlamaMaz = stain();
        s->OnTriggerEnter2D(part);
      }
      EXPECT_FLOAT_EQ(Zycie(), c.life);
      EXPECT_EQ(part.transform().childCount(), c.stains) << "no stain left where none fades";
    }
  }
  // The dragon that cannot be hurt keeps its life, but the shot still splashes and ends.
  pm->LifeT = 3;
  pm->Niesmierelnyy = true;
  eng::GameObject* g = eng::CreateGameObject("Shot");
  // No stain template is set on this shot, and the contact must still count as a hit and end it.
  g->AddComponent<killerBullet>()->OnTriggerEnter2D(Czesc(Layers::DragonBody.number, "D"));
  EXPECT_FLOAT_EQ(Zycie(), 3);
  EXPECT_FALSE(g->activeSelf());
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::HazardHits, "killerBullet"), 1);
}

TEST_F(Turrets, ADestructibleOfThreeDiesAtTheThirdLooseBodyOnceAndComesBackWhole) {
  Life_Rozne* r = nullptr;
  eng::TemplateRef t = Template<Life_Rozne>("Beczka", &r);
  // This writes to the template before the first spawn, so each copy starts with 3 lives.
  r->SetLife = 3;
  eng::GameObject* g = pool->Spawn(t, {}, eng::Quat::identity());
  Life_Rozne* b = g->GetComponent<Life_Rozne>();
  eng::Collider2D& luzne = Czesc(Layers::LooseBodies.number, "Untagged", false);
  b->OnTriggerEnter2D(luzne);
  b->OnTriggerEnter2D(luzne);
  EXPECT_TRUE(g->activeSelf());
  b->OnTriggerEnter2D(luzne);
  EXPECT_FALSE(g->activeSelf());
  // The object is already broken, so even a hit strong enough for a whole life must not count as a
  // second break.
  b->Dostal(3);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::RozneBroken), 1);
  // A copy from the pool may be the broken one used again, so its life has to be refilled on
  // spawning.
  g = pool->Spawn(t, {}, eng::Quat::identity());
  EXPECT_FLOAT_EQ(g->GetComponent<Life_Rozne>()->Life(), 3);
  g->GetComponent<Life_Rozne>()->Dostal(3);  // a shot of power 3
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::RozneBroken), 2);
}

TEST_F(Turrets, ADroneThatDippedAimsAboveTheGroundAheadAndReactsAtSixFromThen) {
  eng::GameObject* z = eng::CreateGameObject("Ziemia");
  z->SetLayer(Layers::Ground.number);
  z->transform().SetPosition({0, -1, 0});
  z->AddComponent<eng::BoxCollider2D>()->SetSize({1000, 2});
  smok->transform().SetPosition({200, 0, 0});
  eng::GameObject* g = eng::CreateGameObject("Dron");
  g->SetActive(false);
  auto* d = g->AddComponent<LotPtaka>();
  d->MAskaZiemi = Layers::Ground | Layers::Ground2;
  g->SetActive(true);
  // Sets the drone back to x = 0 at the given height and runs two frames for it to choose its
  // target.
  auto na = [&](float y) {
    g->transform().SetPosition({0, y, 0});
    engine.RunFrames(2);
  };
  na(4.5f);
  EXPECT_FALSE(d->ZaBliskoZiemi);
  // Below the first limit the target is 10 past the dragon and 7 above the ground, which lies at
  // 0. As 5.5 counts as too near further down, this dip also widens the limit for good.
  na(3.5f);
  EXPECT_TRUE(d->ZaBliskoZiemi);
  EXPECT_NEAR(d->CelPodrozy.x, SmokX() + 10, 0.5);
  EXPECT_NEAR(d->CelPodrozy.y, 7, 1e-2);
  na(20);
  EXPECT_NEAR(d->CelPodrozy.x, SmokX(), 0.5);
  na(5.5f);
  EXPECT_NEAR(d->CelPodrozy.x, SmokX() + 10, 0.5) << "within 6 now counts";

  smok->SetActive(false);
  Dragon::instance = nullptr;
  // Without a dragon the drone has no target and must be inactive as soon as the spawn returns.
  eng::GameObject* lone = pool->Spawn(Template<LotPtaka>("Dron"), {}, eng::Quat::identity());
  EXPECT_FALSE(lone->activeSelf());
}

}  // namespace
