// Ground enemies in a run: their death, removal, body, brains and guns.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/Layers.h"
#include "core/RunCounters.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "opponents/Animal.h"
#include "opponents/Behave_PoliceRun.h"
#include "opponents/Enemy.h"
#include "opponents/EnemyBehave.h"
#include "opponents/EnemyFire.h"
#include "opponents/EnemyLife.h"
#include "opponents/EnemyOnTrigger.h"
#include "opponents/KilerEnemy.h"
#include "opponents/PartKol.h"
#include "opponents/PociskGreen.h"
#include "opponents/ResetAnimImpr.h"
#include "opponents/SpamPociski.h"
#include "platform/anim/AnimLibrary.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Assets.h"
#include "platform/core/MethodTable.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "player/Dragon.h"
#include "player/Player.h"
#include "player/PlumMaska.h"
#include "tests/director/FlowFixture.h"

// Remembers the dead skin a spawned corpse found.
struct ZapisSkory : eng::Component {
  std::string skora;
  int spawny = 0;
  // The name is copied at the moment of spawning, because DethSkinName is one shared value that
  // the next death may replace. Without a Master the record is empty.
  void OnSpawned() override {
    skora = Master::instance ? Master::instance->DethSkinName : "";
    ++spawny;
  }
};
REGISTER_COMPONENT(ZapisSkory);

// A gun of its own, as a seated gunner's, on a figure whose "Fire" events it must not hear.
struct WlasnyStrzal : eng::Component {
  int strzaly = 0;
  void Fire() { ++strzaly; }
  // Puts Fire in the method table under the name "Fire", which is how a figure's event of that
  // name can reach it.
  static void Methods(eng::MethodTable& t) { t.Add("Fire", &WlasnyStrzal::Fire); }
};
REGISTER_COMPONENT(WlasnyStrzal);

namespace flow_test {
namespace {

// Dereferences the instance unchecked, so it is for use once the run's level manager exists.
LewelMenager& Levels() { return *LewelMenager::instance; }

class GroundEnemies : public MenuFlow {
 protected:
  // The base fixture goes first, since Flow() and the engine come from it. The dragon is made
  // after the run state has had two frames, and the templates last, ready for Wrog to put into its
  // enemy.
  void SetUp() override {
    MenuFlow::SetUp();
    stats = eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    Flow().SetMyState(State::Gra);
    engine.RunFrames(2);
    eng::CreateGameObject("Dragon")->AddComponent<Dragon>();
    // The pool may exist already, so it is created only when it is missing and then fetched by
    // name either way.
    if (!eng::Pools().Exists("P")) eng::Pools().Create("P");
    pool = eng::Pools().Get("P");
    trup = Szablon("Trup");
    czapka = Szablon("Czapka");
  }
  // A template with a rigid body and a skin recorder.
  std::shared_ptr<eng::Prefab> Szablon(const char* name) {
    // Gravity is off so that the velocity a death gives the body is not altered by falling. Corpse
    // and hat both carry the recorder, so tests tell them apart by name.
    auto root = std::make_unique<eng::GameObject>(name);
    root->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    root->AddComponent<ZapisSkory>();
    return std::make_shared<eng::Prefab>(std::string("Test/") + name, std::move(root));
  }
  // The enemy's template is built on the first call and kept for the rest of the test. Later calls
  // spawn from that same template, which lets the pool hand a returned enemy out again. The
  // default place is (3, 0, 0), where many tests also put the hit.
  EnemyLife* Wrog(eng::Vec3 at = {3, 0, 0}) {
    if (!wrog) {
      auto root = std::make_unique<eng::GameObject>("Zombie");
      EnemyLife* l = root->AddComponent<EnemyLife>();
      l->DethObject = trup;
      l->Czapka = czapka;
      wrog = std::make_shared<eng::Prefab>("Test/Zombie", std::move(root));
    }
    return pool->Spawn(wrog, at, eng::Quat::identity())->GetComponent<EnemyLife>();
  }
  // Matches by the name of the template's root, not by the template itself, and returns the first
  // match, or null when nothing of that name is out. With several corpses in play it does not say
  // whose death the returned one belongs to.
  eng::GameObject* Spawned(const std::shared_ptr<eng::Prefab>& t) {
    for (eng::GameObject* o : pool->spawned()) {
      if (o->name() == t->root()->name()) return o;
    }
    return nullptr;
  }
  PlayerManager* stats = nullptr;
  eng::SpawnPool* pool = nullptr;
  std::shared_ptr<eng::Prefab> trup, czapka;
  std::shared_ptr<eng::Prefab> wrog;
};

// Both calls come without a frame between them, and the amounts are 0 and -5, so a hit kills here
// whatever number it carries. The corpse and the brain belong to the first hit alone, while the
// mount is dealt with on both.
TEST_F(GroundEnemies, TwoHitsInOneStepLeaveOneCorpseHatAndBrainButKillTheMountTwice) {
  EnemyLife* life = Wrog();
  eng::GameObject* kon = eng::CreateGameObject("Kon");
  life->AnimalSkr = kon->AddComponent<Animal>();
  life->SkinName = "Police";
  // The counter is read beforehand and compared as a difference, so corpses counted earlier do not
  // matter.
  const int64_t corpses = eng::RunSummary::Get(RunCounters::Corpses);
  life->Dostal({3, 0, 0}, 0);
  EXPECT_FALSE(kon->activeSelf()) << "the ridden animal dies with its rider";
  // The mount is switched on again so that the second hit has something visible to switch off.
  kon->SetActive(true);
  life->Dostal({3, 0, 0}, -5);
  EXPECT_FALSE(kon->activeSelf()) << "a hit on a dead rider still kills its animal";
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Corpses) - corpses, 1);
  EXPECT_EQ(stats->MozgiCollected, 1);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Kills, "Zombie"), 1);
  ASSERT_NE(Spawned(trup), nullptr);
  EXPECT_EQ(Spawned(trup)->GetComponent<ZapisSkory>()->skora, "Police")
      << "the corpse reads the dead skin while it is spawned";
}

// Outside a run's hub (no Master) a death is only the removal: no corpse, hat or
// caption is spawned.
TEST(GroundEnemiesAlone, WithoutTheHubADeathOnlyRemovesTheEnemy) {
  // A bare engine replaces the menu fixture, so no hub is created. The assertion on
  // Master::instance further down guards that condition.
  eng::Engine engine;
  eng::SpawnPool* pool =
      eng::Pools().Exists("P") ? eng::Pools().Get("P") : eng::Pools().Create("P");
  auto szablon = [](const char* name) {
    auto root = std::make_unique<eng::GameObject>(name);
    root->AddComponent<eng::Rigidbody2D>();
    return std::make_shared<eng::Prefab>(std::string("Test/") + name, std::move(root));
  };
  auto root = std::make_unique<eng::GameObject>("Zombie");
  EnemyLife* l = root->AddComponent<EnemyLife>();
  l->DethObject = szablon("Trup");
  l->Czapka = szablon("Czapka");
  // Blood is asked for along with a corpse and a hat, so the enemy has all of them to leave out.
  l->Blood = true;
  auto wrog = std::make_shared<eng::Prefab>("Test/Zombie", std::move(root));
  ASSERT_FALSE(Master::instance);
  EnemyLife* life = pool->Spawn(wrog, {0, 0, 0}, eng::Quat::identity())->GetComponent<EnemyLife>();
  life->Dostal({0, 0, 0}, 1);
  // The enemy still counts as killed; only what the hub would add is absent. The empty spawned
  // list then shows two things at once: the enemy itself went back and nothing was spawned in its
  // place.
  EXPECT_TRUE(life->Zabity);
  EXPECT_FALSE(life->gameObject().activeSelf()) << "back in the pool";
  EXPECT_TRUE(pool->spawned().empty()) << "no corpse or hat without the hub";
}

TEST_F(GroundEnemies, EachCorpseWearsTheSkinOfItsOwnDeath) {
  EnemyLife* a = Wrog({0, 0, 0});
  EnemyLife* b = Wrog({5, 0, 0});
  a->SkinName = "Cowboy1";
  b->SkinName = "Mummy2";
  a->Dostal({0, 0, 0}, 1);
  b->Dostal({5, 0, 0}, 1);
  // A set is compared because the order of the spawned list does not matter here. The name filter
  // is needed since hats record a skin too.
  std::set<std::string> skory;
  for (eng::GameObject* o : pool->spawned()) {
    if (auto* z = o->GetComponent<ZapisSkory>(); z && o->name() == "Trup") skory.insert(z->skora);
  }
  EXPECT_EQ(skory, (std::set<std::string>{"Cowboy1", "Mummy2"}));
}

// The expected values depend on the direction from the hit to the enemy, not on the distance. A
// hit 10 to the left and one 6 to the right give corpse speeds of 10 + 10 = 20 and 10 - 10 = 0. A
// hit from straight below adds 4 to the corpse's 14 and 5 to the hat's 15. A hit on the enemy's
// own position has no direction and leaves the base values (10, 14) and (10, 15).
TEST_F(GroundEnemies, TheThrowGoesUpAndRightWhateverSideTheHitComesFrom) {
  struct Case {
    eng::Vec3 hit;
    eng::Vec2 corpse, hat;
  };
  const eng::Vec3 self{3, 2, 0};
  for (const Case& c : {Case{self, {10, 14}, {10, 15}}, Case{{-7, 2, 0}, {20, 14}, {20, 15}},
                        Case{{3, -4, 0}, {10, 18}, {10, 20}}, Case{{9, 2, 0}, {0, 14}, {0, 15}}}) {
    eng::Vec2 t = EnemyLife::LotTrupa(c.hit, self), h = EnemyLife::LotCzapki(c.hit, self);
    EXPECT_NEAR(t.x, c.corpse.x, 1e-4);
    EXPECT_NEAR(t.y, c.corpse.y, 1e-4);
    EXPECT_NEAR(h.x, c.hat.x, 1e-4);
    EXPECT_NEAR(h.y, c.hat.y, 1e-4);
  }
  EnemyLife* life = Wrog({3, 2, 0});
  // The second case of the table again, this time through a real death: the spawned corpse's body
  // must already carry (20, 14) when Dostal returns.
  life->Dostal({-7, 2, 0}, 1);
  eng::Vec2 v = Spawned(trup)->GetComponent<eng::Rigidbody2D>()->velocity();
  EXPECT_NEAR(v.x, 20, 1e-3);
  EXPECT_NEAR(v.y, 14, 1e-3);
}

TEST_F(GroundEnemies, HatsSpinFastClockwiseAndNotAlwaysTheSame) {
  std::set<int> spins;
  for (int i = 0; i < 8; ++i) {
    Wrog()->Dostal({3, 0, 0}, 1);
    for (eng::GameObject* o : pool->spawned()) {
      if (o->name() != "Czapka") continue;
      float w = o->GetComponent<eng::Rigidbody2D>()->angularVelocity();
      // The range is half open: -2400 is allowed and -1200 is not. Negative values turn clockwise.
      EXPECT_GE(w, -2400);
      EXPECT_LT(w, -1200);
      spins.insert(static_cast<int>(w));
      pool->Despawn(o);
    }
  }
  // Eight hats are drawn and their spins cut to whole numbers; four different values are enough,
  // so a chance repeat does not fail the test. Each hat goes back to the pool once it is read, so
  // the next round does not count it again.
  EXPECT_GT(spins.size(), 3u);
}

TEST_F(GroundEnemies, APlacedEnemyIsSwitchedOffAndLeavesPlayAndAPooledOneComesBackAlive) {
  eng::GameObject* o = eng::CreateGameObject("Placed");
  EnemyLife* placed = o->AddComponent<EnemyLife>();
  // Marks the enemy as one that did not come from a pool, so its removal has to switch it off
  // instead of handing it back. It is in the level's list of enemies in play from the time it is
  // added.
  placed->NieSpamowany = true;
  ASSERT_EQ(Levels().ZombiWGrzee.size(), 1u);
  placed->Dostal({0, 0, 0}, 1);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_TRUE(Levels().ZombiWGrzee.empty());
  // A second removal after the death must change nothing; the brain count at the end of the test
  // would show an extra kill.
  placed->Usun();  // out already: nothing

  EnemyLife* pooled = Wrog();
  pooled->Dostal({3, 0, 0}, 1);
  EXPECT_FALSE(pool->IsSpawned(&pooled->gameObject()));
  EnemyLife* again = Wrog();
  EXPECT_EQ(again, pooled) << "the pool hands the same enemy out again";
  // The reused enemy has to come back with its killed mark cleared, or its next death would be
  // taken for a second hit on a dead one and give no brain.
  EXPECT_FALSE(again->Zabity);
  again->Dostal({3, 0, 0}, 1);
  // One brain from the placed enemy and one from each of the two lives of the pooled one.
  EXPECT_EQ(stats->MozgiCollected, 3) << "each life dies once, with its brain";
}

TEST_F(GroundEnemies, AnEnemyLeavesPlayOnlyWhenMoreThanTenBehindTheLeftEdge) {
  // The first argument is the enemy's x and the second the edge's. Exactly 10 behind still counts
  // as in play; 10.01 behind does not.
  EXPECT_FALSE(EnemyLife::ZaEkranem(-10, 0));
  EXPECT_TRUE(EnemyLife::ZaEkranem(-10.01f, 0));
  // The streamer keeps its edge marker at the camera's left edge, which drifts a little.
  ASSERT_TRUE(SpamWorld::instance->KrawedzObrazuL);
  const float edge = SpamWorld::instance->KrawedzObrazuL->position().x;
  EnemyLife* stays = Wrog({edge - 9.9f, 0, 0});
  EnemyLife* goes = Wrog({edge - 10.1f, 0, 0});
  // A little over a second at 60 frames a second, long enough for the removal check to have come
  // round.
  engine.RunFrames(62);
  // The two enemies stand 0.1 to either side of the limit, so the edge may drift by less than that
  // before the result means nothing. This check keeps the drift within 0.05.
  ASSERT_NEAR(SpamWorld::instance->KrawedzObrazuL->position().x, edge, 0.05f);
  EXPECT_TRUE(stays->gameObject().activeSelf());
  EXPECT_FALSE(goes->gameObject().activeSelf());
  EXPECT_EQ(stats->MozgiCollected, 0) << "a cull is no kill";
}

// ---- the body ----

class Body : public GroundEnemies {
 protected:
  // A body that moves, or with `staly` one that only steers.
  Enemy* Cialo(bool staly = false) {
    eng::GameObject* o = eng::CreateGameObject("Cialo");
    o->transform().SetPosition(kDaleko);  // away from the town's own ground
    // Without a rigid body there is nothing for a speed to act on, so a steering body stays where
    // the test puts it. With one, gravity is off so that it does not fall past the ground boxes.
    if (!staly) o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    Enemy* e = o->AddComponent<Enemy>();
    eng::GameObject* anim = eng::CreateGameObject("Anim");
    // The animator sits on a child, and facing turns that child. The tests therefore read the
    // facing angle from Anim and the body's own transform is left out of it.
    anim->transform().SetParent(&o->transform());
    e->Anim = anim->AddComponent<eng::Animator>();
    e->Anim->SetController(eng::AnimLibrary::Get().Controller("Enemy"));
    // The same layer that Ziemia gives its boxes; the ground probes look nowhere else.
    e->PodlozeMAska = eng::LayerMask(1u << 13);
    return e;
  }
  static constexpr eng::Vec3 kDaleko{5000, 5000, 0};
  // Ground at `at` from the body's place.
  void Ziemia(eng::Vec3 at, float angle, float w = 0.15f) {
    eng::GameObject* g = eng::CreateGameObject("Ziemia");
    g->SetLayer(13);
    // The offset counts from kDaleko and not from where the body is now, so a test that moves its
    // body by 40 has to move the ground as well.
    g->transform().SetPosition(kDaleko + at);
    g->transform().SetEulerAngles({0, 0, angle});
    g->AddComponent<eng::BoxCollider2D>()->SetSize({w, 0.1f});
  }
};

TEST_F(Body, SpeedSetsFacingAndTheRunAndWalkFlags) {
  Enemy* e = Cialo();
  // Facing right to begin with, so the first case at -3 has a turn to make. The cases depend on
  // their order: speed 0 keeps the facing of the case before it, here -1.
  e->SetKierunek(1);
  struct Case {
    float speed;
    int facing;
    bool run, walk;
  };
  // Walking covers speeds above 0 up to and including 1, while 1.01 already runs. The backward
  // speed of -3 sets the run flag too, and 0 clears both.
  for (const Case& c :
       {Case{-3, -1, true, false}, Case{0, -1, false, false}, Case{0.5f, 1, false, true},
        Case{1, 1, false, true}, Case{1.01f, 1, true, false}}) {
    e->SetSpeedValue(c.speed);
    EXPECT_EQ(e->Kierunek(), c.facing) << c.speed;
    EXPECT_EQ(e->Anim->GetBool("Run"), c.run) << c.speed;
    EXPECT_EQ(e->Anim->GetBool("Walk"), c.walk) << c.speed;
  }
  // The last case left the figure facing right, which is a turn of 180 about y.
  EXPECT_NEAR(e->Anim->transform().localEulerAngles().y, 180, 1e-3);
  e->SetKierunek(0);
  EXPECT_NEAR(e->Anim->transform().localEulerAngles().y, 180, 1e-3) << "0 turns nothing";
}

TEST_F(Body, TheTiltTakesTheShortWayRound) {
  Enemy* e = Cialo();
  Ziemia({0, -1, 0}, 10, 2);  // the probe finds a slope of 10
  e->ObracajDoZiemi = true;
  // From 350 to 10 the short way is 20 upwards, ending near 370, which Repeat folds back to 10.
  // The long way would be 340 downwards. The folded angle alone cannot tell the two apart, so the
  // raw value is also checked to be above 350.
  e->AngleSmoth = 350;
  e->Angle = 10;
  engine.RunFrames(60);
  float a = eng::mathf::Repeat(e->AngleSmoth, 360);
  EXPECT_NEAR(eng::mathf::DeltaAngle(a, 10), 0, 0.5f) << e->AngleSmoth;
  EXPECT_GT(e->AngleSmoth, 350) << "through 0, not back through 180";
}

TEST_F(Body, TheSlopeIsFlatUnlessBothRaysFindGround) {
  Enemy* e = Cialo();
  Ziemia({0, -1, 0}, 45, 2);
  engine.RunFrames(1);
  e->GroundCheck();
  EXPECT_NEAR(e->Angle, 45, 0.5f);
  e->transform().SetPosition(kDaleko + eng::Vec3{40, 0, 0});
  // The box is 0.1 wide and spans 39.85 to 39.95, just left of the body at 40, so the right ray
  // finds nothing.
  Ziemia({39.9f, -1, 0}, 0, 0.1f);  // ground under the left ray only
  engine.RunFrames(1);
  e->GroundCheck();
  // The first check left the angle near 45. An exact 0 shows that a failed probe resets it and
  // does not keep the last slope.
  EXPECT_EQ(e->Angle, 0);
  // The distance is the full length between the two positions, with height counted, not the gap
  // along x.
  EXPECT_FLOAT_EQ(
      e->DystOdPlayera(),
      (e->transform().position() - Dragon::instance->transform().position()).magnitude());
}

TEST_F(Body, WithoutAnActiveDragonEveryDistanceIsFarTooFar) {
  Enemy* e = Cialo();
  // The instance is still there, only switched off, so the distance must depend on the dragon
  // being active and not just on the pointer.
  Dragon::instance->gameObject().SetActive(false);
  EXPECT_EQ(e->DystOdPlayera(), Enemy::kBrakGracza);
}

// ---- the corpse ----

TEST_F(GroundEnemies, ACorpseLandsOnlyAfterItsArmingAndAgainOnlyAboveNine) {
  auto root = std::make_unique<eng::GameObject>("Trup");
  root->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
  root->AddComponent<eng::BoxCollider2D>();
  ResetAnimImpr* r = root->AddComponent<ResetAnimImpr>();
  r->AnimDeth = {"Deth1"};
  auto t = std::make_shared<eng::Prefab>("Test/Trup", std::move(root));
  eng::GameObject* o = pool->Spawn(t, {0, 50, 0}, eng::Quat::identity());
  ResetAnimImpr* c = o->GetComponent<ResetAnimImpr>();
  eng::GameObject* g = eng::CreateGameObject("Ziemia");
  g->SetLayer(13);
  eng::Collider2D* ground = g->AddComponent<eng::BoxCollider2D>();
  // Hands the corpse a collision made by hand with the given vertical speed, so no real fall is
  // needed and the speed is exact.
  auto hit = [&](float speed) {
    eng::Collision2D col(o->GetComponent<eng::BoxCollider2D>(), ground, {}, {0, speed});
    c->OnCollisionEnter2D(col);
  };
  // 20 frames are 0.33 s, still inside the arming time; the 15 after the first hit bring it to
  // 0.58 s, past the half second.
  engine.RunFrames(20);
  hit(20);
  EXPECT_EQ(c->ileRazy, 0) << "within half a second of its first spawn";
  engine.RunFrames(15);
  ASSERT_TRUE(c->gotowy);
  // The first hit after arming counts even at a speed of 3. The hits at 9 and 9.5 together then
  // take the count from 1 to 3.
  hit(3);
  EXPECT_EQ(c->ileRazy, 1);
  hit(9);
  hit(9.5f);
  EXPECT_EQ(c->ileRazy, 3);
}

// ---- behaviour ----

class Gunman : public Body {
 protected:
  template <class B>
  B* Strzelec(float x, bool staly = false) {
    Enemy* e = Cialo(staly);
    // Replaces the far place that Cialo chose. At the dragon's own height the distance between the
    // two is just the gap along x, which lets tests set it through x.
    e->transform().SetPosition({x, Dragon::instance->transform().position().y, 0});
    B* b = e->gameObject().template AddComponent<B>();
    b->EnemySkr = e;
    return b;
  }
};

TEST_F(Gunman, AttacksOnlyCloserThanItsDistanceAndTheLaterStateOfATickWins) {
  const float dx = Dragon::instance->transform().position().x;
  // The default attack distance is 20: a gunman exactly 20 away stays idle, and one at 19.99 has
  // left Idle within three frames.
  EnemyBehave* at = Strzelec<EnemyBehave>(dx + 20);
  EnemyBehave* in = Strzelec<EnemyBehave>(dx + 19.99f);
  engine.RunFrames(3);
  EXPECT_EQ(at->MyState(), EnemyBehave::State::Idle);
  EXPECT_NE(in->MyState(), EnemyBehave::State::Idle);
  // A fresh enable whose stored state is Idle starts the Idle sequence again.
  at->stan.MyStateT = static_cast<int>(EnemyBehave::State::Idle);
  // Turned right first, so that facing left afterwards can only come from Idle's entry being run
  // again.
  at->EnemySkr->SetKierunek(1);
  at->gameObject().SetActive(false);
  at->gameObject().SetActive(true);
  engine.RunFrames(2);
  EXPECT_EQ(at->EnemySkr->Kierunek(), -1) << "Idle ran its entry: it faces left again";
  // Two states set in one tick: the second holds and the first sequence ends.
  at->SetMyState(EnemyBehave::State::Jump);
  at->SetMyState(EnemyBehave::State::Idle);
  // 80 frames give a Jump sequence that had not been ended time to show itself by changing the
  // state.
  engine.RunFrames(80);
  EXPECT_EQ(at->MyState(), EnemyBehave::State::Idle);
}

TEST_F(Gunman, TheFirstShotOnTheRunComesBetweenTicks131And170) {
  // The tick of the shot varies from one run to the next, so three gunmen are tried against the
  // same range.
  for (int i = 0; i < 3; ++i) {  // three draws, while the run is still on
    // On screen with nothing to hop over: it only runs.
    const eng::Vec3 mid = eng::Camera::main()->ViewportToWorldPoint({0.5f, 0.5f, 10});
    EnemyBehave* b = Strzelec<EnemyBehave>(mid.x, true);
    b->transform().SetPosition({mid.x, mid.y, 0});
    b->DystWhenRun = 0;
    b->LayerKolide = eng::LayerMask(1u << 5);  // a layer nothing is on
    engine.RunFrames(2);                       // the start-up has set Idle
    b->SetMyState(EnemyBehave::State::Run);
    // Ticks are game time (slow motion stretches them): the count of the run's ticks
    // returns to 0 at the shot.
    int tick = 0;
    // The first part of the condition waits for the count to start, and the second ends the loop
    // when it is back at 0. Tick holds the last count seen plus one: if 130 is seen and then 0,
    // the shot came at 131. The limit of 1000 frames stops the loop if no shot comes.
    for (int f = 0; f < 1000 && (tick == 0 || b->JakDlugoBiegne > 0); ++f) {
      if (b->JakDlugoBiegne > 0) tick = b->JakDlugoBiegne + 1;
      // Kept in the middle of the moving view, so that it never gets ahead of it.
      const eng::Vec3 m = eng::Camera::main()->ViewportToWorldPoint({0.5f, 0.5f, 10});
      b->transform().SetPosition({m.x, m.y, 0});
      engine.RunFrames(1);
    }
    EXPECT_EQ(b->MyState(), EnemyBehave::State::Run);
    EXPECT_GE(tick, 131);
    EXPECT_LE(tick, 170);
    b->gameObject().SetActive(false);
  }
}

TEST_F(Gunman, ThePoliceShowTheBadgeAtHalfASecondAndFireOnlyAfterASecond) {
  const float dx = Dragon::instance->transform().position().x;
  Behave_PoliceRun* p = Strzelec<Behave_PoliceRun>(dx + 5);
  engine.RunFrames(2);
  ASSERT_EQ(p->MyState(), EnemyBehave::State::Fire);
  eng::SpawnPool* gui = eng::Pools().Get("GUI");
  // Counts the badges now out of the interface pool by name; each comparison adds 1 or 0.
  auto badges = [&] {
    int n = 0;
    for (eng::GameObject* o : gui->spawned()) n += o->name() == "Wykrzyknik";
    return n;
  };
  engine.RunFrames(28);  // 0.47 s
  EXPECT_EQ(badges(), 0);
  // Three more frames make 31, or 0.52 s, so the badge must appear between 0.47 and 0.52 s, and
  // only one of it. The state is still Fire afterwards, as the wait is part of the attack.
  engine.RunFrames(3);
  EXPECT_EQ(badges(), 1);
  EXPECT_EQ(p->MyState(), EnemyBehave::State::Fire);
}

// The run's speed comes from the dragon's at the start of the run: faster than 4 it is
// matched and a little more, slower it is 4, and far ahead of a slow dragon (or with no
// dragon at all) the gunman runs back left at 3.
TEST_F(Gunman, TheRunSpeedFollowsTheDragonAndIsBackwardsWithoutOne) {
  eng::Rigidbody2D* rig = Dragon::instance->gameObject().AddComponent<eng::Rigidbody2D>();
  rig->SetGravityScale(0);
  const eng::Vec3 d = Dragon::instance->transform().position();
  struct Case {
    float vel, ahead;
    bool dragon;
    float speed;
  };
  // A dragon at 10 gives 10 + 1 = 11, and one at 3 gives the floor of 4. The same slow dragon 60
  // behind gives -3, and so does a switched-off one, although its body still has a speed of 10.
  for (const Case& c : {Case{10, 40, true, 11}, Case{3, 40, true, 4}, Case{3, 60, true, -3},
                        Case{10, 40, false, -3}}) {
    // The last case switches the dragon off, so each case starts by making sure it is on while the
    // gunman is set up.
    Dragon::instance->gameObject().SetActive(true);
    EnemyBehave* b = Strzelec<EnemyBehave>(d.x + c.ahead, true);
    b->LayerKolide = eng::LayerMask(1u << 5);  // a layer nothing is on
    engine.RunFrames(2);
    // Set after the start-up frames and right before the run, because the run takes the dragon's
    // speed once, as it begins.
    rig->SetVelocity({c.vel, 0});
    Dragon::instance->gameObject().SetActive(c.dragon);
    // No frame passes before the checks, so entering the state has to work out the speed at once
    // and not on a later tick.
    b->SetMyState(EnemyBehave::State::Run);
    EXPECT_EQ(b->PlayerVel, c.dragon ? c.vel : 0) << c.vel << " at " << c.ahead;
    EXPECT_FLOAT_EQ(b->EnemySkr->SpeedValue(), c.speed) << c.vel << " at " << c.ahead;
    b->gameObject().SetActive(false);
  }
}

// Real figures: the police runner's first shot comes from its fire animation after a
// second of waiting and aiming; the gunman's comes at once.
TEST_F(Gunman, ThePoliceShootOnlyAfterASecondAndTheGunmanAtOnce) {
  const eng::Vec3 d = Dragon::instance->transform().position();
  auto strzelec = [&](const char* path) {
    eng::GameObject* o = pool->Spawn(engine.resources().LoadPrefab(path), d + eng::Vec3{5, 0, 0},
                                     eng::Quat::identity());
    // Without gravity the figure stays at the dragon's height, 5 ahead of it, well within attack
    // distance.
    o->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    return o;
  };
  auto strzaly = [] { return eng::RunSummary::Get(RunCounters::EnemyShots); };
  eng::GameObject* police = strzelec("A_Pref/Zombie/World0/EPolice_Police");
  engine.RunFrames(2);
  ASSERT_EQ(police->GetComponent<Behave_PoliceRun>()->MyState(), EnemyBehave::State::Fire);
  const int64_t przed = strzaly();
  engine.RunFrames(58);  // 0.97 s into the attack
  EXPECT_EQ(strzaly(), przed) << "a shot before the second was up";
  // 58 and 18 frames make 76, or 1.27 s. The first shot must therefore fall between 0.97 and 1.27
  // s into the attack.
  engine.RunFrames(18);
  EXPECT_GT(strzaly(), przed) << "no shot by 1.27 s";
  // Switched off so that its next shots are not taken for the gunman's, since both add to the same
  // counter.
  police->SetActive(false);

  eng::GameObject* cowboy = strzelec("A_Pref/Zombie/World1/EnZo_Cow1");
  engine.RunFrames(2);
  ASSERT_EQ(cowboy->GetComponent<EnemyBehave>()->MyState(), EnemyBehave::State::Fire);
  const int64_t zaraz = strzaly();
  engine.RunFrames(12);
  EXPECT_GT(strzaly(), zaraz) << "the gunman fires within 0.2 s";
}

// ---- guns ----

class Guns : public GroundEnemies {
 protected:
  void SetUp() override {
    GroundEnemies::SetUp();
    // A complete dragon from its template, next to the bare one of the base fixture, gives the gun
    // a real target. The gun has no particle system; these tests call its hit method directly.
    smok = eng::Instantiate(*engine.resources().LoadPrefab("Dragons/SmokCzerwony"), {0, 20, 0},
                            eng::Quat::identity());
    smok->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    gun = eng::CreateGameObject("Gun")->AddComponent<PartKol>();
  }
  eng::GameObject* smok = nullptr;
  PartKol* gun = nullptr;
};

TEST_F(Guns, BulletsOnAnImmortalDragonSparkButTakeNoLifeAndEachParticleCounts) {
  stats->LifeT = 3;
  gun->Trafienie(*smok, {0, 20, 0});
  gun->Trafienie(*smok, {0, 20, 0});
  // One bullet costs half a life, so 3 goes to 2. Two hits at the same place without a frame
  // between them are not merged into one.
  EXPECT_FLOAT_EQ(stats->LifeT, 2) << "two particles, two hits";
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::DragonHits, "bullet"), 2);
  stats->Niesmierelnyy = true;
  gun->Trafienie(*smok, {0, 20, 0});
  EXPECT_FLOAT_EQ(stats->LifeT, 2);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::DragonHits, "bullet"), 3) << "the hit still lands";
}

TEST_F(Guns, GooStainsOnlyTheHeadAndBodyAndOnlyWhereAMaskFadesIt) {
  gun->JestemFluidem = true;
  gun->Plama = engine.resources().LoadPrefab("A_Pref/Bronie/Plama");
  stats->LifeT = 3;
  eng::GameObject* ogon = eng::CreateGameObject("Ogon");
  // The dragon's layer alone is not enough for goo: the untagged part loses no life, and the tag
  // "D" is what makes the next hit count.
  ogon->SetLayer(19);
  gun->Trafienie(*ogon, {0, 20, 0});
  EXPECT_FLOAT_EQ(stats->LifeT, 3) << "neither head nor body";
  ogon->SetTag("D");
  gun->Trafienie(*ogon, {0, 20, 0});
  EXPECT_FLOAT_EQ(stats->LifeT, 2.5f);
  // The damage does not depend on the mask, only the stain does. With a PlumMaska added, the next
  // hit hangs one stain on the part as a child.
  EXPECT_TRUE(ogon->transform().childCount() == 0) << "no mask, no stain";
  ogon->AddComponent<PlumMaska>();
  gun->Trafienie(*ogon, {0, 20, 0});
  EXPECT_EQ(ogon->transform().childCount(), 1);
}

TEST_F(Guns, AGooBlobBreaksABrickAndFliesOn) {
  auto blob = engine.resources().LoadPrefab("A_Pref/Bronie/GlutPocisk");
  eng::GameObject* b = pool->Spawn(blob, {0, 0, 0}, eng::Quat::identity());
  PociskGreen* g = b->GetComponent<PociskGreen>();
  eng::GameObject* cegla = eng::CreateGameObject("Cegla");
  cegla->SetLayer(10);
  eng::Collider2D* c = cegla->AddComponent<eng::BoxCollider2D>();
  // The relative velocity is zero, so the brick breaks by its layer and not by the force of the
  // blow.
  eng::Collision2D col(b->GetComponent<eng::Collider2D>(), c, {}, {0, 0});
  g->OnCollisionEnter2D(col);
  EXPECT_FALSE(cegla->activeSelf());
  EXPECT_TRUE(g->DoWYl->activeSelf());
  // The blob is moving to the right at 40 after the hit, so breaking the brick has not used up its
  // speed.
  EXPECT_NEAR(g->Rig->velocity().x, 40, 1e-3);
}

TEST_F(Guns, AGunWithoutProjectileKeepsItsRocketAndALauncherWithoutGroundHoldsFire) {
  EnemyFire* f = eng::CreateGameObject("Dzialo")->AddComponent<EnemyFire>();
  eng::GameObject* rakieta = eng::CreateGameObject("Rakieta");
  f->RakietaDoWylObj = rakieta;
  f->Lufa = &f->transform();
  // No projectile has been set, so there is nothing to fire, and the rocket shown on the gun must
  // not vanish as if it had been launched.
  f->Fire();
  EXPECT_TRUE(rakieta->activeSelf());

  eng::GameObject* edge = eng::CreateGameObject("KrawedzR");
  // A marker far off at x = 500, where there is no ground on layer 13 to stand on. The salvo has
  // to report false and must not have moved the launcher there beforehand.
  edge->transform().SetPosition({500, 0, 10});
  SpamWorld::instance->KrawedzObrazuR = &edge->transform();
  SpamPociski* s = eng::CreateGameObject("Wyrzutnia")->AddComponent<SpamPociski>();
  s->Ground = eng::LayerMask(1u << 13);
  s->transform().SetPosition({7, 7, 0});
  EXPECT_FALSE(s->Salwa());
  EXPECT_FLOAT_EQ(s->transform().position().x, 7) << "it stays where it was";
  // The marker belongs to this test, so the streamer's pointer to it is cleared at the end.
  SpamWorld::instance->KrawedzObrazuR = nullptr;
}

// ---- a figure's events ----

TEST_F(GroundEnemies, AFigureCallsItsOwnersFireOnlyWhereItSaysSo) {
  eng::GameObject* o = eng::CreateGameObject("Strzelec");
  auto* s = o->AddComponent<eng::SkeletonAnimation>();
  WlasnyStrzal* w = o->AddComponent<WlasnyStrzal>();
  s->skeletonDataAsset = "Ludzik";
  ASSERT_TRUE(s->Initialize(true));
  s->state()->SetAnimation(0, "Anim_Fire", false);
  engine.RunFrames(40);
  EXPECT_EQ(w->strzaly, 0) << "a gun of its own is not fired by its figure";
  // The same animation is played twice, with only this switch changed between, so the difference
  // in shots comes from it. The count was still 0, so 2 is what one play gives.
  s->eventsToMethods = true;
  s->state()->SetAnimation(0, "Anim_Fire", false);
  engine.RunFrames(40);
  EXPECT_EQ(w->strzaly, 2) << "two shots in the fire animation";
}

}  // namespace
}  // namespace flow_test

namespace flow_test {
namespace {

TEST_F(Guns, ABurstOfTwoBulletsHitsTheDragonTwice) {
  eng::GameObject* o = eng::CreateGameObject("Seria");
  o->transform().SetPosition({-6, 20, 0});
  eng::ParticleSystem* ps = o->AddComponent<eng::ParticleSystem>();
  ps->looping = false;
  ps->playOnAwake = false;
  // No emission of its own and no start on waking: the two particles of Emit(2) are the only ones,
  // so the count of hits is exact.
  ps->rateOverTime = 0;
  ps->startSpeed = eng::MinMaxFloat(30);
  ps->startLifetime = eng::MinMaxFloat(1);
  ps->startSize = eng::MinMaxFloat(0.2f);
  ps->simulationSpace = eng::ParticleSimulationSpace::World;
  ps->emitAngle = 0;
  // Without spread both particles fly along the same line at the same time, which is the case
  // where two hits could be mistaken for one.
  ps->emitSpread = 0;
  ps->collision.enabled = true;
  ps->collision.collidesWith = eng::LayerMask(1u << 19);
  // A particle loses its whole lifetime at the first contact, so it cannot hit the target a second
  // time.
  ps->collision.lifetimeLoss = 1;
  PartKol* k = o->AddComponent<PartKol>();
  k->part = ps;
  stats->LifeT = 3;
  // A still part of the dragon's body (the dragon itself runs off).
  eng::GameObject* cel = eng::CreateGameObject("Cel");
  cel->SetLayer(19);
  cel->transform().SetPosition({0, 20, 0});
  // Kinematic, so neither gravity nor the bullets move the target out of the line of fire.
  cel->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
  cel->AddComponent<eng::CircleCollider2D>()->SetRadius(1);
  engine.RunFrames(1);
  ps->Emit(2);
  // From x = -6 to the near side of the circle at -1 is 5 units, about 0.17 s at a speed of 30.
  // The 30 frames are half a second, enough for both to arrive.
  engine.RunFrames(30);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::DragonHits, "bullet"), 2);
  EXPECT_FLOAT_EQ(stats->LifeT, 2);
}

}  // namespace
}  // namespace flow_test

namespace flow_test {
namespace {

// What touches an enemy's triggers and body, and whether it kills.
TEST_F(GroundEnemies, TheContactKillersKillOnlyByTheirRules) {
  // Builds something to touch an enemy with: a layer, a tag and a body moving at the given speed.
  // The handlers are then called directly with its collider, so no real contact is simulated.
  auto dotyk = [](int layer, eng::Vec2 v, const char* tag = "") {
    eng::GameObject* o = eng::CreateGameObject("Dotyk");
    o->SetLayer(layer);
    o->SetTag(tag);
    o->AddComponent<eng::Rigidbody2D>()->SetVelocity(v);
    return o->AddComponent<eng::BoxCollider2D>();
  };
  struct Case {
    const char* what;
    int layer;
    eng::Vec2 v;
    bool kills;
  };
  // The body trigger of an enemy that survives the ground.
  for (const Case& c : {Case{"ground", 13, {0, 0}, false}, Case{"slow debris", 9, {8, 0}, false},
                        Case{"fast debris", 9, {8.01f, 0}, true}}) {
    EnemyLife* life = Wrog();
    // The limit for debris lies at 8 and is not included: 8 spares the enemy and 8.01 kills it.
    // The speed is that of the debris's own body.
    auto* t = life->gameObject().AddComponent<EnemyOnTrigger>();
    t->EnemyLife_ = life;
    t->CzyZanijaZiemia = false;
    t->OnTriggerEnter2D(*dotyk(c.layer, c.v));
    EXPECT_EQ(life->Zabity, c.kills) << c.what;
    // A survivor is taken out of play without a death, so it is not left over for the next case.
    if (!c.kills) life->Usun();
  }
  // A car runs the enemy over only on the metal layer and above 8.
  struct Car {
    int layer;
    float speed;
    bool kills;
  };
  for (const Car& c : {Car{29, 20, false}, Car{17, 8, false}, Car{17, 8.5f, true}}) {
    EnemyLife* life = Wrog();
    eng::BoxCollider2D* car = dotyk(c.layer, {0, 0}, "Car");
    // The car's own body stands still; the speed that counts here is the collision's relative
    // velocity. Layer 29 spares the enemy even at 20, and on layer 17 exactly 8 is not yet enough.
    eng::Collision2D col(life->gameObject().GetComponent<eng::Collider2D>(), car, {}, {c.speed, 0});
    life->OnCollisionEnter2D(col);
    EXPECT_EQ(life->Zabity, c.kills) << c.layer << " at " << c.speed;
    if (!c.kills) life->Usun();
  }
  // A killer zone kills an enemy that falls in, but not while a story scene plays.
  EnemyLife* life = Wrog();
  eng::BoxCollider2D* body = life->gameObject().AddComponent<eng::BoxCollider2D>();
  // The layer of the ground enemies, the same one the roster templates are checked for.
  life->gameObject().SetLayer(15);
  KilerEnemy* zone = eng::CreateGameObject("Staw")->AddComponent<KilerEnemy>();
  // The same zone and body are tried twice and only this flag changes. The spared enemy can still
  // be killed later, so the scene delays the zone and does not use it up.
  Master::instance->intro = true;
  zone->OnTriggerEnter2D(*body);
  EXPECT_FALSE(life->Zabity);
  Master::instance->intro = false;
  zone->OnTriggerEnter2D(*body);
  EXPECT_TRUE(life->Zabity);
}

// A pond in a segment kills the enemy that walks into its water, with its brain, and
// leaves one walking the other way alone.
TEST_F(GroundEnemies, AnEnemyWalkingIntoAPondDiesThere) {
  eng::Scene* scene = engine.scenes().LoadScene("0_L_0", true);
  ASSERT_NE(scene, nullptr);
  eng::GameObject& root = *scene->roots()[0];
  // The segment's container is switched on here, because the pond's zone lies under it and takes
  // no contacts while its parent is off.
  root.transform().Find("Kontener")->gameObject().SetActive(true);
  eng::Transform* staw = root.transform().Find("Kontener/StrefyWrogow/KilerEnemy_Staw_0");
  ASSERT_TRUE(staw) << "the segment's pond has its zone";
  EXPECT_TRUE(staw->gameObject().GetComponent<KilerEnemy>());
  auto zombie = engine.resources().LoadPrefab("A_Pref/Zombie/World0/EnZom3Cywil");
  ASSERT_TRUE(zombie);
  const eng::Vec3 p = staw->position();
  Master::instance->intro = false;
  auto idzie = [&](float dx, float speed) {
    eng::GameObject* o = pool->Spawn(zombie, p + eng::Vec3{dx, 0.3f, 0}, eng::Quat::identity());
    o->GetComponent<Enemy>()->SetSpeedValue(speed);
    return o->GetComponent<EnemyLife>();
  };
  // From 4 to the left at a speed of 2 the middle of the pond is 2 s away, 120 of the 150 frames.
  // The other one starts 4.5 to the left and walks away at the same speed.
  EnemyLife* wchodzi = idzie(-4, 2);
  EnemyLife* odchodzi = idzie(-4.5f, -2);
  const int64_t mozgi = eng::RunSummary::Get(RunCounters::Brains);
  engine.RunFrames(150);
  EXPECT_TRUE(wchodzi->Zabity);
  EXPECT_FALSE(wchodzi->gameObject().activeSelf()) << "it went back to the pool";
  // Exactly one more brain than before, so the death in the pond pays like any other kill and the
  // enemy walking away adds nothing.
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Brains), mozgi + 1);
  EXPECT_FALSE(odchodzi->Zabity);
  EXPECT_TRUE(odchodzi->gameObject().activeSelf());
}

}  // namespace
}  // namespace flow_test
