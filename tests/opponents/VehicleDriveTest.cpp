// Cars in a run: the side a hit crumples, when a waiting car sets off, and the one-racer
// rule of the segments' spawners.
#include <gtest/gtest.h>

#include "core/Layers.h"
#include "core/LevelLinks.h"
#include "core/RunCounters.h"
#include "director/SpamWorld.h"
#include "opponents/Car_.h"
#include "opponents/Car_Engin.h"
#include "opponents/Car_Life.h"
#include "opponents/EnemyPojazd.h"
#include "opponents/SpamObiekt.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

// Each test gets a started flow already in state Gra, with two frames run after the switch, so the
// objects it adds next join a settled scene. The pool "P" is created only when the flow has not
// already made one.
class VehicleDrive : public MenuFlow {
 protected:
  void SetUp() override {
    MenuFlow::SetUp();
    Flow().SetMyState(State::Gra);
    engine.RunFrames(2);
    if (!eng::Pools().Exists("P")) eng::Pools().Create("P");
  }
  // The flags are written after AddComponent, so whatever the component does while being added
  // sees their defaults. No frame runs here, and the car has no life, collider or layer until a
  // test adds them.
  Car_* Car(bool flip = false, bool boss = false) {
    eng::GameObject* o = eng::CreateGameObject("Car");
    Car_* c = o->AddComponent<Car_>();
    c->Flip = flip;
    c->Boos = boss;
    return c;
  }
  // A dragon at `x` and a waiting car at 0.
  Car_Engin* Waiting(float dragonX) {
    // The dragon has to be in place before the car, because the two frames run here are the ones
    // in which the car decides. The outcome is therefore settled by the time the car is returned.
    eng::GameObject* smok = eng::CreateGameObject("Smok");
    smok->AddComponent<Player>();
    smok->transform().SetPosition({dragonX, 0, 0});
    eng::GameObject* o = eng::CreateGameObject("Car");
    Car_Engin* e = o->AddComponent<Car_Engin>();
    engine.RunFrames(2);
    return e;
  }
};

TEST_F(VehicleDrive, AHitCrumplesTheSideItStruckStrictlyBeyondHalfAUnit) {
  struct Case {
    float x;
    bool flip, boss;
    bool front, back, middle;
  } cases[] = {
      {0.5f, false, false, false, false, false}, {-0.5f, false, false, false, false, false},
      {0.51f, false, false, false, true, false}, {-0.51f, false, false, true, false, false},
      {0.51f, true, false, true, false, false},  {-0.51f, true, false, false, true, false},
      {0.2f, false, false, false, false, true},  {0.2f, false, true, false, false, false},
  };
  // Every row uses a new car, since a stage marked by one hit would still be set when the next row
  // is compared.
  for (const Case& c : cases) {
    Car_* car = Car(c.flip, c.boss);
    car->StronaUderzenia({c.x, 1, 0});
    EXPECT_EQ(car->Front, c.front) << c.x << " flip " << c.flip;
    EXPECT_EQ(car->Back, c.back) << c.x << " flip " << c.flip;
    EXPECT_EQ(car->Middle, c.middle) << c.x << " boss " << c.boss;
  }
}

// The speed must be strictly above Wyrzymalosc: 4.5 against 4 crumples the side, while 4 against 4
// and 15 against 15 do nothing. 8 over 7 crumples just the struck side, whereas 16 over 15 takes
// all three stages and a life, even without a contact point. The boss in the last row stays whole.
TEST_F(VehicleDrive, HardContactsCrumpleAndCostLifeByLayerSpeedAndPlace) {
  eng::Transform* prawa = LevelLinks::KrawedzObrazuR();
  ASSERT_TRUE(prawa);
  // With this offset the rows that use ekran + 10 stand 5 units beyond the right edge.
  const float ekran = prawa->position().x - 5;  // left of the right edge
  struct Case {
    int layer;
    float speed, x, wyrzymalosc;
    bool points, boss;
    bool side, all;  // the struck side crumpled; all three stages and a life lost
  } cases[] = {
      {Layers::Metal.number, 8, ekran + 10, 15, true, false, false, false},
      {Layers::Metal.number, 8, ekran, 7, true, false, true, false},
      {Layers::DragonBody.number, 4.5f, ekran + 10, 4, true, false, true, false},
      {Layers::DragonBody.number, 4, ekran, 4, true, false, false, false},
      {Layers::DragonBody.number, 15, ekran, 15, true, false, false, false},
      {Layers::DragonBody.number, 16, ekran, 15, true, false, true, true},
      {Layers::DragonBody.number, 16, ekran, 15, false, false, false, true},
      {Layers::Ground.number, 16, ekran, 15, true, true, false, false},
  };
  for (const Case& c : cases) {
    Car_* car = Car(false, c.boss);
    car->transform().SetPosition({c.x, 0, 0});
    car->Wyrzymalosc = c.wyrzymalosc;
    auto* self = car->gameObject().AddComponent<eng::BoxCollider2D>();
    Car_Life* life = car->gameObject().AddComponent<Car_Life>();
    // The full value and the current one are set alike, so one lost life reads as 4.
    life->CarLife = 5;
    life->SetLife(5);
    // The link is made by hand, so the car charges the hit to the very life that the test reads
    // back.
    car->CarLifeSkr = life;
    eng::GameObject* inny = eng::CreateGameObject("Inny");
    inny->SetLayer(c.layer);
    auto* kol = inny->AddComponent<eng::BoxCollider2D>();
    eng::ContactPoint2D punkt{};
    punkt.point = {c.x + 1, 0.5f};  // the car's back
    // The span only views punkt, which must outlive the hit; a length of 0 makes a contact without
    // points. The velocity has a negative x, so comparing that raw component with Wyrzymalosc
    // would let no row through.
    eng::Collision2D hit(self, kol, c.points ? std::span(&punkt, 1) : std::span(&punkt, 0),
                         {-c.speed, 0});
    car->OnCollisionEnter2D(hit);
    SCOPED_TRACE(testing::Message() << "layer " << c.layer << " at " << c.speed);
    EXPECT_EQ(car->Back, c.side || c.all);
    EXPECT_EQ(car->Middle, c.all);
    EXPECT_NEAR(life->Life(), c.all ? 4 : 5, 1e-4);
  }
}

TEST_F(VehicleDrive, AFlyerLeavesThePlayListHoweverItGoesAndCrashesOnce) {
  LevelLinks::ListaTrans* latajacy = LevelLinks::LatajacyWGrze();
  ASSERT_TRUE(latajacy);
  // The body and the life are added before EnemyPojazd, and the test enters the flyer in the list
  // itself. Each call thus leaves exactly one more entry for the flyer to remove.
  auto flyer = [&] {
    eng::GameObject* o = eng::CreateGameObject("Helikopter");
    o->SetLayer(Layers::Vehicles.number);
    o->AddComponent<eng::Rigidbody2D>();
    Car_Life* life = o->AddComponent<Car_Life>();
    life->CarLife = 1;
    life->SetLife(1);
    EnemyPojazd* e = o->AddComponent<EnemyPojazd>();
    latajacy->emplace_back(&o->transform());
    return e;
  };
  EnemyPojazd* zywy = flyer();
  zywy->gameObject().SetActive(false);
  EXPECT_TRUE(latajacy->empty()) << "despawned alive, it is out of play too";

  EnemyPojazd* e = flyer();
  // The counter may already hold a value, so the test compares the growth. Two calls of Zabij must
  // add 1, not 2.
  const int64_t przed = eng::RunSummary::Get(RunCounters::FlyersDown);
  e->Zabij();
  e->Zabij();
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::FlyersDown), przed + 1);
  EXPECT_EQ(e->gameObject().layer(), Layers::Debris.number);
  EXPECT_EQ(e->gameObject().tag(), "K");
  EXPECT_FLOAT_EQ(e->Rig->gravityScale(), 6) << "it falls";
  EXPECT_TRUE(latajacy->empty());
}

// The distance is strict at its far end: a dragon 4.4 behind starts the car and one 4.5 behind
// does not. At 3 the dragon has already passed the car, which starts it too.
TEST_F(VehicleDrive, AWaitingCarSetsOffOnlyWithinItsDistanceOrOnceOvertaken) {
  struct Case {
    float dragonX;
    bool sets_off;
  } cases[] = {{-4.4f, true}, {-4.5f, false}, {3, true}};
  for (const Case& c : cases) {
    const int64_t przed = eng::RunSummary::Get(RunCounters::CarStarts);
    Car_Engin* e = Waiting(c.dragonX);
    EXPECT_EQ(eng::RunSummary::Get(RunCounters::CarStarts) > przed, c.sets_off) << c.dragonX;
    // Both are switched off so that the next row's car meets only its own dragon and cannot be
    // counted together with this one.
    e->gameObject().SetActive(false);
    Player::instance->gameObject().SetActive(false);
  }
}

TEST_F(VehicleDrive, ACarThatLostItsDriverCoastsUntilItIsSpawnedAgain) {
  // A dragon one unit away is well within the starting distance, so distance cannot be what holds
  // the car in Start below.
  Car_Engin* e = Waiting(-1);
  e->BrakKierowcy();
  engine.RunFrames(5);
  EXPECT_EQ(e->MyState(), Car_Engin::State::Start);
  e->OnSpawned();
  EXPECT_EQ(e->MyState(), Car_Engin::State::Start) << "one frame of free roll first";
  engine.RunFrames(3);
  EXPECT_NE(e->MyState(), Car_Engin::State::Start);
}

TEST_F(VehicleDrive, SpawnersHoldRacersToOneAndForgetRacersOfEarlierRuns) {
  ASSERT_TRUE(LevelLinks::ListaCarScigaczy());
  auto spawner = [&](float x) {
    eng::GameObject* o = eng::CreateGameObject("Spamer");
    o->transform().SetPosition({x, 1, 0});
    SpamObiekt* s = o->AddComponent<SpamObiekt>();
    s->Obiekt = eng::TemplateRef("A_Pref/Scigacze/World0/CarRunZOMBIE");
    return s;
  };
  // A racer of an earlier run, gone with its pool, holds nothing back.
  eng::GameObject* stary = eng::CreateGameObject("CarRunZOMBIE");
  // The entry is made while the object lives and outlasts it, so the list holds a dead reference
  // when the spawners look at it.
  LevelLinks::ListaCarScigaczy()->emplace_back(&stary->transform());
  engine.DestroyImmediate(stary);
  engine.RunFrames(1);
  spawner(10);
  spawner(20);
  // 90 frames are 1.5 s, so both spawners have had their turn before the list is counted.
  engine.RunFrames(90);  // past the longest wait: 0.7 s
  LevelLinks::ListaTrans& lista = *LevelLinks::ListaCarScigaczy();
  // A size of 1 shows two things: the second spawner held back, and the dead entry no longer
  // counts. The assertion also guards the access to the first element.
  ASSERT_EQ(lista.size(), 1u) << "two spawners, one racer";
  EXPECT_EQ(lista[0]->gameObject().name(), "CarRunZOMBIE");
}

}  // namespace
}  // namespace flow_test
