// The run's composition, the choice of the next segment and the castle conquest.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "director/IntMenager.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "player/Dragon.h"
#include "tests/director/LevelFixture.h"

namespace level_test {
namespace {

using Names = std::vector<std::string>;

bool In(const Names& list, const std::string& n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

class RunComposition : public LevelFlow {
 protected:
  // The profile fields are written first because UstaleniaNaPlayGry draws the run's lists from
  // them; a value changed after Compose does not alter lists already drawn.
  void Compose(int brains, int castle, int level, int world = 0) {
    Pd().WybranySwiat = world;
    Pd().ZebraneMozgi = brains;
    Pd().Zamek = castle;
    Pd().LevelZdobyty = level;
    Lm().Reset();
    Lm().UstaleniaNaPlayGry();
  }
  // The profile is read afresh on each call, so a castle or level advanced by ZdobytyZamekk counts
  // in the very next choice.
  std::string Next() { return Lm().KtoryLewelF(Pd().WybranySwiat, Pd().Zamek, Pd().LevelZdobyty); }
  // A requested castle is only handed out while a dragon exists; without this call the request is
  // dropped and the name is blank.
  void AddPlayer() { eng::CreateGameObject("Smok")->AddComponent<Dragon>(); }
};

TEST_F(RunComposition, BelowTheQuotaAtTheFirstLevelEveryHardNameIsAnotherEasyOne) {
  Compose(5, 0, 1);
  const Names& easy = Lm().LeweleLatwe_S0;
  ASSERT_EQ(Lm().PolaLatwych.size(), 2u);
  ASSERT_EQ(Lm().PolaTrudnych.size(), 17u);
  // A set drops duplicates, so 17 entries here mean that none of the 17 hard names was drawn
  // twice.
  std::set<std::string> distinct(Lm().PolaTrudnych.begin(), Lm().PolaTrudnych.end());
  EXPECT_EQ(distinct.size(), 17u);
  for (const auto& n : Lm().PolaTrudnych) EXPECT_TRUE(In(easy, n)) << n;
  // The two easy picks are appended at the end: 15 other easy names at 0 to 14, then the picks at
  // 15 and 16.
  EXPECT_EQ(Lm().PolaTrudnych[15], Lm().PolaLatwych[0]);
  EXPECT_EQ(Lm().PolaTrudnych[16], Lm().PolaLatwych[1]);
  // The chase keeps those of the 17 that the chase list holds, in order, topped up to 12.
  Names kept;
  for (const auto& n : Lm().PolaTrudnych) {
    if (In(Lm().LewelePoscig_S0, n)) kept.push_back(n);
  }
  // With 9 kept names the chase must hold at least 12, with 14 at least 14. It is an ASSERT
  // because the three-iterator std::equal below reads kept.size() elements of the chase without
  // checking its end.
  ASSERT_GE(Lm().PolaPoscig.size(), std::max<size_t>(kept.size(), 12));
  EXPECT_TRUE(std::equal(kept.begin(), kept.end(), Lm().PolaPoscig.begin()));
  for (const auto& n : Lm().PolaPoscig) EXPECT_TRUE(In(Lm().LewelePoscig_S0, n)) << n;
  EXPECT_EQ(easy.size(), 50u) << "draws work on copies";
  EXPECT_TRUE(Lm().zaMaloMozgowNaPoczatku);
}

// With the quota met, a level 3 run has a single hard name, so the order of the first four calls
// is fully known. The chase flag turns on within the call that returns the boss segment, not in
// the one before it.
TEST_F(RunComposition, QuotaMetGivesEasyEasyHardThenTheBossSegmentThenTheChase) {
  Compose(1000, 0, 3);
  ASSERT_EQ(Lm().PolaTrudnych.size(), 1u);
  ASSERT_EQ(Lm().PolaPoscig.size(), 15u);
  EXPECT_EQ(Next(), Lm().PolaLatwych[0]);
  EXPECT_EQ(Next(), Lm().PolaLatwych[1]);
  EXPECT_EQ(Next(), Lm().PolaTrudnych[0]);
  EXPECT_FALSE(Lm().Poscig);
  EXPECT_EQ(Next(), "0_X_0");
  EXPECT_TRUE(Lm().Poscig);
  for (int i = 0; i < 100; ++i) {
    // The history is copied first because Next changes it. It is a window of two names: from {a,
    // b}, drawing n leaves {b, n}. With 15 names in the chase, barring two still leaves 13 to draw
    // from.
    const Names before = Lm().OstatnioWylosowane;
    const std::string n = Next();
    EXPECT_TRUE(In(Lm().PolaPoscig, n)) << n;
    EXPECT_FALSE(In(before, n)) << n << " repeats the history";
    EXPECT_EQ(Lm().OstatnioWylosowane, (Names{before[1], n}));
  }
}

TEST_F(RunComposition, BelowTheQuotaHardGoesOnUntilTheRunsBrainsReachIt) {
  Compose(4, 0, 2);  // quota 10
  Next();
  Next();
  // Six picks from the hard list, where a run with its quota met would take one: the shortfall
  // keeps the hard part going, not a fixed count.
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(In(Lm().PolaTrudnych, Next()));
  EXPECT_FALSE(Lm().Poscig);
  // The quota counts the profile's brains and the run's together: 4 + 6 = 10, just enough.
  RunLinks::UstawMozgi(6);
  EXPECT_EQ(Next(), "0_X_0") << "the chase opens in the call that finds the quota met";
  EXPECT_TRUE(Lm().Poscig);
}

TEST_F(RunComposition, PlacedEasyNameIsReplacedByAHardOne) {
  Compose(1000, 0, 3);
  // ListaLeweli holds the segments already placed. The pool has one hard name here, so the
  // replacement is predictable.
  Sw().ListaLeweli.push_back(Lm().PolaLatwych[0]);
  EXPECT_EQ(Next(), Lm().PolaTrudnych[0]);
}

// A pool with nothing that is neither placed nor in the history must not hang the
// choice: it relaxes the history, then the placed rule, then takes the catalogue.
TEST_F(RunComposition, ChoiceNeverBlocksOnAnExhaustedPool) {
  Compose(0, 5, 3);  // quota 550, far away: hard for ever
  // Two easy segments count as already given, so the calls below go straight to the hard list.
  Lm().ZliczanieLatwych = 2;
  Lm().PolaTrudnych = {"0_T_3"};
  // The sole hard name is in the history, so the history rule has to give way first. Below, the
  // name is also marked as placed, and then the list is emptied, which leaves the world's
  // catalogue of hard names.
  Lm().OstatnioWylosowane = {"0_T_3", "x"};
  EXPECT_EQ(Next(), "0_T_3");
  Sw().ListaLeweli = {"0_T_3"};
  EXPECT_EQ(Next(), "0_T_3");
  Lm().PolaTrudnych.clear();
  const std::string fromCatalogue = Next();
  EXPECT_TRUE(In(Lm().LeweleTrudne_S0, fromCatalogue)) << fromCatalogue;
  Lm().Poscig = true;
  Lm().ZliczaniePoscig = 1;
  // The chase gives way in the same manner: its one name is both placed and in the history, and
  // still comes out.
  Lm().PolaPoscig = {"0_X_1"};
  Sw().ListaLeweli = {"0_X_1"};
  Lm().OstatnioWylosowane = {"0_X_1", "0_X_1"};
  EXPECT_EQ(Next(), "0_X_1");
}

TEST_F(RunComposition, MoreHardSegmentsThanTheWorldHasGivesAShorterRun) {
  // Set before Compose, since the hard names are drawn inside it. The draw ends at 20 distinct
  // names and does not repeat any to reach a higher number.
  Lm().LiczbaCzastek = 25;
  Compose(1000, 0, 19, 3);
  EXPECT_EQ(Lm().PolaTrudnych.size(), 20u);
  std::set<std::string> distinct(Lm().PolaTrudnych.begin(), Lm().PolaTrudnych.end());
  EXPECT_EQ(distinct.size(), 20u);
}

TEST_F(RunComposition, ConquestAdvancesCastleAndLevelAndCallsTheCastleNext) {
  Compose(1000, 2, 3);
  // Two easy picks move the run on, so that the zero in ZliczanieLatwych after the conquest shows
  // a fresh start.
  Next();
  Next();
  Pd().KeyForMachine[0] = 0;
  const int castles = Pd().SumaZdobytychZamkow[0];
  // The capture has to exist before the conquest, or the analytics line would be logged unseen.
  Complaints info(eng::LogLevel::Debug);
  Lm().ZdobytyZamekk();
  EXPECT_EQ(Pd().Zamek, 3);
  EXPECT_EQ(Pd().LevelZdobyty, 4);
  EXPECT_EQ(Pd().SumaZdobytychZamkow[0], castles + 1);
  EXPECT_EQ(RunLinks::ZebraneKeyForMachine(), 1);
  EXPECT_TRUE(flow_test::Flow().JestZarowkaEfekt);
  EXPECT_TRUE(RunLinks::NabityZdobytyLewel());
  EXPECT_EQ(Inventory::instance->LewelZdobytyT, 4);
  EXPECT_TRUE(Lm().SpamujZamekT);
  EXPECT_EQ(Lm().ZliczanieLatwych, 0);
  EXPECT_TRUE(std::count(info.lines.begin(), info.lines.end(), "analytics event Lewel4"));

  // The dragon is added just before the choice that needs it; the conquest itself ran without one.
  AddPlayer();
  // The name is built from world 0 and the new castle number 3, not from castle 2, with which the
  // run began.
  EXPECT_EQ(Next(), "0_Z_3");
  EXPECT_TRUE(Lm().SpamujZamekPoZBossa);
  EXPECT_TRUE(Lm().czyJestZarowkaWZamku);
  EXPECT_EQ(Lm().OstatnioWylosowane, (Names{"x", "x"})) << "a castle leaves the history";
  EXPECT_EQ(Next(), Lm().PolaLatwych[0]) << "the same composition starts again";
  EXPECT_FALSE(Lm().SpamujZamekPoZBossa);
}

TEST_F(RunComposition, ConquestEdgeCases) {
  // Each row is a state before the conquest and what must follow. Castle 5 wraps round to 0, while
  // castle 0 goes to 1. A bulb is given at 2 and 5 held but not at 6. Reaching level 18 or 2 is
  // reported, reaching 19 is not.
  struct C {
    int castle, bulbs, level;
    int castleAfter;
    bool bulb;
    bool analytics;
  };
  for (C c :
       {C{5, 6, 18, 0, false, false}, C{5, 5, 17, 0, true, true}, C{0, 2, 1, 1, true, true}}) {
    Compose(1000, c.castle, c.level);
    // Run state and the bulb flag are cleared for each row, so a bulb won in one row cannot pass
    // for a result of the next.
    RunLinks::ResetRunu();
    flow_test::Flow().JestZarowkaEfekt = false;
    Pd().KeyForMachine[0] = c.bulbs;
    Complaints info(eng::LogLevel::Debug);
    Lm().ZdobytyZamekk();
    EXPECT_EQ(Pd().Zamek, c.castleAfter) << c.castle;
    EXPECT_EQ(Pd().LevelZdobyty, c.level + 1);
    EXPECT_EQ(flow_test::Flow().JestZarowkaEfekt, c.bulb) << c.bulbs;
    const std::string event = "analytics event Lewel" + std::to_string(c.level + 1);
    EXPECT_EQ(std::count(info.lines.begin(), info.lines.end(), event) == 1, c.analytics) << c.level;
  }
}

TEST_F(RunComposition, DroppedCastleRequestWithoutAPlayerGivesTheBlankName) {
  Compose(1000, 0, 3);
  // The request is raised by hand, with no dragon in the scene. The call must also lower it, or
  // the following choices would meet the same request again.
  Lm().SpamujZamekT = true;
  EXPECT_EQ(Next(), " ");
  EXPECT_FALSE(Lm().SpamujZamekT);
}

TEST_F(RunComposition, PreloadCountsTwentyNamesInFives) {
  EnterRun();
  flow_test::Flow().Testowanie = true;
  Sw().LewelStringsTest.clear();
  // Twenty names make each one worth 100 / 20 = 5 percent.
  for (int i = 0; i < 20; ++i) Sw().LewelStringsTest.push_back("1_L_" + std::to_string(i));
  Lm().UstaleniaNaPlayGry();
  Names labels;
  ASSERT_TRUE(RunUntil(
      engine,
      [&labels] {
        // A label is noted only when it differs from the last one noted, so the frames spent
        // waiting on one load add a single entry. Noting comes before the end check, which lets
        // the final 100% be recorded in the poll that ends the wait.
        if (labels.empty() || labels.back() != Lm().PrelLoadNapis) {
          labels.push_back(Lm().PrelLoadNapis);
        }
        return !Lm().WczytujeLewele;
      },
      600));
  // Each label stays for the frames of the next load; the last one, 95%, gives way to
  // 100% in the same frame.
  Names expected;
  // This gives 0% to 90%, which is 19 labels; with 100% there are 20.
  for (int p = 0; p < 95; p += 5) expected.push_back(std::to_string(p) + "%");
  expected.push_back("100%");
  EXPECT_EQ(labels, expected);
  EXPECT_FLOAT_EQ(Lm().PrelLoad, 1);
  EXPECT_EQ(Sw().ListaLewSkr.size(), 20u) << "test segments place themselves as they load";
}

TEST_F(RunComposition, NextRunsPreloadUnloadsWhatItsCompositionDoesNotNeed) {
  EnterRun();
  Compose(1000, 0, 3);
  ASSERT_TRUE(RunUntil(
      engine, [] { return !Lm().WczytujeLewele; }, 600));
  // The names are copied because the second preload removes entries from BiblLeweli.
  Names before;
  for (const auto& [name, l] : Sw().BiblLeweli) before.push_back(name);
  Compose(1000, 0, 3, 1);  // a world-1 run needs none of them
  ASSERT_TRUE(RunUntil(
      engine, [] { return !Lm().WczytujeLewele; }, 600));
  Names wanted = Lm().PolaLatwych;
  wanted.insert(wanted.end(), Lm().PolaTrudnych.begin(), Lm().PolaTrudnych.end());
  wanted.insert(wanted.end(), Lm().PolaPoscig.begin(), Lm().PolaPoscig.end());
  // The segment that opens the chase is not in the three lists, yet the run needs it, so it may
  // stay loaded.
  wanted.push_back("1_X_0");
  for (const auto& [name, l] : Sw().BiblLeweli) EXPECT_TRUE(In(wanted, name)) << name;
  // Leaving the library is not enough: the scene behind each old name must be unloaded too.
  for (const auto& n : before) EXPECT_FALSE(engine.scenes().IsLoaded(n)) << n;
}

// Heavy templates load in parallel; the run start waits until the last one is in.
TEST_F(RunComposition, HeavyLoadsReportDoneOnlyWhenAllAre) {
  EnterRun();
  eng::SpawnPool* pool =
      eng::Pools().Exists("P") ? eng::Pools().Get("P") : eng::Pools().Create("P");
  Pd().WybranySwiat = 0;
  Lm().CiezkieRzeczyW0 = {"A_Pref/Latajace/W0/Helikopter"};
  Lm().WczytajCiezkieRzDoPooli();
  // One frame between the two calls lets the first load get under way, so the second starts while
  // the first may still be running.
  engine.RunFrames(1);
  Lm().CiezkieRzeczyW0 = {"A_Pref/Bossowie/World0/BossTruck"};
  Lm().WczytajCiezkieRzDoPooli();
  EXPECT_TRUE(Lm().WczytujeCiezkie);
  ASSERT_TRUE(RunUntil(
      engine, [pool] { return pool->HasPrefab("Helikopter"); }, 60));
  // Both templates may arrive in the same frame, and then there is no halfway state to check. If
  // the second is still out, the flag must stay up although the first is in.
  if (!pool->HasPrefab("BossTruck")) {
    EXPECT_TRUE(Lm().WczytujeCiezkie);
  }
  ASSERT_TRUE(RunUntil(
      engine, [] { return !Lm().WczytujeCiezkie; }, 60));
  EXPECT_TRUE(pool->HasPrefab("BossTruck"));
}

}  // namespace
}  // namespace level_test
