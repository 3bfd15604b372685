// The time machine on the results screen: ready exactly at six bulbs and the quota, the
// world change to the lowest locked world, the way out hidden until the travel ends, the
// ending trigger saved, and one world pool after it all.
#include <gtest/gtest.h>

#include "director/Master.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Transform.h"
#include "tests/frontend/ResultsFixture.h"
#include "tests/support/LogCapture.h"

namespace flow_test {
namespace {

class Machine : public Results {
 protected:
  // The current world finished but for `brakuje` brains of its quota.
  void Swiat(int w, std::vector<int> odblokowane, int brakuje = 0) {
    Pd().WybranySwiat = w;
    for (size_t i = 0; i < Pd().OdlokwaneSwiaty.size(); ++i) {
      Pd().OdlokwaneSwiaty[i] = i < odblokowane.size() ? odblokowane[i] : 0;
    }
    Pd().KeyForMachine[static_cast<size_t>(w)] = 6;
    Pd().KeyForMachine[3 - static_cast<size_t>(w)] = 2;  // another world's bulbs
    Pd().ZebraneMozgi = Quota() - brakuje;
    Pd().Zamek = 3;
  }
  bool Widac(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }
  // Presses the start button once it shows, then waits for Next.
  bool Podroz() {
    if (!RunUntil(
            engine, [] { return Ekran().BtnStartMachine->gameObject().activeInHierarchy(); },
            8 * 60)) {
      return false;
    }
    Ekran().StartTimeTravel();
    return RunUntil(
        engine, [] { return Flow().BtnNext->activeSelf() || !Wynik::instance; }, 20 * 60);
  }
};

TEST_F(Machine, OneBrainShortOfTheQuotaIsNotReady) {
  Swiat(0, {1}, 1);
  ASSERT_TRUE(Koniec({}));
  Sekundy(0.3);
  EXPECT_TRUE(Ekran().SprawdzamCZyGotowa);
  EXPECT_FALSE(Ekran().MaszynaGotowa);
  EXPECT_EQ(Pd().WybranySwiat, 0);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Machine), 0);
}

// Worlds 0 and 2 unlocked and world 2 finished: the machine goes to world 1, saved before
// the player sees it; every world's bulbs, the brains and the castle start again.
TEST_F(Machine, GoesToTheLowestLockedWorldAndBringsNextBackAfterTheTravel) {
  test_support::LogCapture log(eng::LogLevel::Debug);
  Swiat(2, {1, 0, 1});
  ASSERT_TRUE(Koniec({}));
  Sekundy(0.3);
  ASSERT_TRUE(Ekran().MaszynaGotowa);
  const DataCr::PlayerData zapisane = OnDisk(dir);
  EXPECT_EQ(zapisane.WybranySwiat, 1);
  EXPECT_EQ(zapisane.OdlokwaneSwiaty[1], 1);
  for (int k : zapisane.KeyForMachine) EXPECT_EQ(k, 0);
  EXPECT_EQ(zapisane.ZebraneMozgi, 0);
  EXPECT_EQ(zapisane.Zamek, 0);
  Sekundy(3);
  EXPECT_FALSE(Widac(Flow().BtnNext)) << "no way out while the machine is ready";
  EXPECT_FALSE(Widac(Flow().BtnExitMenu));

  ASSERT_TRUE(Podroz());
  EXPECT_TRUE(Widac(Flow().BtnNext));
  EXPECT_TRUE(Widac(Flow().BtnExitMenu));
  EXPECT_EQ(Ekran().SkoraKsiezniczki, LewelMenager::SkinOfPrincess(1));
  EXPECT_EQ(log.Count("Sprawdz Traveler"), 1);
  EXPECT_EQ(eng::RunSummary::Get(RunCounters::Travels), 1);
  // The run end's clean-up and the world change's both ran: one world pool.
  ASSERT_TRUE(Master::instance->PoolP);
  EXPECT_EQ(CountRoots(Master::instance->PoolP->name()), 1);
  EXPECT_TRUE(eng::Pools().Exists("P"));
}

// Every world unlocked and the last one finished: world 0 again, and without the ending
// seen, the ending is on disk at the end of the travel; seen, Next comes back. No
// "Traveler" for any world but 1.
TEST_F(Machine, TheLastWorldWithAllUnlockedTriggersTheEndingOnce) {
  for (bool bylo : {true, false}) {
    SCOPED_TRACE(bylo ? "ending seen" : "ending not seen");
    test_support::LogCapture log(eng::LogLevel::Debug);
    Swiat(3, {1, 1, 1, 1});
    Pd().ByloOutro = bylo;
    Pd().Outro = false;
    ASSERT_TRUE(Koniec({}));
    Sekundy(0.3);
    ASSERT_TRUE(Ekran().MaszynaGotowa);
    EXPECT_EQ(Pd().WybranySwiat, 0);
    ASSERT_TRUE(Podroz());
    EXPECT_EQ(OnDisk(dir).Outro, !bylo);
    EXPECT_EQ(log.Count("Sprawdz Traveler"), 0);
    if (!bylo) {
      EXPECT_FALSE(Wynik::instance) << "the screen goes before the ending";
      return;
    }
    Flow().SetMyState(State::MenuGlowne);
    Sekundy(1);
  }
}

}  // namespace
}  // namespace flow_test

namespace flow_test {
namespace {

// The gauge divides by the brain quota: one that is not above 0 is refused at load.
TEST(MachineQuota, AQuotaNotAboveZeroIsRefusedAtLoad) {
  eng::Engine engine;
  test_support::LogCapture log(eng::LogLevel::Warning);
  eng::GameObject* o = eng::CreateGameObject("LewelMenager");
  o->SetActive(false);
  auto* lm = o->AddComponent<LewelMenager>();
  lm->LiczbaMozgDoZebrr = 0;
  o->SetActive(true);
  EXPECT_EQ(lm->LiczbaMozgDoZebrr, 500);
  EXPECT_TRUE(log.Mentions("brain quota")) << (log.lines.empty() ? "" : log.lines.front());
}

}  // namespace
}  // namespace flow_test
