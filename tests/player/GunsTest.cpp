// The guns: the gunner's firing window, blocking, reloads and gun changes; the
// princess's sight taking a car up again after a surfacing; the pickup gun's rhythm and
// its end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "DragonFixture.h"
#include "core/RunCounters.h"
#include "core/WeaponClass.h"
#include "director/Inventory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Gun.h"
#include "player/GunAnim.h"
#include "player/GunBehav1.h"
#include "player/KsiezAnim.h"
#include "player/PlayerGun.h"

namespace {

using namespace eng;

class Guns : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::SetFixedDeltaTime(0.02f);
    RunCounters::Register();
    bron = std::make_shared<WeaponClass>();
    bron->Czestotliwosc = 0.1f;
    bron->Wmagazynku = 50;
    bron->FireRateTemp = 50;
    inventory = CreateGameObject("Inventory")->AddComponent<Inventory>();
    inventory->WybranaBron = bron;
  }

  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(std::lround(s * 50)); ++i) engine.Frame(0.02);
  }

  GameObject* Car(float angleDeg, float distance = 5) {
    const float r = angleDeg * 3.14159265f / 180;
    GameObject* car = CreateGameObject("car");
    car->SetLayer(29);
    car->SetTag("Car");
    car->transform().SetPosition({std::cos(r) * distance, std::sin(r) * distance, 0});
    car->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    car->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    return car;
  }

  PlayerGun* Gunner() {
    GameObject* g = CreateGameObject("gunner");
    auto* gun = g->AddComponent<PlayerGun>();
    gun->BronGotowa = true;
    return gun;
  }

  int Shots() const { return static_cast<int>(RunSummary::Get(RunCounters::Shots, "gunner")); }

  Engine engine;
  std::shared_ptr<WeaponClass> bron;
  Inventory* inventory = nullptr;
};

TEST_F(Guns, GunnerFiresOnlyAheadAndBelowTheDragon) {
  struct Case {
    float angle;
    bool fires;
  } cases[] = {{0, true}, {119, true}, {200, false}, {271, true}};
  for (const Case& c : cases) {
    RunCounters::Register();
    PlayerGun* gun = Gunner();
    GameObject* car = Car(c.angle);
    gun->SprawdzCel(*car);
    Seconds(0.5);
    EXPECT_EQ(Shots() > 0, c.fires) << c.angle;
    EXPECT_EQ(gun->myState(), PlayerGun::State::Strzelam) << c.angle;  // tracked either way
    Destroy(&gun->gameObject());
    Destroy(car);
    Seconds(0.02);
  }
}

TEST_F(Guns, GunnerHoldsFireWhenBlockedOrEmptyAndKeepsHisTarget) {
  PlayerGun* gun = Gunner();
  gun->LayersKiedyNieStrzela = 1u << 13;
  GameObject* ground = CreateGameObject("ground");
  ground->SetLayer(13);
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider2D>()->SetSize({4, 0.7f});  // its top 0.15 below the gun
  gun->SprawdzCel(*Car(0));
  Seconds(0.5);
  EXPECT_EQ(Shots(), 0);

  Destroy(ground);
  bron->Wmagazynku = 0;
  Seconds(0.5);
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(gun->myState(), PlayerGun::State::Strzelam);
  bron->Wmagazynku = 5;
  Seconds(1);
  EXPECT_EQ(Shots(), 5);
  EXPECT_EQ(bron->Wmagazynku, 0);
}

// After a change of gun he takes no target until a surfacing has reloaded the new one.
TEST_F(Guns, GunnerFiresANewGunOnlyAfterTheNextSurfacing) {
  PlayerGun* gun = Gunner();
  GameObject* car = Car(0);
  Seconds(0.1);
  gun->JestZmiana(true);
  Seconds(0.3);
  gun->SprawdzCel(*car);
  Seconds(0.5);
  EXPECT_EQ(Shots(), 0);
  EXPECT_EQ(gun->myState(), PlayerGun::State::ZmianaBroni);

  gun->SetBylPodZiemia(true);
  Seconds(0.02);  // the next frame finds the dragon above ground again
  EXPECT_EQ(gun->myState(), PlayerGun::State::Laduje);
  EXPECT_EQ(RunSummary::Get(RunCounters::Reloads), 1);
  gun->SprawdzCel(*car);
  Seconds(0.5);
  EXPECT_GT(Shots(), 0);
}

TEST_F(Guns, GunnerSmoothingTurnsTheShortWay) {
  float vel = 0, a = 350;
  for (int i = 0; i < 50; ++i) {
    a = PlayerGun::SmoothAngle(a, 10, vel, 0.05f, 0.02f);
    EXPECT_TRUE(a >= 349 && a <= 371) << a;  // through 360, never back through 180
  }
  EXPECT_NEAR(std::fmod(a, 360.0f), 10, 0.5f);
}

// A surfacing drops the princess's target; the car still in her sight is taken again.
TEST_F(Guns, PrincessTakesUpAgainACarStillInHerSightAfterSurfacing) {
  GameObject* rider = CreateGameObject("rider");
  rider->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  auto* sight = rider->AddComponent<BoxCollider2D>();
  sight->SetSize({24, 14});
  sight->SetIsTrigger(true);
  rider->AddComponent<KsiezAnim>();
  auto* gun = rider->AddComponent<Gun>();
  gun->MyKollider = sight;
  GameObject* car = Car(0);
  Seconds(0.1);
  ASSERT_EQ(gun->TargetCel.get(), &car->transform());

  gun->SetBylPodZiemia(false);
  EXPECT_EQ(gun->TargetCel.get(), nullptr);
  Seconds(0.1);
  EXPECT_EQ(gun->TargetCel.get(), &car->transform());
  EXPECT_GE(RunSummary::Get(RunCounters::Shots, "princess"),
            1);  // the one shot as she takes the gun
}

class PickupGun : public Guns {
 protected:
  GunBehav1* Mount(KsiezAnim* rider) {
    GameObject* g = CreateGameObject("pickup gun");
    auto* anim = g->AddComponent<GunAnim>();
    anim->KsiezAnimSkr = rider;
    auto* gun = g->AddComponent<GunBehav1>();
    rider->GunKontener = g;
    gun->StartGun();
    return gun;
  }
  int Shots() const { return static_cast<int>(RunSummary::Get(RunCounters::Shots, "pickup")); }
};

TEST_F(PickupGun, FirstShotAfterAPauseThenEveryFifthOfASecondUntilUsedUp) {
  auto* rider = CreateGameObject("rider")->AddComponent<KsiezAnim>();
  GunBehav1* gun = Mount(rider);
  Ref<GameObject> obj(&gun->gameObject());
  Seconds(0.28);
  EXPECT_EQ(Shots(), 0);
  Seconds(0.04);
  EXPECT_EQ(Shots(), 1);
  Seconds(1.0);
  EXPECT_EQ(Shots(), 6);
  Seconds(19);
  EXPECT_FALSE(obj);
  EXPECT_EQ(rider->GunKontener.get(), nullptr);
}

// A gun already replaced leaves the new one in her hands when its time is up.
TEST_F(PickupGun, AnOldGunsEndLeavesTheNewGun) {
  auto* rider = CreateGameObject("rider")->AddComponent<KsiezAnim>();
  GunBehav1* stary = Mount(rider);
  stary->HowLong = 1;
  GameObject* nowy = CreateGameObject("new gun");
  rider->GunKontener = nowy;
  Seconds(1.5);
  EXPECT_EQ(rider->GunKontener.get(), nowy);
}

}  // namespace

namespace {

// Every store gun's pickup template loads with its gun, and the bullets it names load.
TEST(PickupGunContent, EveryStoreGunMountsAGunWhoseBulletsLoad) {
  eng::Engine engine;
  for (int n = 1; n <= 7; ++n) {
    const std::string path = "Bronie/Gun" + std::to_string(n);
    auto prefab = engine.resources().LoadPrefab(path);
    ASSERT_TRUE(prefab) << path;
    eng::GameObject* g = eng::Instantiate(*prefab, {0, 0, 0}, eng::Quat::identity());
    auto* anim = g->GetComponent<GunAnim>();
    ASSERT_TRUE(anim && g->GetComponent<GunBehav1>()) << path;
    EXPECT_TRUE(anim->GunPart || !anim->PociskPref.empty() || !anim->PociskiPref.empty()) << path;
    EXPECT_LE(anim->PociskiPref.size(), anim->Lufy.size()) << path;
    for (const auto& b : anim->PociskiPref) {
      EXPECT_TRUE(engine.resources().LoadPrefab(b.path())) << path;
    }
    if (!anim->PociskPref.empty()) {
      EXPECT_TRUE(engine.resources().LoadPrefab(anim->PociskPref.path())) << path;
    }
  }
}

}  // namespace

namespace {

// The princess on a shipped dragon fires at her fire pose's rhythm while a car stands in
// her sight, and once only, as she takes up her gun, while none does.
class PrincessOnTheDragon : public dragon_test::FlatGround {};

TEST_F(PrincessOnTheDragon, FiresAtHerPosesRhythmOnlyWhileACarIsInSight) {
  RunCounters::Register();
  Dragon* d = Smok();
  ASSERT_TRUE(d);
  d->Rig->SetGravityScale(0);
  d->Rig->SetBodyType(eng::RigidbodyType2D::Kinematic);
  engine.RunFrames(120);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Shots, "princess"), 1);

  eng::GameObject* car = eng::CreateGameObject("car");
  car->SetLayer(29);
  car->SetTag("Car");
  car->transform().SetPosition({8, 0.6f, 0});
  car->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
  car->AddComponent<eng::BoxCollider2D>()->SetSize({2, 1});
  engine.RunFrames(120);  // two seconds: about eight passes of the pose
  const int64_t strzaly = eng::RunSummary::Get(RunCounters::Shots, "princess");
  EXPECT_GE(strzaly, 6);
  EXPECT_LE(strzaly, 10);
  ASSERT_TRUE(Gun::instance);
  EXPECT_EQ(Gun::instance->TargetCel.get(), &car->transform());

  eng::Destroy(car);
  engine.RunFrames(60);
  EXPECT_LE(eng::RunSummary::Get(RunCounters::Shots, "princess"), strzaly + 1);
}

}  // namespace

namespace {

// Her gun hand turns the short way, and an aim of -45 degrees is shown as 315.
TEST(RiderAim, TurnsTheShortWayAndShowsNegativeAnglesAsTheirTurn) {
  eng::Engine engine;
  eng::GameObject* rider = eng::CreateGameObject("rider");
  auto* k = rider->AddComponent<KsiezAnim>();
  k->LufaKont = &eng::CreateGameObject("hand")->transform();
  k->AngleSmoth = 350;
  k->Angle = 10;
  for (int i = 0; i < 30; ++i) {
    engine.RunFrames(1);
    EXPECT_TRUE(k->AngleSmoth >= 349 && k->AngleSmoth <= 371) << k->AngleSmoth;
  }
  k->Angle = -45;
  engine.RunFrames(60);
  EXPECT_FLOAT_EQ(k->Angle, 315);
  EXPECT_NEAR(std::fmod(k->AngleSmoth + 720, 360.0f), 315, 0.5f);
  EXPECT_NEAR(k->LufaKont->eulerAngles().z, 315, 0.5f);
}

}  // namespace
