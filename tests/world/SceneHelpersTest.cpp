// The small components designers put on scene objects: impact effects that need a hard
// knock, a splash surface that ignores the dragon's body, bodies that go once at rest,
// vehicles that right themselves at a steady pace, camera spots, ropes and confetti.
#include <gtest/gtest.h>
#include "platform/core/JsonText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Layers.h"
#include "director/Master.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/LogCapture.h"
#include "world/Confetti.h"
#include "world/FlipProtect.h"
#include "world/LiniaSkal.h"
#include "world/LosujIWlacz.h"
#include "world/OnCollisionPart.h"
#include "world/Plusk.h"
#include "world/PryskajOdKolizji.h"
#include "world/RIP.h"
#include "world/TrigerKameraCel.h"
#include "world/UnFlipCar.h"
#include "world/UsunGdySieNieRusza.h"

namespace {

// The hub is fitted by hand with empty particle systems, so a test can tell from a particle count
// which effect a helper set off. Objects the helpers spawn are looked for in the "P" pool. Most
// tests call the collision and trigger handlers themselves and run frames only where time has to
// pass.
class SceneHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    hub->AvrFps = 60;
    hub->PartikleIskry = Czastki("Iskry");
    hub->PartikleDym = Czastki("Dym");
    hub->PartikleSkrawki = Czastki("Skrawki");
    hub->BubblePart = Czastki("Bable");
    pool = eng::Pools().Create("P");
  }
  static eng::ParticleSystem* Czastki(const char* name) {
    auto* ps = eng::CreateGameObject(name)->AddComponent<eng::ParticleSystem>();
    // Particles live for 30 s so that a count taken after some frames still includes what was
    // emitted.
    ps->startLifetime = eng::MinMaxFloat{30};
    return ps;
  }
  // A collider on its own object, on `layer` with `tag`.
  static eng::Collider2D* Kolider(const char* name, int layer, const char* tag = "Untagged") {
    eng::GameObject* o = eng::CreateGameObject(name);
    o->SetLayer(layer);
    o->SetTag(tag);
    auto* c = o->AddComponent<eng::BoxCollider2D>();
    // These colliders all sit at the origin. As triggers they push nothing, so they cannot disturb
    // the bodies under test while frames run.
    c->SetIsTrigger(true);
    return c;
  }
  // A template that is nothing but a named object, for what the helpers spawn.
  static std::shared_ptr<eng::Prefab> Szablon(const char* name) {
    // The template owns its object, and the shared pointer lets a component keep the template
    // after this call returns. What is spawned from it does nothing by itself, so it only adds to
    // the pool's count.
    return std::make_shared<eng::Prefab>(std::string("Test/") + name,
                                         std::make_unique<eng::GameObject>(name));
  }

  // Built before SetUp runs, which needs it to create objects. The two pointers below own nothing.
  eng::Engine engine;
  Master* hub = nullptr;
  eng::SpawnPool* pool = nullptr;
};

// ---- impact effects ----

struct Uderzenie {
  const char* name;
  // Puts the component on `o` and says where its effect shows.
  std::function<eng::ParticleSystem*(eng::GameObject& o, Master& hub)> zaloz;
};

// The bound of 5 is exclusive for all three components. Each row brings its own way of adding the
// component and names the hub effect to watch, so another component with the same rule needs just
// one more row.
TEST_F(SceneHelpers, AKnockAtExactlyFiveMakesNoImpactEffectAndAHarderOneDoes) {
  const Uderzenie przypadki[] = {
      {"OnCollisionPart",
       [](eng::GameObject& o, Master& m) {
         o.AddComponent<OnCollisionPart>()->Iskry = true;
         return m.PartikleIskry.get();
       }},
      {"PryskajOdKolizji",
       [](eng::GameObject& o, Master& m) {
         o.AddComponent<PryskajOdKolizji>();
         return m.BubblePart.get();
       }},
      {"RIP",
       [](eng::GameObject& o, Master& m) {
         o.AddComponent<RIP>();
         return m.PartikleDym.get();
       }},
  };
  eng::Collider2D* kamien = Kolider("kamien", Layers::Ground.number);
  eng::ContactPoint2D punkt;
  punkt.point = {1, 2};
  for (const Uderzenie& u : przypadki) {
    eng::GameObject* o = eng::CreateGameObject(u.name);
    auto* wlasny = o->AddComponent<eng::BoxCollider2D>();
    eng::ParticleSystem* efekt = u.zaloz(*o, *hub);
    // Emptied after the component has been added, so that the knocks below are what fills it.
    efekt->Clear();
    // The soft knock has to come first. The count is not cleared between the two, so particles
    // from 5.01 would make a later try at 5 look like a hit.
    for (float v : {5.0f, 5.01f}) {
      eng::Collision2D c(wlasny, kamien, {&punkt, 1}, {0, -v});
      // Sending the collision to all components spares the test from knowing the type that the row
      // has added.
      for (eng::Component* k : o->GetComponents<eng::Component>()) k->OnCollisionEnter2D(c);
      EXPECT_EQ(efekt->particleCount() > 0, v > 5) << u.name << " at " << v;
    }
  }
}

// The picture must come back to a height of 1, not to whatever it had when a knock came. The two
// knocks check this with a height that was off from the start and with one caught in the middle of
// a wobble.
TEST_F(SceneHelpers, AWobbleStartsAfreshAndEndsBackAtRest) {
  eng::GameObject* o = eng::CreateGameObject("galareta");
  auto* wlasny = o->AddComponent<eng::BoxCollider2D>();
  auto* p = o->AddComponent<PryskajOdKolizji>();
  p->DoSklaownia = &eng::CreateGameObject("obrazek")->transform();
  p->DoSklaownia->SetLocalScale({1, 0.7f, 1});  // squashed by something else before the knock
  eng::Collider2D* kamien = Kolider("kamien", Layers::Ground.number);
  // A speed of 8 is above the bound of 5, so both knocks count. There are no contact points, which
  // the wobble has to do without.
  eng::Collision2D c(wlasny, kamien, {}, {0, 8});
  p->OnCollisionEnter2D(c);
  engine.RunFrames(20);
  p->OnCollisionEnter2D(c);  // a second knock mid-wobble
  engine.RunFrames(20);
  // Shows that the picture really is moving 20 frames after the second knock; without this the
  // final check would also pass for a wobble that never began.
  EXPECT_NE(p->DoSklaownia->localScale().y, 1);
  // Another 1.5 s, enough for the second wobble to run out.
  engine.RunFrames(90);
  EXPECT_NEAR(p->DoSklaownia->localScale().y, 1, 1e-4) << "no wobble left over";
}

// ---- splashes ----

TEST_F(SceneHelpers, ASurfaceSplashesOncePerTenthOfASecondAndNotForTheDragonsBody) {
  // The head and the body are on the same layer, so the tag "H" is what separates them. Two
  // touches with no frame between must make one splash, and a touch after the pause a second one.
  struct Case {
    const char* kto;
    int layer;
    const char* tag;
    bool pluska;
  };
  const Case przypadki[] = {
      {"the dragon's head", Layers::DragonBody.number, "H", true},
      {"the dragon's body", Layers::DragonBody.number, "Untagged", false},
      {"a loose body", Layers::LooseBodies.number, "Untagged", false},
      {"a crate", Layers::Debris.number, "Untagged", true},
  };
  for (const Case& c : przypadki) {
    // A new surface for every row, so the pause after one row's splash cannot silence the next.
    auto* woda = eng::CreateGameObject("woda")->AddComponent<Plusk>();
    woda->PluskObj = Szablon("Plusk");
    eng::Collider2D* kto = Kolider(c.kto, c.layer, c.tag);
    // Splashes from earlier rows are still in the pool, so the row counts from here and not from
    // zero.
    const int przed = pool->spawnedCount();
    woda->OnTriggerEnter2D(*kto);
    woda->OnTriggerEnter2D(*kto);
    EXPECT_EQ(pool->spawnedCount() - przed, c.pluska ? 1 : 0) << c.kto;
    // 7 frames are about 0.117 s, just over the pause.
    engine.RunFrames(7);  // past the tenth of a second
    woda->OnTriggerEnter2D(*kto);
    EXPECT_EQ(pool->spawnedCount() - przed, c.pluska ? 2 : 0) << c.kto;
  }
}

// ---- bodies that go once at rest ----

TEST_F(SceneHelpers, AThrownBodyGoesAtItsFirstCheckAtRestOrAtTheEleventhWhileMoving) {
  // The first row is at rest and goes at the first check; the second keeps a speed of 3 to the
  // end.
  struct Case {
    float predkosc;
    int klatkiDoSprawdzenia;  // 1.5 s and 6.5 s after enabling, at 60 frames a second
  };
  for (Case c : {Case{0, 90}, Case{3, 390}}) {
    auto root = std::make_unique<eng::GameObject>("Beczka");
    auto* rig = root->AddComponent<eng::Rigidbody2D>();
    // Without gravity the resting body stays at rest and the moving one keeps its speed, as there
    // is nothing here for them to land on.
    rig->SetGravityScale(0);
    root->AddComponent<UsunGdySieNieRusza>();
    eng::GameObject* b = pool->Spawn(std::make_shared<eng::Prefab>("Test/Beczka", std::move(root)),
                                     {}, eng::Quat::identity());
    b->GetComponent<eng::Rigidbody2D>()->SetVelocity({c.predkosc, 0});
    // Looks three frames before the check and, after the six below, three frames past it: frames
    // 87 and 93 for the body at rest, 387 and 393 for the moving one.
    engine.RunFrames(c.klatkiDoSprawdzenia - 3);
    EXPECT_TRUE(pool->IsSpawned(b)) << "not before its check, speed " << c.predkosc;
    engine.RunFrames(6);
    EXPECT_FALSE(pool->IsSpawned(b)) << "not later than its check, speed " << c.predkosc;
  }
}

TEST_F(SceneHelpers, ABodyIsRemovedWithItsEffectsOnlyOnce) {
  auto root = std::make_unique<eng::GameObject>("Beczka");
  root->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
  root->AddComponent<UsunGdySieNieRusza>();
  eng::GameObject* b = pool->Spawn(std::make_shared<eng::Prefab>("Test/Beczka", std::move(root)),
                                   {}, eng::Quat::identity());
  auto* u = b->GetComponent<UsunGdySieNieRusza>();
  u->OnUsun();
  u->OnUsun();
  // One removal throws 20 scraps, so a second one that got through would show as 40.
  EXPECT_EQ(hub->PartikleSkrawki->particleCount(), 20);
  EXPECT_FALSE(pool->IsSpawned(b));
}

// ---- self-righting ----

TEST_F(SceneHelpers, AFlippedVehicleTurnsClockwiseAtItsOwnPaceUntilNearlyUpright) {
  // koniecOd and koniecDo bound the final angle, which is not wrapped to a full circle. From 170
  // the turn ends between 45 and 50. From -170 it carries on down to about -360, which is upright
  // again, and does not take the shorter way back up to 0.
  struct Case {
    float start;
    float koniecOd, koniecDo;
  };
  eng::Collider2D* ziemia = Kolider("ziemia", Layers::Ground.number);
  for (Case c : {Case{170, 45, 50}, Case{-170, -365, -355}}) {
    eng::GameObject* auto_ = eng::CreateGameObject("auto");
    auto* rig = auto_->AddComponent<eng::Rigidbody2D>();
    rig->SetGravityScale(0);
    rig->SetRotation(c.start);
    auto* fp = auto_->AddComponent<FlipProtect>();
    fp->OnTriggerEnter2D(*ziemia);
    engine.RunFrames(15);
    // Knocked round mid-turn and touching the ground again: the turn goes on from its
    // own angle, not afresh from the knocked one.
    rig->SetRotation(rig->rotation() + 100);
    fp->OnTriggerEnter2D(*ziemia);
    engine.RunFrames(15);
    EXPECT_NEAR(rig->rotation(), c.start - 75, 4) << "150 degrees a second, from " << c.start;
    // Ends as soon as the turn is over. The cap of 300 frames is 5 s, while the longer turn of
    // about 190 degrees takes under 1.3 s, so a turn that never stops fails the test instead of
    // hanging it.
    for (int i = 0; i < 300 && fp->Obracaj; ++i) engine.RunFrames(1);
    EXPECT_FALSE(fp->Obracaj) << c.start;
    EXPECT_GT(rig->rotation(), c.koniecOd) << c.start;
    EXPECT_LT(rig->rotation(), c.koniecDo) << c.start;
    EXPECT_EQ(rig->angularVelocity(), 0);
    // Both vehicles are made at the origin, so the finished one is switched off before the next
    // begins.
    auto_->SetActive(false);
  }
}

// With SpeedIloraz at 2 the push is -50 at 31 and at 179, and 100 at 181 and at 329: its size does
// not grow with the lean. The bounds 30 and 330 get no push, and neither does a car exactly on its
// roof at 180.
TEST(UnFlipCarTorque, OnlyATiltPastThirtyDegreesEitherWayIsPushedBack) {
  // This test does without the fixture, so it needs an engine of its own before it can create an
  // object.
  eng::Engine engine;
  auto* car = eng::CreateGameObject("auto")->AddComponent<UnFlipCar>();
  car->SpeedIloraz = 2;
  struct Case {
    float z, moment;
  };
  for (Case c : {Case{0, 0}, Case{30, 0}, Case{31, -50}, Case{179, -50}, Case{180, 0},
                 Case{181, 100}, Case{329, 100}, Case{330, 0}, Case{359, 0}})
    EXPECT_EQ(car->Moment(c.z), c.moment) << c.z;
}

// ---- camera spots ----

TEST_F(SceneHelpers, ACameraSpotIsAddedOnceHoweverOftenTheHeadComesIn) {
  auto* kam = eng::CreateGameObject("Kamera")->AddComponent<eng::FollowCamera2D>();
  hub->ProKam = kam;
  auto* spot = eng::CreateGameObject("widok")->AddComponent<TrigerKameraCel>();
  eng::Collider2D* glowa = Kolider("glowa", Layers::DragonBody.number, "H");
  eng::Collider2D* cialo = Kolider("cialo", Layers::DragonBody.number);
  // Counts how many times the spot is in the camera's list. Adding the comparison as 0 or 1 lets a
  // double entry show up as 2.
  auto ile = [&] {
    int n = 0;
    for (const auto& t : kam->cameraTargets()) n += t.target.get() == &spot->transform();
    return n;
  };
  spot->OnTriggerEnter2D(*cialo);
  EXPECT_EQ(ile(), 0) << "only the head draws the camera";
  // Returns -1 when the spot is not a target, which cannot be mistaken for a weight partway
  // through its blend.
  auto waga = [&] {
    for (const auto& t : kam->cameraTargets())
      if (t.target.get() == &spot->transform()) return t.weight;
    return -1.0f;
  };
  spot->OnTriggerEnter2D(*glowa);
  // 20 frames here and 12 after the second entry make 32, about 0.53 s since the first entry but
  // 0.2 s since the second. A blend that started again would still be short of 1.
  engine.RunFrames(20);
  spot->OnTriggerEnter2D(*glowa);  // already a target: its blend is not started again
  EXPECT_EQ(ile(), 1);
  engine.RunFrames(12);
  EXPECT_FLOAT_EQ(waga(), 1) << "blended in within 0.5 s of the first entry";
  spot->OnTriggerExit2D(*glowa);
  // The spot is looked for after a full second, not straight after the exit. Once it has gone, the
  // head must be able to add it again.
  engine.RunFrames(60);
  EXPECT_EQ(ile(), 0);
  spot->OnTriggerEnter2D(*glowa);
  EXPECT_EQ(ile(), 1);
}

// ---- the gravestone and random looks ----

TEST_F(SceneHelpers, TheGravestoneShootsUpWithItsBodyAndThud) {
  // The real template is loaded here, so its links to the body and the sound are tested along with
  // the code.
  eng::GameObject* grob =
      pool->Spawn(engine.resources().LoadPrefab("A_Pref/RIP"), {0, 3, 0}, eng::Quat::identity());
  ASSERT_TRUE(grob);
  auto* rip = grob->GetComponent<RIP>();
  ASSERT_TRUE(rip);
  ASSERT_TRUE(rip->Rig);
  EXPECT_TRUE(rip->stuk) << "its thud loads";
  EXPECT_FALSE(rip->Stopp);
  // No frame has run since the spawn, so gravity has not yet taken anything from the launch speed.
  EXPECT_NEAR(rip->Rig->velocity().y, 25, 1e-4);
  // The argument is the angle in degrees at which the stone comes to stand. With its body no
  // longer simulated, nothing moves it from there.
  rip->Stop(20);
  EXPECT_TRUE(rip->Stopp);
  EXPECT_FALSE(rip->Rig->simulated());
  EXPECT_NEAR(grob->transform().eulerAngles().z, 20, 1e-3);
  EXPECT_GT(hub->PartikleDym->particleCount(), 0) << "set down with a puff of smoke";
}

TEST_F(SceneHelpers, ARandomLookShowsExactlyOneChildEachTimeEvenWithOneGone) {
  eng::GameObject* prop = eng::CreateGameObject("plot");
  // Kept off while the looks are being added, so the first choice is made by the first enable in
  // the loop, with all three children in place.
  prop->SetActive(false);
  std::vector<eng::GameObject*> dzieci;
  for (int i = 0; i < 3; ++i) {
    dzieci.push_back(eng::CreateGameObject("wyglad"));
    dzieci.back()->transform().SetParent(&prop->transform());
  }
  auto* los = prop->AddComponent<LosujIWlacz>();
  auto widac = [&] {
    int n = 0;
    for (int i = 0; i < prop->transform().childCount(); ++i)
      n += prop->transform().GetChild(i)->gameObject().activeSelf();
    return n;
  };
  for (int i = 0; i < 6; ++i) {
    if (i == 3) {
      // After three enables one look is destroyed. The frame that follows lets the removal take
      // effect, and the remaining enables must still show exactly one child, never the lost one.
      engine.Destroy(dzieci[0]);
      engine.RunFrames(1);
    }
    prop->SetActive(true);
    EXPECT_EQ(widac(), 1) << "enable " << i;
    prop->SetActive(false);
  }
  EXPECT_EQ(los->Childs.size(), 2u) << "the list made anew without the lost look";
}

// ---- ropes ----

TEST_F(SceneHelpers, ARopeWithBothEndsInOnePlaceKeepsItsLastTurn) {
  auto* lina = eng::CreateGameObject("lina")->AddComponent<LiniaSkal>();
  lina->Zlacze1 = &eng::CreateGameObject("a")->transform();
  lina->Zlacze2 = &eng::CreateGameObject("b")->transform();
  // A 3-4-5 triangle gives easy numbers: the rope is 5 long, its y scale equals that length, and
  // its up direction is (3, 4) / 5 = (0.6, 0.8).
  lina->Zlacze2->SetPosition({3, 4, 0});
  engine.RunFrames(1);
  EXPECT_NEAR(lina->Odl, 5, 1e-5);
  EXPECT_NEAR(lina->transform().localScale().y, 5, 1e-5);
  const eng::Vec3 gora = lina->transform().up();
  EXPECT_NEAR(gora.x, 0.6f, 1e-4) << "up points from the first joint to the second";
  EXPECT_NEAR(gora.y, 0.8f, 1e-4);
  // Remembered because joints in one place give no direction to turn to. The rope must then keep
  // this angle, shrink to length 0 and still follow the joints to their new place.
  const eng::Vec3 obrot = lina->transform().eulerAngles();
  lina->Zlacze1->SetPosition({5, 5, 0});
  lina->Zlacze2->SetPosition({5, 5, 0});
  engine.RunFrames(1);
  const eng::Vec3 p = lina->transform().position();
  EXPECT_FLOAT_EQ(p.x, 5);
  EXPECT_FLOAT_EQ(p.y, 5);
  EXPECT_NEAR(lina->transform().eulerAngles().z, obrot.z, 1e-3);
  // Normalising a zero-length vector divides by zero, and a NaN that got into the rotation would
  // spread to whatever is computed from it.
  EXPECT_FALSE(std::isnan(lina->transform().rotation().w));
  EXPECT_EQ(lina->transform().localScale().y, 0);
}

// ---- confetti ----

TEST_F(SceneHelpers, ConfettiNeverUsesTheLastOfSeveralPoints) {
  eng::GameObject* impreza = eng::CreateGameObject("impreza");
  impreza->SetActive(false);  // only its choice of point is looked at
  auto* c = impreza->AddComponent<Confetti>();
  std::vector<eng::Transform*> punkty;
  for (int i = 0; i < 3; ++i) punkty.push_back(&eng::CreateGameObject("p")->transform());
  struct Case {
    int ile;
    std::vector<int> dozwolone;
  };
  for (const Case& k : {Case{1, {0}}, Case{2, {0}}, Case{3, {0, 1}}}) {
    c->PozObj.assign(punkty.begin(), punkty.begin() + k.ile);
    bool widziany[3] = {false, false, false};
    // 200 draws make it practically certain that both allowed points of three turn up, so the test
    // can demand that each allowed point is seen as well as that the others are not.
    for (int i = 0; i < 200; ++i) {
      eng::Transform* t = c->LosujPunkt();
      for (int j = 0; j < 3; ++j) widziany[j] = widziany[j] || t == punkty[static_cast<size_t>(j)];
    }
    for (int j = 0; j < 3; ++j) {
      const bool dozwolony =
          std::find(k.dozwolone.begin(), k.dozwolone.end(), j) != k.dozwolone.end();
      EXPECT_EQ(widziany[j], dozwolony) << k.ile << " points, point " << j;
    }
  }
}

TEST_F(SceneHelpers, ConfettiWithoutPointsSaysSoOnceAndSpawnsNothing) {
  // Listening starts before the spawn, so a warning given on the very first enable is counted as
  // well.
  test_support::LogCapture log(eng::LogLevel::Warning);
  auto root = std::make_unique<eng::GameObject>("Impreza");
  // The confetti does get something to spawn, which leaves the missing points as the one reason
  // for nothing to appear.
  root->AddComponent<Confetti>()->ConfettiObj = Szablon("Wybuch");
  eng::GameObject* o = pool->Spawn(std::make_shared<eng::Prefab>("Test/Impreza", std::move(root)),
                                   {}, eng::Quat::identity());
  engine.RunFrames(120);
  // Switching it off and on starts it again; the message must not be repeated for that.
  o->SetActive(false);
  o->SetActive(true);
  engine.RunFrames(120);
  EXPECT_EQ(log.Count("has no points"), 1);
  // The confetti object came from this same pool, so it accounts for the one.
  EXPECT_EQ(pool->spawnedCount(), 1) << "only the confetti itself";
}

}  // namespace
