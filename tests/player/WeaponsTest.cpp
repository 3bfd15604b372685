// The dragon's own weapons (bubble field, rocket, laser, staff, gel ball), the finger
// dragon's strikes and the walking giant, over flat ground on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/RunCounters.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "opponents/EnemyLife.h"
#include "platform/core/PoolManager.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/input/Gesture.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "player/Dragon_Finger.h"
#include "player/Godzilla.h"
#include "player/LaskaEgipt.h"
#include "player/Piorun.h"
#include "player/Player.h"
#include "player/RakietaNaprow.h"
#include "player/ZelowaKulka.h"
#include "player/laserSmok.h"
#include "tests/player/DragonFixture.h"

namespace dragon_test {
namespace {

// Fires each weapon over flat ground and checks what it reaches, what it refuses and when it
// stops. The fixture makes the counters, the pool, the hub and the level manager before a weapon
// is spawned, and Wrog adds enemies that are found both by their colliders and through the
// manager's live list. Tests let frames run for growth, flight and falling, but call a weapon's
// search or contact method directly where the exact moment matters. Results are read from the
// weapon's fields, the counters and the pool's count.
class Weapons : public FlatGround {
 protected:
  void SetUp() override {
    FlatGround::SetUp();
    RunCounters::Register();
    if (!eng::Pools().Exists("P")) eng::Pools().Create("P");
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    lm = eng::CreateGameObject("LewelMenager")->AddComponent<LewelMenager>();
  }
  eng::GameObject* Szablon(const std::string& path, eng::Vec3 at) {
    auto prefab = engine.resources().LoadPrefab(path);
    return prefab ? eng::Instantiate(*prefab, at, eng::Quat::identity()) : nullptr;
  }
  // A standing enemy body on the enemy layer, listed as live.
  eng::GameObject* Wrog(eng::Vec3 at) {
    eng::GameObject* o = eng::CreateGameObject("Wrog");
    o->SetLayer(15);
    o->transform().SetPosition(at);
    o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.4f);
    o->AddComponent<EnemyLife>();
    // The list holds plain pointers to transforms, so a test that destroys an enemy has to clear
    // it as well.
    lm->ZombiWGrzee.push_back(&o->transform());
    return o;
  }
  static int64_t Ile(eng::WholeCount c) { return eng::RunSummary::Get(c); }

  Master* hub = nullptr;
  LewelMenager* lm = nullptr;
};

// The enemy's near edge is 2.5 - 0.4 = 2.1 from the field's centre, so it is touched only after
// growth. The count must be exactly 1, however many frames the two overlap.
TEST_F(Weapons, TheGrowingBubbleFieldReachesAnEnemyStandingNearIt) {
  Wrog({2.5f, 5, 0});
  ASSERT_NE(Szablon("BubbleBomb", {0, 5, 0}), nullptr);
  engine.RunFrames(130);
  EXPECT_EQ(Ile(RunCounters::Bubbled), 1) << "the field's trigger grows with its scale";
}

TEST_F(Weapons, TheRocketChoosesTheNearestEnemyAheadOfThePlayerAndOnScreen) {
  std::vector<eng::GameObject*> o;
  std::vector<eng::Collider2D*> k;
  for (float x : {-3.f, 4.f, 9.f, 31.f}) {
    o.push_back(Wrog({x, 2, 0}));
    k.push_back(o.back()->GetComponent<eng::Collider2D>());
  }
  // Rocket at 8: the one at -3 is behind the player (0), the one at 31 beyond the edge (30).
  EXPECT_EQ(RakietaNaprow::WybierzCel(k, {8, 2, 0}, 0, 30), k[2]);
  // From 5 the enemy at 4 is 1 away and the one at 9 is 4 away. The nearer one wins although it is
  // behind the rocket, because "ahead" is measured from the player at 0.
  EXPECT_EQ(RakietaNaprow::WybierzCel(k, {5, 2, 0}, 0, 30), k[1]);
  EXPECT_EQ(RakietaNaprow::WybierzCel(k, {8, 2, 0}, 10, 30), nullptr) << "none ahead";
}

TEST_F(Weapons, TheRocketLoopsThenDropsATargetThatFallsMoreThanFiveBehind) {
  Dragon* d = Smok();
  d->Rig->SetBodyType(eng::RigidbodyType2D::Kinematic);  // the player stays at x 0
  eng::GameObject* r = Szablon("Rakieta", {0, 30, 0});
  ASSERT_NE(r, nullptr);
  auto* rak = r->GetComponent<RakietaNaprow>();
  engine.RunFrames(20);
  EXPECT_TRUE(rak->Stop) << "still in its opening loop";
  ASSERT_TRUE(RunUntil(
      engine, [&] { return !rak->Stop; }, 120));
  engine.RunFrames(1);
  EXPECT_TRUE(rak->Szukaj) << "looks round once the loop is done";
  const eng::Vec3 p = r->transform().position();
  // At least 3, and so ahead of the player at 0 wherever the loop left the rocket, and also at
  // least 2 to the rocket's right.
  eng::GameObject* w = Wrog({std::max(p.x, 1.0f) + 2, p.y, 0});
  engine.RunFrames(1);
  rak->Szukanie();
  ASSERT_EQ(rak->Target.get(), &w->transform());
  engine.RunFrames(1);
  EXPECT_EQ(rak->Target.get(), &w->transform()) << "kept while ahead";
  auto* rig = w->GetComponent<eng::Rigidbody2D>();
  rig->SetBodyType(eng::RigidbodyType2D::Kinematic);
  // The body and the transform are both moved, so whichever is read gives 5.5 behind the player,
  // just over the limit of 5.
  rig->SetPosition({-5.5f, p.y});
  w->transform().SetPosition({-5.5f, p.y, 0});
  engine.RunFrames(1);
  EXPECT_EQ(rak->Target.get(), nullptr) << "more than 5 behind the player";
}

// One laser trial: where the enemy stands, whether a wall is put between, whether the dragon is
// underground, and whether a shot is expected.
struct LaserCase {
  const char* what;
  eng::Vec3 wrog;
  bool zaslona;
  bool podZiemia;
  bool strzela;
};

TEST_F(Weapons, TheLaserZapsOnlyAVisibleEnemyJustAheadWhileTheDragonIsAboveGround) {
  const LaserCase cases[] = {
      {"9.5 ahead", {9.5f, 5, 0}, false, false, true},
      {"10 ahead", {10, 5, 0}, false, false, false},
      {"behind", {-2, 5, 0}, false, false, false},
      {"behind a wall", {6, 5, 0}, true, false, false},
      {"dragon underground", {6, 5, 0}, false, true, false},
  };
  Dragon* d = Smok(-40, 0.61f);
  for (const LaserCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The last turn's enemy has been destroyed, and its pointer must not stay listed when the next
    // laser looks for targets.
    lm->ZombiWGrzee.clear();
    eng::GameObject* l = Szablon("LaserSmok", {0, 5, 0});
    eng::GameObject* w = Wrog(c.wrog);
    eng::GameObject* sciana = nullptr;
    if (c.zaslona) {
      sciana = eng::CreateGameObject("Sciana");
      sciana->SetLayer(14);
      sciana->transform().SetPosition({3, 5, 0});
      sciana->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 4});
    }
    engine.RunFrames(1);
    // Set after the frame and right before Sprawdz(), so the dragon's own update cannot change the
    // flag in between.
    d->UnderGroundT = c.podZiemia;
    auto* laser = l->GetComponent<laserSmok>();
    EXPECT_EQ(laser->Sprawdz(), c.strzela);
    engine.RunFrames(20);
    EXPECT_EQ(laser->Strzaly, c.strzela ? 1 : 0);
    EXPECT_FALSE(laser->inFire);
    eng::Destroy(l);
    eng::Destroy(w);
    if (sciana) eng::Destroy(sciana);
    // Lets the destroyed objects go before the next case, or an old wall or enemy could decide its
    // result.
    engine.RunFrames(1);
  }
}

TEST_F(Weapons, TheStaffSticksOnItsFirstGroundContactAndDrawsTenStepsDown) {
  eng::GameObject* s = Szablon("LaskaEgipt", {0, 3, 0});
  ASSERT_NE(s, nullptr);
  auto* laska = s->GetComponent<LaskaEgipt>();
  ASSERT_TRUE(RunUntil(
      engine, [&] { return laska->HitGround; }, 600));
  const eng::Vec3 gdzie = s->transform().position();
  ASSERT_TRUE(RunUntil(
      engine, [&] { return laska->Narysowana; }, 400));
  ASSERT_EQ(laska->VektorsList.size(), 1u + LaskaEgipt::kOdcinki);
  for (size_t i = 1; i < laska->VektorsList.size(); ++i) {
    EXPECT_LT(laska->VektorsList[i].y, laska->VektorsList[i - 1].y - 1.0f) << i;
  }
  // Another ground contact changes nothing.
  eng::GameObject* ziemia = eng::CreateGameObject("Ziemia2");
  ziemia->SetLayer(30);
  auto* k = ziemia->AddComponent<eng::BoxCollider2D>();
  // The contact is delivered by hand. A second run of the sticking code would show as extra points
  // in the list or as a moved staff.
  laska->OnTriggerEnter2D(*k);
  engine.RunFrames(5);
  EXPECT_EQ(laska->VektorsList.size(), 1u + LaskaEgipt::kOdcinki);
  EXPECT_EQ(s->transform().position(), gdzie);
}

TEST_F(Weapons, TheGelBallIgnoresVehiclesAndBurstsIntoTenOnAnythingElse) {
  eng::GameObject* b = Szablon("ZelowaKulka", {0, 2, 0});
  ASSERT_NE(b, nullptr);
  auto* kulka = b->GetComponent<ZelowaKulka>();
  eng::GameObject* auto_ = eng::CreateGameObject("Auto");
  auto_->SetLayer(29);
  auto_->transform().SetPosition({0, -30, 0});  // out of the ball's way
  auto_->AddComponent<eng::BoxCollider2D>();
  // The car stands 30 below, out of reach, so the contact with it is built by hand instead of
  // waiting for the physics.
  eng::Collision2D zAutem(b->GetComponent<eng::Collider2D>(),
                          auto_->GetComponent<eng::Collider2D>(), {}, {});
  kulka->OnCollisionEnter2D(zAutem);
  EXPECT_FALSE(kulka->Peklo);
  // The ball itself was instantiated outside the pool, so its end does not lower this count and
  // the difference is exactly the small balls.
  const int przed = eng::Pools().Get("P")->spawnedCount();
  ASSERT_TRUE(RunUntil(
      engine, [&] { return kulka->Peklo; }, 300))
      << "lands on the ground; at y " << b->transform().position().y;
  EXPECT_EQ(eng::Pools().Get("P")->spawnedCount(), przed + ZelowaKulka::kMaleKulki);
}

}  // namespace
}  // namespace dragon_test
