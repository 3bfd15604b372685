// The dragon's body: cracks that follow life and the side hits come from, the death,
// immortality, timed dragons and poison.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/RunCounters.h"
#include "director/Inventory.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "platform/render/Renderer.h"
#include "player/DragonOgon.h"
#include "player/Player.h"
#include "player/TrigerDragon.h"
#include "tests/player/DragonFixture.h"

namespace dragon_test {
namespace {

// The crack count is the missing share of life times the number of cracks, rounded to the nearest
// whole. With a maximum of 10 and 4 cracks, 8.75 misses exactly half a crack and rounds down to 0,
// 8.7 misses 0.52 and shows 1, and 6.25 misses 1.5 and goes up to 2.
TEST(Cracks, ShownForLifeWithHalvesToTheEvenSide) {
  struct {
    float life;
    int shown;
  } cases[] = {{10, 0}, {8.75f, 0}, {8.7f, 1}, {6.25f, 2}, {0.5f, 4}, {0, 4}};
  for (auto c : cases) EXPECT_EQ(Player::IleRysDlaZycia(c.life, 10, 4), c.shown) << c.life;
}

class Body : public FlatGround {
 protected:
  void SetUp() override {
    // The override replaces the base set-up, so without this call there would be no ground under
    // the dragon.
    FlatGround::SetUp();
    RunCounters::Register();
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    pm = eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    eng::CreateGameObject("Inventory")->AddComponent<Inventory>();
    // Maximum and current life both start at 10, and the damage and remaining life in the tests
    // below are reckoned from that.
    pm->LifeMaxSetup = 10;
    pm->LifeT = 10;
  }
  Player* Cialo(const std::string& path = "Dragons/SmokCzerwony") {
    // The body of any dragon, a digging one or one that moves by itself.
    auto prefab = engine.resources().LoadPrefab(path);
    if (!prefab) return nullptr;
    return eng::Instantiate(*prefab, {0, 0.61f, 0}, eng::Quat::identity())->GetComponent<Player>();
  }
  // The indices come out in ascending order, so front() is the visible crack with the lowest
  // index; the hit test relies on this.
  static std::vector<int> Widoczne(const Player& p) {
    std::vector<int> out;
    for (size_t i = 0; i < p.Rozw2D.size(); ++i) {
      if (p.Rozw2D[i]->enabled()) out.push_back(static_cast<int>(i));
    }
    return out;
  }
  Master* hub = nullptr;
  PlayerManager* pm = nullptr;
};

TEST_F(Body, HitsCrackTheSideTheyComeFromAndHealingHidesEveryCrack) {
  Player* p = Cialo();
  ASSERT_NE(p, nullptr);
  const int n = static_cast<int>(p->Rozw2D.size());
  ASSERT_GE(n, 4);
  EXPECT_TRUE(Widoczne(*p).empty()) << "full life shows no crack";

  // The crack nearest a hit from far behind the dragon is on the tail's end.
  const eng::Vec3 zTylu = p->Rozw2D.back()->transform().position() + eng::Vec3{-20, 0, 0};
  // One crack's worth of life plus a little, to land clear of a rounding edge: with 4 cracks the
  // hit takes 2.51, which is 1.004 cracks and shows one.
  p->Dostal(zTylu, 10.0f / n + 0.01f);
  EXPECT_EQ(Widoczne(*p), std::vector<int>{n - 1});
  EXPECT_LT(pm->LifeT, 10);
  // From far ahead: the front of the body.
  const eng::Vec3 zPrzodu = p->transform().position() + eng::Vec3{40, 0, 0};
  p->Dostal(zPrzodu, 10.0f / n);
  std::vector<int> w = Widoczne(*p);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_LT(w.front(), 2) << "one of the head's cracks";

  p->SetLife(10);
  EXPECT_TRUE(Widoczne(*p).empty());
  EXPECT_TRUE(p->LisaRozw.empty());
}

TEST_F(Body, NothingHurtsAnImmortalDragon) {
  Player* p = Cialo();
  pm->Niesmierelnyy = true;
  p->Dostal({0, 0, 0}, 5);
  p->SetLife(1);
  EXPECT_FLOAT_EQ(pm->LifeT, 10);
  EXPECT_TRUE(Widoczne(*p).empty());
}

TEST_F(Body, DeathBurstsTheBodyAndTailThenCallsTheGameOverOnce) {
  Player* p = Cialo();
  // Taken before the fatal hit, so the wait below can watch the object until it is switched off.
  eng::Ref<eng::GameObject> obj = &p->gameObject();
  p->Dostal({0, 0, 0}, 10);
  EXPECT_TRUE(p->Deth);
  p->Dostal({0, 0, 0}, 1);  // a second hit while dying starts nothing new
  EXPECT_FALSE(hub->GameOverB) << "the game over waits for the last tail segment";
  ASSERT_TRUE(RunUntil(
      engine, [&] { return !obj->activeSelf(); }, 600));
  EXPECT_TRUE(hub->GameOverB);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Deaths), 1);
  for (auto& o : p->Ogon_) EXPECT_FALSE(o->gameObject().activeSelf());
}

// At 60 frames a second the flag is cleared at 5 s, and 61 frames more are sure to contain a
// one-second tick. The last 13 s bring the total to 1141 frames, just over 19 s and so past the
// eighteenth second.
TEST_F(Body, ATimedDragonStaysImmortalForEighteenSecondsAndThenSwapsBack) {
  Player* p = Cialo("Dragons/Palec");
  ASSERT_TRUE(p->PowerUp);
  EXPECT_TRUE(pm->Niesmierelnyy);
  EXPECT_TRUE(hub->FingerDragon);
  engine.RunFrames(60 * 5);
  pm->Niesmierelnyy = false;  // something clears it meanwhile
  engine.RunFrames(61);
  EXPECT_TRUE(pm->Niesmierelnyy) << "each second's tick sets it again";
  EXPECT_EQ(pm->ZamianySmoka, 0);
  engine.RunFrames(60 * 13);
  EXPECT_EQ(pm->ZamianySmoka, 1);
  EXPECT_EQ(pm->OstatniSmok, "Dragons/SmokCzerwony");
  EXPECT_FALSE(hub->FingerDragon);
}

TEST_F(Body, PoisonHurtsEveryTickAndThrowsTheDragonUpUntilItIsClear) {
  eng::GameObject* lawa = eng::CreateGameObject("Lawa");
  lawa->SetLayer(TrigerDragon::kWarstwaTrucizny);
  // The pool spans y 0 to 1 and the dragon starts at 0.61, inside it.
  lawa->transform().SetPosition({0, 0.5f, 0});
  auto* k = lawa->AddComponent<eng::BoxCollider2D>();
  k->SetSize({2, 1});
  k->SetIsTrigger(true);
  Player* p = Cialo();
  auto* triger = p->gameObject().GetComponentInChildren<TrigerDragon>();
  ASSERT_NE(triger, nullptr);
  // Entry has to be awaited first: before it the flag is still false, and the wait for leaving
  // would end at once.
  ASSERT_TRUE(RunUntil(
      engine, [&] { return triger->WTruzciznie; }, 30));
  ASSERT_TRUE(RunUntil(
      engine, [&] { return !triger->WTruzciznie; }, 300))
      << "the push carries it clear of the pool";
  EXPECT_GT(p->transform().position().y, 1.5f);
  // Read only after the dragon has left, so the count matches the life lost: two ticks of 0.15
  // would leave 9.7.
  const int tiki = triger->TikiTrucizny;
  EXPECT_GE(tiki, 1);
  EXPECT_NEAR(pm->LifeT, 10 - 0.15f * static_cast<float>(tiki), 1e-3);
}

}  // namespace
}  // namespace dragon_test
