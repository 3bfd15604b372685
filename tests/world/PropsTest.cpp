// Breakable props: who may break what and where, the pieces' throw, looks that stand up
// again, one explosion per TNT crate, the safe's limits and its single payment, the
// scrap mark's three cases, and the street content that must rest quietly when placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "core/MyScenClaas.h"
#include "core/RunCounters.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "director/SpamPoint.h"
#include "director/SpamWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/VectorSprite.h"
#include "platform/sdl/SdlOffscreen.h"
#include "player/Player.h"
#include "world/ItemDoRozw.h"
#include "world/ItemTriger.h"
#include "world/OnCollideRozwal.h"
#include "world/Rekwizyt.h"
#include "world/SejfBonus.h"
#include "world/Tnt.h"
#include "world/glass.h"

namespace {

// Tests here call a prop's trigger handler or breaking method directly instead of waiting for
// physics to report contact, then read the result from three places: the objects' active state,
// the "P" pool's list and the run counters. Tests mostly compare a counter with its value just
// before the act, because one test may break several things in a row.
class Props : public ::testing::Test {
 protected:
  void SetUp() override {
    // With a fixed seed the random parts, such as a piece's extra speed and whether a window drops
    // a safe, come out the same on repeated runs. The tests still check ranges, not the exact
    // rolls.
    eng::Random::Seed(5);
    RunCounters::Register();
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    sw = eng::CreateGameObject("SpamWorld")->AddComponent<SpamWorld>();
    // The name matters: placed points whose PoolName is "P" are counted in the segment test, which
    // also fetches this pool by that name to clear out racers.
    pool = eng::Pools().Create("P");
    engine.RunFrames(1);  // the streamer makes its screen-edge markers
  }
  eng::GameObject* Spawn(const std::string& path, eng::Vec3 at = {}) {
    return pool->Spawn(engine.resources().LoadPrefab(path), at, eng::Quat::identity());
  }
  // Something on `layer` touching a prop: a small box that the prop's trigger is told of.
  eng::Collider2D& Breaker(int layer, eng::Vec3 at = {-1, 0, 0}) {
    // A new object is made on each call and stays in the scene. Its default place, one unit left
    // of the origin, gives a prop standing at the origin a clear side to be hit from.
    eng::GameObject* g = eng::CreateGameObject("breaker");
    g->SetLayer(layer);
    g->transform().SetPosition(at);
    return *g->AddComponent<eng::BoxCollider2D>();
  }
  // Moves the right-hand screen-edge marker, which exists only once SetUp has run its frame. Both
  // tests that use it run no frame between moving the edge and breaking the prop, so the streamer
  // gets no turn to move it again.
  void EdgeAt(float x) { sw->KrawedzObrazuR->SetPosition({x, 0, 10}); }
  // Counts active objects of the pool whose name starts with `prefix`; rfind with position 0 can
  // match only at the start. A prefix rather than a full name lets variants count together, as
  // with "Butla" or "Lampion".
  int Spawned(const std::string& prefix) const {
    auto all = pool->spawned();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](eng::GameObject* g) {
      return g->activeSelf() && g->name().rfind(prefix, 0) == 0;
    }));
  }
  static int64_t Count(eng::WholeCount c) { return eng::RunSummary::Get(c); }

  // Being a member, the engine is built before SetUp creates its first object. The pointers below
  // own nothing.
  eng::Engine engine;
  Master* hub = nullptr;
  SpamWorld* sw = nullptr;
  eng::SpawnPool* pool = nullptr;
};

// The speed follows three rules: up to 10 it is 2v + r, from there up to sila it is sila + r, and
// above sila it is 1.5v + r. So 5 gives 10, 15 with r 9 gives 20 + 9 = 29, and 30 gives 45. At v
// 20, equal to sila, r 2 gives 22 and not 32. At v 10 the first two rules agree here, 20 + 3
// either way; the dragon test below tells them apart.
TEST(PieceSpeed, BothBoundsBelongToTheSlowerRule) {
  struct Case {
    float v, sila;
    int r;
    float speed;
  };
  // The last row has a sila of 8, below the fixed bound of 10: 12 is above both, so it gives 1.5 *
  // 12 = 18.
  for (Case c :
       {Case{5, 20, 0, 10}, Case{10, 20, 3, 23}, Case{10.5f, 20, -1, 19}, Case{15, 20, 9, 29},
        Case{20, 20, 2, 22}, Case{20.5f, 20, 0, 30.75f}, Case{30, 20, 0, 45}, Case{12, 8, 0, 18}}) {
    EXPECT_FLOAT_EQ(Rekwizyt::PredkoscKawalkow(c.v, c.sila, c.r), c.speed)
        << "v " << c.v << " SilaWyrzuty " << c.sila;
  }
}

TEST_F(Props, LooseBodiesAndDebrisBreakOnlyLeftOfTheScreenEdge) {
  struct Case {
    int layer;
    // Debris breaks a prop only with this set, and even then the prop must be left of the edge.
    bool przezOdlamki;
    float edgeX;  // the prop stands at x = 0
    bool breaks;
  };
  // An edge at 5 leaves the prop at 0 inside the view, one at -5 puts it beyond the right side.
  // The Metal row has the flag set and the prop in view, so the layer alone is what refuses.
  const Case cases[] = {
      {Layers::DragonBody.number, false, -5, true},  // the dragon breaks it anywhere
      {Layers::LooseBodies.number, false, 5, true}, {Layers::LooseBodies.number, false, -5, false},
      {Layers::Debris.number, false, 5, false},     {Layers::Debris.number, true, 5, true},
      {Layers::Debris.number, true, -5, false},     {Layers::Metal.number, true, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("layer " + std::to_string(c.layer) + " edge " + std::to_string(c.edgeX));
    eng::GameObject* g = Spawn("A_Pref/Rekwizyty/World0/Skrzynia");
    auto* prop = g->GetComponent<ItemDoRozw>();
    // Written for every row, true or false, so that no row depends on a value left on a crate by
    // the one before.
    prop->RozwPrzezOdlamki = c.przezOdlamki;
    EdgeAt(c.edgeX);
    const int64_t before = Count(RunCounters::Broken);
    prop->OnTriggerEnter2D(Breaker(c.layer));
    EXPECT_EQ(!g->activeSelf(), c.breaks);
    // The counter is checked along with the active state, so a crate that vanished without being
    // counted as broken, or was counted twice, fails too.
    EXPECT_EQ(Count(RunCounters::Broken) - before, c.breaks ? 1 : 0);
    pool->Despawn(g);
  }
}

// The crate at 10 is well left of the edge at 50, so the loose body may break it. The breaker
// stands at 8, which makes "away" point right. No dragon exists in this test, and the throw has
// the fixed size of 20 whatever the breaker's own speed.
TEST_F(Props, ALooseBodyThrowsTheCratesPiecesAwayFromItAtTwenty) {
  EdgeAt(50);
  eng::GameObject* g = Spawn("A_Pref/Rekwizyty/World0/Skrzynia", {10, 0, 0});
  g->GetComponent<ItemDoRozw>()->OnTriggerEnter2D(
      Breaker(Layers::LooseBodies.number, {8, 0.5f, 0}));
  int pieces = 0;
  for (eng::GameObject* p : pool->spawned()) {
    // The pool's list can hold more than the planks, so pieces are picked out by the start of
    // their name.
    if (p->name().rfind("Deska", 0) != 0) continue;
    ++pieces;
    eng::Vec2 v = p->GetComponent<eng::Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.magnitude(), 20, 1e-3f);
    EXPECT_GT(v.x, 0) << "away from the breaker on the left";
  }
  EXPECT_EQ(pieces, 4);
}

// The dragon throws the pieces along its own way; at exactly 10 and exactly the prop's
// throw the slower rule holds (r adds -1 to 9).
TEST_F(Props, TheDragonThrowsPiecesAlongItsWayAtTheSlowerRuleOnEitherBound) {
  eng::GameObject* smok = eng::CreateGameObject("Smok");
  auto* rig = smok->AddComponent<eng::Rigidbody2D>();
  rig->SetGravityScale(0);
  smok->AddComponent<Player>();
  // The expected speeds below come from the dragon's velocity, so the test stops here if the props
  // do not find a dragon.
  ASSERT_TRUE(Rekwizyt::JestSmok());
  // The bounds are the rule's result with r at its lowest and highest, -1 and 9. For 41, which is
  // above the throw of 40, that is 61.5 - 1 = 60.5 up to 61.5 + 9 = 70.5.
  struct Case {
    float v, lo, hi;
  };
  // With SilaWyrzuty 40: 10 gives 2v + r, not 40 + r; 40 gives 40 + r, not 1.5v + r.
  for (Case c : {Case{10, 19, 29}, Case{40, 39, 49}, Case{41, 60.5f, 70.5f}}) {
    SCOPED_TRACE(c.v);
    // Normalising (3, 4) gives (0.6, 0.8), so the scaled vector is exactly c.v long and the bounds
    // can be compared with it directly.
    rig->SetVelocity(eng::Vec2{3, 4}.normalized() * c.v);
    eng::GameObject* g = Spawn("A_Pref/Rekwizyty/World0/Skrzynia");
    auto* prop = g->GetComponent<ItemDoRozw>();
    // Raised to 40 so that the rules part at speed 10: 2v + r lies in 19 to 29 and 40 + r in 39 to
    // 49, and the two ranges do not meet. With a throw of 20 they would be the same.
    prop->SilaWyrzuty = 40;
    prop->OnTriggerEnter2D(Breaker(Layers::DragonBody.number));
    int pieces = 0;
    for (eng::GameObject* p : pool->spawned()) {
      if (p->name().rfind("Deska", 0) != 0 || !p->activeSelf()) continue;
      ++pieces;
      eng::Vec2 v = p->GetComponent<eng::Rigidbody2D>()->velocity();
      EXPECT_GE(v.magnitude(), c.lo - 1e-3f);
      EXPECT_LE(v.magnitude(), c.hi + 1e-3f);
      // This is the cross product with (3, 4), which is zero for a vector on the same line: a
      // piece thrown at (12, 16) gives 48 - 48. The tolerance is wider than for the length because
      // the components are multiplied up.
      EXPECT_NEAR(v.x * 4 - v.y * 3, 0, 1e-2f) << "along the dragon's way";
      pool->Despawn(p);
    }
    EXPECT_EQ(pieces, 4);
    pool->Despawn(g);
  }
}

TEST_F(Props, AShopFrontBrokenThenShownAgainStandsWholeAndBreaksAgain) {
  eng::GameObject* g = Spawn("A_Pref/Rekwizyty/Fasady/Sklep_W0_0");
  auto* prop = g->GetComponent<ItemDoRozw>();
  // Entry 0 is the whole look and entry 1 the broken one. The size is asserted first because both
  // are read by index straight after.
  ASSERT_EQ(prop->PrzedIPoRozw.size(), 2u);
  eng::GameObject* whole = prop->PrzedIPoRozw[0].get();
  eng::GameObject* broken = prop->PrzedIPoRozw[1].get();
  auto* kol = g->GetComponent<eng::Collider2D>();
  // The second round is the real proof of the reset: its opening checks see the front as it stands
  // after being switched off and on, and it must then break like a new one.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(whole->activeSelf());
    EXPECT_FALSE(broken->activeSelf());
    EXPECT_TRUE(kol->enabled());
    prop->OnTriggerEnter2D(Breaker(Layers::DragonBody.number));
    EXPECT_TRUE(prop->Rozwalony);
    EXPECT_TRUE(g->activeSelf()) << "a prop with two looks stays, broken";
    EXPECT_FALSE(whole->activeSelf());
    EXPECT_TRUE(broken->activeSelf());
    EXPECT_FALSE(kol->enabled());
    const int64_t broke = Count(RunCounters::Broken);
    // The direct call reaches the prop although its collider is off, so the prop itself has to
    // refuse the second break.
    prop->OnTriggerEnter2D(Breaker(Layers::DragonBody.number));
    EXPECT_EQ(Count(RunCounters::Broken), broke) << "a broken prop does not break again";
    g->SetActive(false);  // its building goes and is shown again
    g->SetActive(true);
    EXPECT_FALSE(prop->Rozwalony);
  }
}

TEST_F(Props, ATntCrateTouchedTwiceInOneStepExplodesOnce) {
  eng::GameObject* g = Spawn("A_Pref/Rekwizyty/World0/TntBalon");
  auto* tnt = g->GetComponent<Tnt>();
  // The flag is what lets a Ground contact set this crate off. Without it the second touch below
  // would be ignored anyway and would prove nothing about exploding once.
  ASSERT_TRUE(tnt->ZabijaMnieWszystko);
  const int64_t blasts = Count(RunCounters::Blasts);
  tnt->OnTriggerEnter2D(Breaker(Layers::DragonBody.number));
  // No frame runs between the two touches, as when physics reports two contacts in one step, so
  // the crate must remember at once that it has gone off.
  tnt->OnTriggerEnter2D(Breaker(Layers::Ground.number));
  EXPECT_EQ(Count(RunCounters::Blasts) - blasts, 1);
  EXPECT_FALSE(g->activeSelf());

  eng::GameObject* standing = Spawn("A_Pref/Rekwizyty/World0/Tnt");
  standing->GetComponent<Tnt>()->OnTriggerEnter2D(Breaker(Layers::Ground.number));
  EXPECT_TRUE(standing->activeSelf()) << "a standing crate ignores what it rests on";
}

// At distances 250 and 300 a safe may still drop with two paid, but not with three; at 350 one
// paid is the most. The clock must also have moved on by more than 3 since the last drop: 3 after
// 0 and 9 after 6 are refused, 6 after 0 is allowed.
TEST(SafeDrop, LimitsByDistanceAndTheRunClock) {
  struct Case {
    float dystans;
    int paid, clock;
    float lastDrop;
    bool drops;
  };
  for (Case c : {Case{250, 2, 30, 0, true}, Case{250, 3, 30, 0, false}, Case{300, 2, 30, 0, true},
                 Case{350, 1, 30, 0, true}, Case{350, 2, 30, 0, false}, Case{100, 0, 3, 0, false},
                 Case{100, 0, 6, 0, true}, Case{100, 0, 9, 6, false}}) {
    EXPECT_EQ(ItemTriger::SejfMozeSpasc(c.dystans, c.paid, c.clock, c.lastDrop), c.drops)
        << "Dystans " << c.dystans << " paid " << c.paid << " clock " << c.clock;
  }
}

// Windows broken one after another as the run clock moves on: about one in twelve drops
// a tumbling safe, never two within a clock step, and none once the run has its share.
TEST_F(Props, BrokenWindowsDropTumblingSafesWithinTheRunsShare) {
  auto* pm = eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
  eng::GameObject* okno = eng::CreateGameObject("Okno");
  okno->AddComponent<eng::BoxCollider2D>();
  auto* w = okno->AddComponent<ItemTriger>();
  w->Okno = true;
  // Starting at -100 makes the first drop pass the gap check below, since even at clock 6 the
  // difference is 106.
  int drops = 0, lastDrop = -100;
  for (int i = 0; i < 200 && pm->IleRazySejff <= 2; ++i) {
    // Integer division keeps the clock still for four windows: i 0 to 3 give 6, i 4 to 7 give 9,
    // and the last possible i, 199, gives 153.
    hub->MyTime = 6 + 3 * (i / 4);  // four windows per clock step
    // Breaking switches the window off, so the same one is put back up for the next try.
    okno->SetActive(true);
    const int before = Spawned("SejfBOnus");
    w->Rozwal({-1, 0, 0});
    if (Spawned("SejfBOnus") == before) continue;
    ++drops;
    // As the clock moves in steps of 3, more than 3 means at least 6: the step right after a drop
    // is barred as well.
    EXPECT_GT(hub->MyTime - lastDrop, 3) << "not two within one clock step";
    lastDrop = hub->MyTime;
    EXPECT_EQ(pm->TimeSejf, static_cast<float>(hub->MyTime));
    for (eng::GameObject* g : pool->spawned()) {
      if (g->name() != "SejfBOnus" || !g->activeSelf()) continue;
      eng::Vec2 v = g->GetComponent<eng::Rigidbody2D>()->velocity();
      EXPECT_GE(v.x, 30);
      EXPECT_LT(v.x, 50);
      EXPECT_FLOAT_EQ(v.y, 15);
      // The safe is paid at once instead of after its delay. That raises the paid count which ends
      // the loop, and takes the safe off the street before the next window is counted.
      g->GetComponent<SejfBonus>()->Nagroda();
    }
  }
  EXPECT_EQ(pm->IleRazySejff, 3) << "two paid safes still let a third drop at 0 distance";
  EXPECT_EQ(drops, 3);
  // Puts the last drop far enough back that the clock rule no longer stands in the way, which
  // leaves the run's share as the limit under test.
  hub->MyTime += 30;
  for (int i = 0; i < 60; ++i) {
    okno->SetActive(true);
    w->Rozwal({-1, 0, 0});
  }
  EXPECT_EQ(pm->IleRazySejff, 3) << "with three paid, none";
}

// Three ways to pay twice are tried in turn: calling for the reward twice, calling for it after
// the safe went back to the pool, and letting the safe's own delay run out after that. The counter
// is read once at the start, so the expected differences add up through the whole test.
TEST_F(Props, ASafePaysOnceAndNeverAfterItWasPutBack) {
  eng::GameObject* g = Spawn("P/SejfBOnus");
  auto* sejf = g->GetComponent<SejfBonus>();
  const int64_t safes = Count(RunCounters::Safes);
  sejf->Nagroda();
  sejf->Nagroda();
  EXPECT_EQ(Count(RunCounters::Safes) - safes, 1);
  EXPECT_FALSE(pool->IsSpawned(g));
  EXPECT_EQ(Spawned("MegaCoin"), 1);

  eng::GameObject* g2 = Spawn("P/SejfBOnus");
  auto* kol = g2->GetComponent<SejfBonus>()->Kol.get();
  ASSERT_NE(kol, nullptr);
  EXPECT_FALSE(kol->enabled()) << "it leaves the window without touching it";
  // A quarter of a second at 60 frames a second, by when the collider has to be on.
  engine.RunFrames(15);
  EXPECT_TRUE(kol->enabled());
  pool->Despawn(g2);
  g2->GetComponent<SejfBonus>()->Nagroda();
  // Six seconds outlast the five-second delay, so a payment still pending from the safe put back
  // would show up here.
  engine.RunFrames(6 * 60);
  EXPECT_EQ(Count(RunCounters::Safes) - safes, 1) << "a safe put back pays neither now nor later";

  Spawn("P/SejfBOnus");
  engine.RunFrames(4 * 60 + 50);  // 4.83 s
  EXPECT_EQ(Count(RunCounters::Safes) - safes, 1);
  // 290 + 20 frames make about 5.17 s, just past the delay, so the two checks close in on it from
  // both sides.
  engine.RunFrames(20);  // past 5 s
  EXPECT_EQ(Count(RunCounters::Safes) - safes, 2) << "an untouched safe pays after 5 s";
}

TEST_F(Props, AScrapMarkBitesWallsButNotWhatIsBroken) {
  // Makes a box one unit wide. The spots used below are 5 apart, so a mark at one does not reach
  // the wall at the next.
  auto wall = [&](eng::Vec2 at, int layer) {
    eng::GameObject* g = eng::CreateGameObject("wall");
    g->SetLayer(layer);
    g->transform().SetPosition({at.x, at.y, 0});
    g->AddComponent<eng::BoxCollider2D>()->SetSize({1, 1});
  };
  wall({0, 0}, Layers::Buildings.number);
  // It shares its place with the Buildings box above, so the mark at 0 finds a wall it could bite
  // and something broken too; the broken one wins and no decal is made.
  wall({0, 0}, Layers::Neutral.number);  // broken already
  wall({5, 0}, Layers::Buildings.number);
  wall({10, 0}, Layers::BricksPlain.number);
  engine.RunFrames(1);
  struct Case {
    float x;
    int decals;
  };
  for (Case c : {Case{0, 0}, Case{5, 1}, Case{10, 1}, Case{15, 0}}) {
    const int64_t before = Count(RunCounters::Decals);
    hub->SpamKasownik({c.x, 0, 0});
    EXPECT_EQ(Count(RunCounters::Decals) - before, c.decals) << "x " << c.x;
  }
  // All four marks appear, with or without a decal, including the one at 15 where there is no
  // wall.
  EXPECT_EQ(Spawned("Kasownik"), 4);
  engine.RunFrames(14);  // 0.23 s
  EXPECT_EQ(Spawned("Kasownik"), 0) << "every mark goes back after 0.2 s";
  EXPECT_EQ(Spawned("SVG_skrawek"), 2) << "the decals stay";
}

TEST_F(Props, APropPlacedInASegmentLeavesTheViewWhenItBreaks) {
  // The barrel is created directly and not taken from a pool, so there is no pool to put it back
  // into; breaking it has to switch it off instead.
  eng::GameObject* placed = eng::CreateGameObject("Beczka");
  auto* r = placed->AddComponent<OnCollideRozwal>();
  r->Rozwal();
  EXPECT_FALSE(placed->activeSelf());
}

// The fittings a building's generator adds to its front, as tools/building_fittings.py
// makes them for a town house.
TEST_F(Props, ABuildingsFittingsBreakAsTheirKindsDo) {
  eng::Json j;
  std::string error;
  // The path is relative, so the test has to run from the directory that holds "tests".
  ASSERT_TRUE(eng::ObjectBuilder::ReadJsonFile("tests/world/data/fittings_house.json", j, error))
      << error;
  eng::LoadContext ctx("fittings_house.json");
  auto built = eng::ObjectBuilder::Build(j["object"], ctx);
  ASSERT_TRUE(built);
  // Building can succeed while the context has noted errors, so both are checked.
  EXPECT_EQ(ctx.errors(), 0);
  eng::GameObject* house = eng::Instantiate(*built, {}, eng::Quat::identity(), nullptr);
  int panes = 0, windows = 0, shops = 0;
  for (auto* g : house->GetComponentsInChildren<glass>(true)) {
    ++panes;
    EXPECT_EQ(g->gameObject().layer(), Layers::BricksPlain.number);
    EXPECT_TRUE(g->GetComponent<eng::Collider2D>()->isTrigger());
  }
  for (auto* w : house->GetComponentsInChildren<ItemTriger>(true)) {
    ++windows;
    EXPECT_TRUE(w->Okno);
    EXPECT_TRUE(w->GetComponent<eng::Collider2D>()->isTrigger()) << "a window is a trigger";
  }
  for (auto* s : house->GetComponentsInChildren<ItemDoRozw>(true)) {
    ++shops;
    EXPECT_EQ(s->PrzedIPoRozw.size(), 2u);
  }
  EXPECT_GE(panes + windows, 4);
  EXPECT_GE(windows, 1);
  EXPECT_EQ(shops, 1);
  ItemTriger* w = house->GetComponentInChildren<ItemTriger>();
  w->OnTriggerEnter2D(Breaker(Layers::DragonBody.number));
  EXPECT_FALSE(w->gameObject().activeSelf());
}

// Placed streets hold still: no gas bottle or touchy TNT crate goes off, and nothing
// breaks, in the first second after a segment's points are switched on.
TEST_F(Props, EverySegmentsPropsRestQuietlyForASecondAfterPlacing) {
  auto info = engine.resources().Load<MyScenClaas>("Data/ScenyLeweli");
  ASSERT_TRUE(info);
  int props = 0, bottles = 0;
  for (const std::string& name : info->ListaScenName) {
    SCOPED_TRACE(name);
    eng::Scene* scene = engine.scenes().LoadScene(name, true);
    ASSERT_NE(scene, nullptr);
    eng::GameObject& root = *scene->roots()[0];
    eng::Transform* kontener = root.transform().Find("Kontener");
    ASSERT_TRUE(kontener);
    kontener->gameObject().SetActive(true);
    // Both counts are taken before the points are switched on, so something that goes off during
    // placing itself is caught too.
    const int64_t blasts = Count(RunCounters::Blasts), broken = Count(RunCounters::Broken);
    int lanterns = 0;
    for (auto* p : root.GetComponentsInChildren<SpamPoint>(true)) {
      p->Wlacz();
      if (p->PoolName == "P") ++props;
      if (p->NamePref.rfind("Lampion", 0) == 0) ++lanterns;
    }
    // 66 frames are 1.1 s, a little over the second that the test promises.
    engine.RunFrames(66);
    EXPECT_EQ(Count(RunCounters::Blasts), blasts);
    EXPECT_EQ(Count(RunCounters::Broken), broken);
    EXPECT_EQ(Spawned("Lampion"), lanterns) << "no lantern burst against a wall";
    bottles += Spawned("Butla");
    // Takes this segment's props away again. Left standing, its lanterns would be added to the
    // next segment's count.
    for (auto* p : root.GetComponentsInChildren<SpamPoint>(true)) p->Usun();
    // Every segment loads at the same place: a racer one brought must not stay for the next.
    for (eng::GameObject* o : eng::Pools().Get("P")->spawned()) {
      if (o->name().rfind("CarRun", 0) == 0) eng::Pools().Get("P")->Despawn(o);
    }
    engine.scenes().UnloadSceneAsync(name);
    // Gives the unloading a frame before the next segment is loaded into the same place.
    engine.RunFrames(1);
  }
  // Guards against a hollow pass: with an empty scene list or no points the checks in the loop
  // would have nothing to look at.
  EXPECT_GT(props, 500);
  EXPECT_GT(bottles, 20) << "bottles stood there a second without going off";
}

}  // namespace

namespace {

// Every street prop, piece, shop front and hub template loads whole with its art; with
// BURROW_SHOTS set they are drawn side by side into props.png for a look.
TEST_F(Props, EveryPropTemplateLoadsWithItsArt) {
  // These four lie outside the folders listed below. The folders are read at run time, so a
  // template added to one is tested without a change here.
  std::vector<std::string> paths = {"P/SVG_skrawek", "P/Kasownik", "P/SejfBOnus",
                                    "Prefabs/MegaCoin"};
  for (const char* dir :
       {"A_Pref/Rekwizyty/World0", "A_Pref/Rekwizyty/World1", "A_Pref/Rekwizyty/World2",
        "A_Pref/Rekwizyty/World3", "A_Pref/Rekwizyty/Kawalki", "A_Pref/Rekwizyty/Fasady"}) {
    for (const auto& f :
         std::filesystem::directory_iterator(engine.assetsDir() / "resources" / dir)) {
      paths.push_back(std::string(dir) + "/" + f.path().stem().string());
    }
  }
  EXPECT_GT(paths.size(), 50u);
  eng::GameObject* cam = eng::CreateGameObject("camera");
  cam->transform().SetPosition({12, 4, -10});
  auto* c = cam->AddComponent<eng::Camera>();
  c->orthographicSize = 7;
  c->backgroundColor = {0.75f, 0.88f, 0.97f, 1};
  float x = 0, y = 0;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    auto prefab = engine.resources().LoadPrefab(path);
    ASSERT_TRUE(prefab);
    eng::GameObject* g = eng::Instantiate(*prefab->root(), {x, y, 0}, eng::Quat::identity());
    for (auto* s : g->GetComponentsInChildren<eng::VectorSprite>(true)) {
      EXPECT_NE(s->artData(), nullptr) << s->art;
    }
    // A kinematic body does not fall, so the props keep their place in the grid for the frame that
    // is run before drawing.
    if (auto* rig = g->GetComponent<eng::Rigidbody2D>())
      rig->SetBodyType(eng::RigidbodyType2D::Kinematic);
    // Ten templates fit in a row: the tenth stands at 23.4, and the next step to 26 passes 24 and
    // starts a new row 3.2 higher.
    x += 2.6f;
    if (x > 24) {
      x = 0;
      y += 3.2f;
    }
  }
  // The picture is an extra. The checks on templates and art above run whether or not the variable
  // is set.
  if (const char* dir = std::getenv("BURROW_SHOTS")) {
    engine.RunFrames(1);
    eng::SdlOffscreen shot(1600, 900);
    shot.Render(eng::RenderQueue::Get().Build());
    shot.SavePng(std::string(dir) + "/props.png");
  }
}

}  // namespace
