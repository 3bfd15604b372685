// What the dragon rams: the hits its body trigger deals on the way in and out, the
// fling, the shakes, vehicle parts, poison, tyres, and objects that lack their receiver;
// and the templates that carry the dragon's contacts and the opponents' receivers.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "director/Inventory.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "opponents/Car_.h"
#include "opponents/Car_Life.h"
#include "opponents/EnemyLife.h"
#include "opponents/EnemyPojazd.h"
#include "opponents/OponaSkr.h"
#include "platform/physics/Collision2D.h"
#include "player/DragonKollide.h"
#include "player/Player.h"
#include "player/PlayerTriger.h"
#include "player/TrigerDragon.h"
#include "services/Achivments.h"
#include "tests/player/DragonFixture.h"
#include "tests/support/LogCapture.h"
#include "world/PodajObraz.h"

namespace dragon_test {
namespace {

// Shared scene for the contact tests: flat ground, the managers, and a dragon whose trigger is
// cached in triger. Most tests call the contact handlers by hand with a collider of their own
// making, which fixes the order and number of contacts exactly. The running-dragon tests step the
// engine instead and let physics produce the contacts.
class Contacts : public FlatGround {
 protected:
  void SetUp() override {
    FlatGround::SetUp();
    eng::CreateGameObject("Master")->AddComponent<Master>();
    pm = eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    eng::CreateGameObject("Inventory")->AddComponent<Inventory>();
    // Vehicles lose life only in a streamed level.
    eng::CreateGameObject("SpamWorld")->AddComponent<SpamWorld>();
    pm->LifeMaxSetup = 10;
    pm->LifeT = 10;
    smok = Smok();
    // A fatal failure in SetUp keeps the test body from running, so the tests use smok and triger
    // without checking them again.
    ASSERT_NE(smok, nullptr);
    triger = smok->gameObject().GetComponentInChildren<TrigerDragon>();
    ASSERT_NE(triger, nullptr);
  }

  // A trigger body far from the dragon (the calls below stand for its contacts).
  static eng::GameObject* Obiekt(const char* name, int layer, const char* tag) {
    eng::GameObject* o = eng::CreateGameObject(name);
    o->SetLayer(layer);
    o->SetTag(tag);
    o->transform().SetPosition({50, 20, 0});
    return o;
  }
  // Both fields get the same number, so a test can count down from it when it reads Life()
  // afterwards.
  static Car_Life* Zycie(eng::GameObject& o, float life) {
    auto* z = o.AddComponent<Car_Life>();
    z->CarLife = life;
    z->LifeT = life;
    return z;
  }
  // A vehicle with its body and life: `Car_` for "Car", `EnemyPojazd` for "Lata".
  template <class R>
  static R* Pojazd(const char* tag, int layer = Layers::Vehicles.number) {
    eng::GameObject* o = Obiekt(tag, layer, tag);
    auto* rb = o->AddComponent<eng::Rigidbody2D>();
    // Without gravity the body gains no vertical speed of its own, so the fling test can put any
    // upward speed down to the ram.
    rb->SetGravityScale(0);
    o->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    Zycie(*o, 5);
    // The receiver goes on last. The tests read its Rig and CarLifeSkr though nothing here assigns
    // them, so the body and the life must already be on the object when it looks for them.
    return o->AddComponent<R>();
  }
  // The result is dereferenced unchecked: the object must already have a collider, as everything
  // built by Pojazd does.
  static eng::Collider2D& Kol(eng::Component& c) {
    return *c.gameObject().GetComponent<eng::Collider2D>();
  }

  PlayerManager* pm = nullptr;
  Dragon* smok = nullptr;
  TrigerDragon* triger = nullptr;
};

TEST_F(Contacts, ACarTakesALightHitOnTheWayInAndAFullOneOnTheWayOut) {
  Car_* car = Pojazd<Car_>("Car");
  triger->OnTriggerEnter2D(Kol(*car));
  // The way in costs 0.1 of the 5 lives, leaving 4.9; the way out costs a full 1, leaving 3.9.
  EXPECT_NEAR(car->CarLifeSkr->Life(), 4.9f, 1e-4);
  triger->OnTriggerExit2D(Kol(*car));
  EXPECT_NEAR(car->CarLifeSkr->Life(), 3.9f, 1e-4);
  EXPECT_EQ(triger->Wstrzasy, 0) << "a car does not shake the camera";
}

TEST_F(Contacts, OnlyADragonSlowerThanThirtyFlingsWhatItRams) {
  struct {
    float velX;
    // The limit is strict: 29.9 still flings, exactly 30 does not.
    bool flung;
  } cases[] = {{29.9f, true}, {30, false}, {45, false}};
  for (auto c : cases) {
    // Each case gets a fresh car, so its life starts at 5 and no speed is left over from an
    // earlier fling. Only the exit is called, which takes 1 and leaves 4 whether or not the car is
    // flung.
    Car_* car = Pojazd<Car_>("Car");
    smok->VelX = c.velX;
    triger->OnTriggerExit2D(Kol(*car));
    EXPECT_NEAR(car->CarLifeSkr->Life(), 4, 1e-4) << "damaged at VelX " << c.velX;
    EXPECT_EQ(car->Rig->velocity().y > 1, c.flung) << "VelX " << c.velX;
  }
}

TEST_F(Contacts, AFlyingVehiclePassedThroughTakesTwoAndShakesTwice) {
  // This vehicle sits on the Metal layer instead of the default Vehicles one, and its receiver is
  // EnemyPojazd.
  EnemyPojazd* lata = Pojazd<EnemyPojazd>("Lata", Layers::Metal.number);
  smok->VelX = 10;
  triger->OnTriggerEnter2D(Kol(*lata));
  triger->OnTriggerExit2D(Kol(*lata));
  // Only the total over both calls is checked, 5 down to 3, so this test does not fix how the two
  // lives are split between entry and exit.
  EXPECT_NEAR(lata->CarLifeSkr->Life(), 3, 1e-4);
  EXPECT_EQ(triger->Wstrzasy, 2);
}

TEST_F(Contacts, AVehiclePartLosesOneLifePerExitWhateverTheSpeed) {
  eng::GameObject* pojazd = Obiekt("Pojazd", Layers::Vehicles.number, "Car");
  // The life belongs to the vehicle, a separate object from the part that gets hit. The part only
  // refers to it through PodajObraz, so the test shows that damage travels along that reference.
  Car_Life* zycie = Zycie(*pojazd, 5);
  eng::GameObject* czesc = Obiekt("Czesc", Layers::Metal.number, "E");
  czesc->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
  czesc->AddComponent<PodajObraz>()->CarLifeSkr = zycie;
  float life = 5;
  // The speeds lie on both sides of the fling limit of 30. The same part is rammed three times, so
  // the vehicle's life goes 5, 4, 3, 2.
  for (float velX : {0.0f, 12.0f, 40.0f}) {
    smok->VelX = velX;
    triger->OnTriggerEnter2D(*czesc->GetComponent<eng::Collider2D>());
    EXPECT_NEAR(zycie->Life(), life, 1e-4) << "entering a part costs nothing";
    triger->OnTriggerExit2D(*czesc->GetComponent<eng::Collider2D>());
    life -= 1;
    EXPECT_NEAR(zycie->Life(), life, 1e-4) << "VelX " << velX;
  }
}

TEST_F(Contacts, ASecondPoolDoesNotRestartThePoisonAndAnImmortalDragonIsNeverPoisoned) {
  std::array<eng::GameObject*, 2> pule{};
  for (auto& p : pule) {
    p = eng::CreateGameObject("Lawa");
    p->SetLayer(TrigerDragon::kWarstwaTrucizny);
    // Unlike the objects from Obiekt, the pools lie right on the dragon, so the overlap lasts
    // while frames run.
    p->transform().SetPosition(smok->transform().position());
    p->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
  }
  triger->OnTriggerEnter2D(*pule[0]->GetComponent<eng::Collider2D>());
  ASSERT_TRUE(triger->WTruzciznie);
  triger->OnTriggerEnter2D(*pule[1]->GetComponent<eng::Collider2D>());
  engine.RunFrames(10);
  // Ten frames give about ten ticks from a single run, and 11 leaves room for one more. A second
  // run started by the second pool would bring the count to around twenty.
  EXPECT_LE(triger->TikiTrucizny, 11) << "one tick per frame: a single run of ticks";

  // The first poisoning has to be over before the immortal case; otherwise the flag checked at the
  // end could still be set from it.
  for (auto* p : pule) p->SetActive(false);
  ASSERT_TRUE(RunUntil(
      engine, [&] { return !triger->WTruzciznie; }, 60));
  pm->Niesmierelnyy = true;
  pule[0]->SetActive(true);
  triger->OnTriggerEnter2D(*pule[0]->GetComponent<eng::Collider2D>());
  EXPECT_FALSE(triger->WTruzciznie);
}

TEST_F(Contacts, ATyreHitDamagesItsCarOnlyAboveFifteen) {
  Car_* car = Pojazd<Car_>("Car");
  eng::GameObject* opona = Obiekt("Opona", Layers::Vehicles.number, "O");
  auto* kolOpony = opona->AddComponent<eng::CircleCollider2D>();
  // The tyre has no life of its own: the hit is charged to the car it points at.
  opona->AddComponent<OponaSkr>()->CarSkr = car;
  auto* watcher = smok->gameObject().GetComponent<DragonKollide>();
  ASSERT_NE(watcher, nullptr);
  auto* self = smok->gameObject().GetComponent<eng::Collider2D>();
  // The point is handed over as a span, which does not own it, so it is declared outside the loop
  // and outlives each hit.
  eng::ContactPoint2D punkt{};
  punkt.point = {50, 20};
  struct {
    float speed;
    float life;
  } cases[] = {{15, 5}, {15.01f, 4}};
  for (auto c : cases) {
    test_support::LogCapture log(eng::LogLevel::Debug);
    // The speed goes in as a negative x component, so a handler that compared the signed x with 15
    // would never deal damage here.
    eng::Collision2D hit(self, kolOpony, std::span(&punkt, 1), {-c.speed, 0});
    watcher->OnCollisionEnter2D(hit);
    // The collision is logged once in both cases, even when it is too slow to hurt. The capture is
    // created inside the loop, so the count starts at zero each time.
    EXPECT_EQ(log.Count("Kolizja"), 1) << c.speed;
    EXPECT_NEAR(car->CarLifeSkr->Life(), c.life, 1e-4) << c.speed;
  }
}

TEST_F(Contacts, ARammedObjectWithoutItsReceiverIsSkippedWithOneLogLine) {
  struct {
    const char* tag;
    int layer;
    // Selects the handler: true calls the exit, false the entry.
    bool exit;
  } cases[] = {{"Car", Layers::Vehicles.number, false},
               {"Car", Layers::Metal.number, true},
               {"Lata", Layers::Vehicles.number, false},
               {"An", Layers::Vehicles.number, true},
               {"E", Layers::Metal.number, true}};
  for (auto c : cases) {
    // The object has the tag and layer that lead the trigger to expect a receiver, but no receiver
    // component.
    eng::GameObject* o = Obiekt("Golas", c.layer, c.tag);
    auto* k = o->AddComponent<eng::BoxCollider2D>();
    test_support::LogCapture log(eng::LogLevel::Warning);
    if (c.exit) {
      triger->OnTriggerExit2D(*k);
    } else {
      triger->OnTriggerEnter2D(*k);
    }
    EXPECT_EQ(log.Count("Golas"), 1) << c.tag << " on " << c.layer;
    // Together with the count by name, this means that the single warning is the one naming the
    // object and nothing else is logged beside it.
    EXPECT_EQ(log.lines.size(), 1u) << c.tag;
  }

  eng::GameObject* czesc = Obiekt("CzescBezZycia", Layers::Metal.number, "E");
  // Here the receiver exists, but its CarLifeSkr is never assigned, so the search fails one step
  // later than in the cases above.
  czesc->AddComponent<PodajObraz>();
  eng::GameObject* wrog = Obiekt("WrogBezZycia", Layers::Enemies.number, "E");
  test_support::LogCapture log(eng::LogLevel::Warning);
  triger->OnTriggerExit2D(*czesc->AddComponent<eng::BoxCollider2D>());
  // The enemy goes through PlayerTriger, not TrigerDragon. Both calls share one capture, and the
  // object names tell their lines apart.
  smok->gameObject().GetComponentInChildren<PlayerTriger>()->OnTriggerEnter2D(
      *wrog->AddComponent<eng::BoxCollider2D>());
  EXPECT_EQ(log.Count("CzescBezZycia"), 1);
  EXPECT_EQ(log.Count("WrogBezZycia"), 1);
}

// The stand-in racer on the ground ahead of a running dragon: the dragon passes through
// it, hitting it once on the way in and once on the way out, and flings it.
TEST_F(Contacts, ARunningDragonRamsThroughAStandInCar) {
  auto prefab = engine.resources().LoadPrefab("A_Pref/Scigacze/World0/BikeBack");
  ASSERT_TRUE(prefab);
  smok->Rig->SetVelocity({0, 0});
  engine.RunFrames(60);
  // Read only after the dragon has been stopped and 60 frames have run, so the distances below are
  // measured from where it is by then.
  const float x0 = smok->transform().position().x;
  eng::GameObject* o = eng::Instantiate(*prefab, {x0 + 8, 0.05f, 0}, eng::Quat::identity());
  Car_* car = o->GetComponent<Car_>();
  ASSERT_NE(car, nullptr);
  const float pelne = car->CarLifeSkr->Life();
  // The car moves when flung, so the dragon is compared with the car's current position and must
  // get 3 units past it.
  ASSERT_TRUE(RunUntil(
      engine, [&] { return smok->transform().position().x > o->transform().position().x + 3; },
      300))
      << "the car does not hold the dragon up";
  // One entry at 0.1 plus one exit at 1 makes 1.1; a repeated contact would take more. The
  // starting life is read from the instance because the template sets it.
  EXPECT_NEAR(car->CarLifeSkr->Life(), pelne - 1.1f, 1e-3);
  EXPECT_GT(o->transform().position().x, x0 + 8.5f) << "flung forward";
}

TEST_F(Contacts, AWalkerTheDragonRunsIntoDiesAndTheRunRemembersTheTouch) {
  // The fixture does not create this component, so the test adds it before the dragon can touch
  // the walker.
  auto* osiagniecia = eng::CreateGameObject("Achivments")->AddComponent<Achivments>();
  auto prefab = engine.resources().LoadPrefab("A_Pref/Zombie/World0/EnZom3Cywil");
  ASSERT_TRUE(prefab);
  smok->Rig->SetVelocity({0, 0});
  engine.RunFrames(60);
  const float x = smok->transform().position().x + 6;
  eng::GameObject* o = eng::Instantiate(*prefab, {x, 0, 0}, eng::Quat::identity());
  EnemyLife* wrog = o->GetComponent<EnemyLife>();
  // The goal is measured from the walker's starting x, not from its transform, so the wait does
  // not depend on what happens to the walker once it is hit.
  ASSERT_TRUE(RunUntil(
      engine, [&] { return smok->transform().position().x > x + 2; }, 300))
      << "the walker does not hold the dragon up";
  EXPECT_TRUE(wrog->Zabity);
  EXPECT_TRUE(osiagniecia->DotykalZombi);
}

// ---- content ----

TEST(ContactContent, EveryDragonCarriesItsThreeContactsOnItsBodyLayer) {
  eng::Engine engine;
  const auto dir = std::filesystem::path(GAME_ASSETS_DIR) / "resources" / "Dragons";
  int smoki = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string path = "Dragons/" + e.path().stem().string();
    auto prefab = engine.resources().LoadPrefab(path);
    ASSERT_TRUE(prefab) << path;
    eng::GameObject* o = eng::Instantiate(*prefab, {0, 5, 0}, eng::Quat::identity());
    if (!o->GetComponent<Player>()) continue;  // a piece of a dragon, not one
    ++smoki;
    auto* triger = o->GetComponentInChildren<TrigerDragon>();
    ASSERT_NE(triger, nullptr) << path;
    EXPECT_NE(o->GetComponentInChildren<PlayerTriger>(), nullptr) << path;
    EXPECT_NE(o->GetComponentInChildren<DragonKollide>(), nullptr) << path;
    EXPECT_TRUE(triger->Rig) << path;
    // Both the root and the object holding the trigger must be on the body layer and tagged D or
    // H.
    for (eng::GameObject* g : {o, &triger->gameObject()}) {
      EXPECT_EQ(g->layer(), Layers::DragonBody.number) << path << " " << g->name();
      EXPECT_TRUE(g->CompareTag("D") || g->CompareTag("H")) << path << " " << g->name();
    }
  }
  // Guards against an empty pass: if the folder held no dragons, the loop would check nothing and
  // still succeed.
  EXPECT_GE(smoki, 6);
}

TEST(ContactContent, EveryStandInVehicleAndEnemyCarriesItsReceiver) {
  eng::Engine engine;
  const auto root = std::filesystem::path(GAME_ASSETS_DIR) / "resources";
  int ile = 0;
  for (const char* family :
       {"A_Pref/Zombie", "A_Pref/Scigacze", "A_Pref/Latajace", "A_Pref/Bossowie"}) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / family)) {
      if (e.path().extension() != ".json") continue;
      // Turns the file path into a resource path by dropping the root and the extension:
      // A_Pref/Zombie/World0/EnZom3Cywil.json becomes A_Pref/Zombie/World0/EnZom3Cywil.
      std::string path = std::filesystem::relative(e.path(), root).replace_extension().string();
      auto prefab = engine.resources().LoadPrefab(path);
      ASSERT_TRUE(prefab) << path;
      eng::GameObject* o = eng::Instantiate(*prefab, {0, 5, 0}, eng::Quat::identity());
      ++ile;
      // The tag decides which receiver is required, and the layer is asked only when neither tag
      // fits. A template matching none of the three only has to load.
      if (o->CompareTag("Car")) {
        Car_* car = o->GetComponent<Car_>();
        ASSERT_NE(car, nullptr) << path;
        EXPECT_TRUE(car->Rig) << path;
        EXPECT_TRUE(car->CarLifeSkr) << path;
      } else if (o->CompareTag("Lata")) {
        EnemyPojazd* lata = o->GetComponent<EnemyPojazd>();
        ASSERT_NE(lata, nullptr) << path;
        EXPECT_TRUE(lata->Rig) << path;
        EXPECT_TRUE(lata->CarLifeSkr) << path;
      } else if (o->layer() == Layers::Enemies) {
        EXPECT_NE(o->GetComponent<EnemyLife>(), nullptr) << path;
      }
    }
  }
  EXPECT_GT(ile, 40);
}

}  // namespace
}  // namespace dragon_test
