// The results screen: banking once, records only when beaten, the bulbs capped at six,
// the brain count-up, the fuel gauge, the double-coins offer and reward, the one-time
// windows and the analytics of a bulb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RunLinks.h"
#include "director/Inventory.h"
#include "frontend/OknoOpis.h"
#include "frontend/PanelGetZar.h"
#include "frontend/WinAnim.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/MyDispacher.h"
#include "tests/frontend/ResultsFixture.h"

namespace flow_test {
namespace {

void Monety(int n) { Inventory::instance->SetTotalCoin(n); }
std::string Tekst(const eng::Ref<eng::UILabel>& l) { return l ? l->text() : "<none>"; }
std::string Okno() { return Flow().OknoOtwarte ? Flow().OknoOtwarte->name() : ""; }

// A run equal to every record breaks none; one above breaks all three. The leaderboards
// get the stored records, in their order, only when signed in.
TEST_F(Results, BanksOnceAndBreaksOnlyRecordsItBeats) {
  struct {
    bool signedIn;
    Bieg bieg;
    bool rekord;
  } cases[] = {{true, {40, 7, 2, 0}, false}, {false, {41, 8, 3, 0}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rekord ? "above" : "equal");
    MyGoogleServices::TestSignedIn = c.signedIn;
    MyGoogleServices::instance->SubmittedScores.clear();
    Monety(100);
    Pd().ExtToalCoin = 5;
    Pd().P_JumpRecord = 2;
    Pd().CoinsRecord = 40;
    Pd().ScoreRecord = Wynik::RunScore(7, 2);
    Pd().LevelZdobyty = 2;
    const int64_t rekordy = eng::RunSummary::Get(RunCounters::Records);
    ASSERT_TRUE(Koniec(c.bieg));
    Sekundy(0.3);
    EXPECT_EQ(Pd().TotalCoin, 100 + c.bieg.monety);
    EXPECT_EQ(Pd().ExtToalCoin, 5 + c.bieg.monety);
    EXPECT_EQ(eng::RunSummary::Get(RunCounters::Records) - rekordy, c.rekord ? 3 : 0);
    EXPECT_EQ(Ekran().RekordHighScoreB, c.rekord);
    EXPECT_EQ(Pd().ScoreRecord, c.rekord ? Wynik::RunScore(8, 3) : Wynik::RunScore(7, 2));
    using Wpis = std::pair<std::string, int64_t>;
    std::vector<Wpis> oczekiwane;
    if (c.signedIn) {
      MyGoogleServices& gs = *MyGoogleServices::instance;
      oczekiwane = {Wpis{gs.ScoreLeaderboard, Pd().ScoreRecord},
                    Wpis{gs.PerfectJumpLeaderboard, Pd().P_JumpRecord},
                    Wpis{gs.LevelLeaderboard, 2}};
    }
    EXPECT_EQ(MyGoogleServices::instance->SubmittedScores, oczekiwane);
    Sekundy(6);
    EXPECT_EQ(PanelL().RekordHS->gameObject().activeSelf(), c.rekord);
    EXPECT_EQ(PanelR().RekordJump->gameObject().activeSelf(), c.rekord);

    // A second screen for the same run banks nothing.
    auto wynik = engine.resources().LoadPrefab("Interface/Wynik");
    eng::Instantiate(*wynik, Flow().KonternerNaInt.get());
    Sekundy(0.5);
    EXPECT_EQ(Pd().TotalCoin, 100 + c.bieg.monety);
    Flow().SetMyState(State::MenuGlowne);
    Sekundy(1);
  }
}

// Five bulbs and one won make six and one flies onto slot 5; six and one more stay six,
// the bar is parked and nothing flies.
TEST_F(Results, BulbsStopAtSixAndTheSixthLandsOnItsSlot) {
  for (int mam : {5, 6}) {
    SCOPED_TRACE(mam);
    Pd().KeyForMachine[0] = mam;
    Pd().ZebraneMozgi = 0;
    ASSERT_TRUE(Koniec({0, 0, 0, 1}));
    Sekundy(0.3);
    EXPECT_EQ(Pd().KeyForMachine[0], 6);
    bool leciala = false, zaparkowany = false;
    for (int i = 0; i < 4 * 60 && Ekran().IleMamJuzZarowek < 6 + (mam == 6); ++i) {
      leciala = leciala || Ekran().ZarokwoDoAnim->gameObject().activeSelf();
      const eng::Vec3 p = PanelL().ZarowkiKont->localPosition();
      zaparkowany = zaparkowany || (p.x == -400 && p.y == -100);
      engine.RunFrames(1);
    }
    EXPECT_EQ(Ekran().IleMamJuzZarowek, 6);
    EXPECT_EQ(leciala, mam == 5);
    EXPECT_EQ(zaparkowany, mam == 6) << "the full bar is parked";
    if (mam == 5) {
      // The flight's last step puts it on the slot, where it stays once hidden.
      const eng::Vec3 slot = Ekran().Zarowki[5]->position();
      const eng::Vec3 bulb = Ekran().ZarokwoDoAnim->position();
      EXPECT_NEAR(bulb.x, slot.x, 0.01f);
      EXPECT_NEAR(bulb.y, slot.y, 0.01f);
      EXPECT_TRUE(Ekran().Zarowki[5]->gameObject().activeSelf());
      for (auto& b : PanelL().ZAROWKInaPasku) EXPECT_EQ(b->color, eng::Color::white());
    }
    Flow().SetMyState(State::MenuGlowne);
    Sekundy(1);
  }
}

TEST(BrainCountUp, EndsExactlyAtTheRunsBrains) {
  struct {
    int n, kroki;
  } cases[] = {{100, 100}, {101, 26}, {501, 26}, {0, 0}, {10, 10}};
  for (auto c : cases) {
    int licznik = 0, kroki = 0;
    while (licznik < c.n) {
      licznik += Wynik::KrokNaliczania(c.n, licznik);
      ++kroki;
    }
    EXPECT_EQ(licznik, c.n) << c.n;
    EXPECT_EQ(kroki, c.kroki) << c.n;
  }
}

// The cheer comes once, and the reveal only after the count has reached the run's brains.
TEST_F(Results, TheCountUpCheersOnceAndTheRevealWaitsForItsEnd) {
  ASSERT_TRUE(Koniec({0, 130, 0, 0}));
  int przyOdsloneciu = -1;
  for (int i = 0; i < 12 * 60; ++i) {
    if (przyOdsloneciu < 0 && Ekran().IleRazyOdsloniecie > 0) {
      przyOdsloneciu = Ekran().MozgiNaliczanie();
    }
    engine.RunFrames(1);
  }
  EXPECT_EQ(przyOdsloneciu, 130);
  EXPECT_EQ(Ekran().IleRazyOkrzyk, 1);
  EXPECT_EQ(Ekran().IleRazyOdsloniecie, 1);
  EXPECT_EQ(Tekst(PanelL().ZebraneMozgiL), "130");
  EXPECT_EQ(Ekran().StanKsiezniczki, "Wynik_Spocznij");
}

// The gauge: whole percent only, full at the quota and above, the covers' effect once,
// and never on a screen that opened full.
TEST_F(Results, TheFuelGaugeReadsWholePercentAndFillsOnce) {
  LewelMenager::instance->LiczbaMozgDoZebrr = 1000;
  Pd().ZebraneMozgi = 0;
  ASSERT_TRUE(Koniec({}));
  Wynik& w = Ekran();
  struct {
    int mozgi;
    const char* label;
    float plyn;
  } cases[] = {{999, "99", -434 + 1.6f * 99.9f}, {1500, "100", -274}, {0, "0", -434}};
  for (auto c : cases) {
    w.RefreshPrels(c.mozgi);
    EXPECT_EQ(Tekst(w.ProcMozgow), c.label) << c.mozgi;
    EXPECT_NEAR(w.PoziomPlynu->localPosition().y, c.plyn, 0.01f) << c.mozgi;
  }
  Sekundy(1);
  EXPECT_EQ(w.IleRazyPaliwo, 1) << "crossing the quota twice plays it once";

  Flow().SetMyState(State::MenuGlowne);
  Sekundy(1);
  Pd().ZebraneMozgi = 1000;
  ASSERT_TRUE(Koniec({0, 5, 0, 0}));
  Sekundy(6);
  EXPECT_EQ(Ekran().IleRazyPaliwo, 0) << "the gauge was full already";
  EXPECT_TRUE(Ekran().MamPaliwo);
  EXPECT_FLOAT_EQ(Ekran().Zaslepki[0]->localScale().x, 1);
}

// The x2 button is offered only with a video ready and 11 to 499 run coins.
TEST_F(Results, TheDoubleCoinsOfferNeedsAVideoAndElevenToFourNinetyNineCoins) {
  Pd().CoinsRecord = 100000;
  struct {
    int monety;
    bool wideo;
    bool oferta;
  } cases[] = {{10, true, false},  {11, true, true}, {499, true, true},
               {500, true, false}, {0, true, false}, {50, false, false}};
  for (auto c : cases) {
    SCOPED_TRACE(c.monety);
    MyIronSource::TestVideoReady = c.wideo;
    const int64_t przed = eng::RunSummary::Get(RunCounters::X2Offers);
    ASSERT_TRUE(Koniec({c.monety, 0, 0, 0}));
    Sekundy(3);
    EXPECT_EQ(Flow().BtnX2->activeSelf(), c.oferta);
    EXPECT_EQ(eng::RunSummary::Get(RunCounters::X2Offers) - przed, c.oferta ? 1 : 0);
    Flow().SetMyState(State::MenuGlowne);
    Sekundy(1);
  }
}

// One reward adds the run's coins once and is saved; lifetime coins stay. A screen gone
// before the reward lands still gets its coins and its panel labels.
TEST_F(Results, TheDoublingAddsOnceIsSavedAndOutlivesItsScreen) {
  MyIronSource::TestVideoReady = true;
  Pd().CoinsRecord = 100000;
  for (bool usun : {false, true}) {
    SCOPED_TRACE(usun ? "screen destroyed" : "screen kept");
    Monety(200);
    ASSERT_TRUE(Koniec({50, 0, 0, 0}));
    Sekundy(3);
    ASSERT_TRUE(Flow().BtnX2->activeSelf());
    const int ext = Pd().ExtToalCoin;
    Flow().BtnX2->SendMessage("OnClick");
    EXPECT_FALSE(Flow().BtnX2->activeSelf());
    MyDispacher::RewardRegister("", "");
    engine.RunFrames(2);
    if (usun) eng::Destroy(Flow().WynikZespanowany.get());
    Sekundy(1);
    EXPECT_EQ(Pd().TotalCoin, 300);
    EXPECT_EQ(Pd().ExtToalCoin, ext);
    EXPECT_EQ(Tekst(PanelR().CoinCollectedIle), "100");
    EXPECT_EQ(Tekst(PanelR().TotalCoinsIle), "300");
    EXPECT_EQ(OnDisk(dir).TotalCoin, 300);
    Flow().SetMyState(State::MenuGlowne);
    Sekundy(1);
  }
  // A reward that comes with no results screen up doubles nothing.
  eng::Destroy(Flow().WynikZespanowany.get());
  engine.RunFrames(1);
  MyDispacher::RewardRegister("", "");
  Sekundy(1);
  EXPECT_EQ(Pd().TotalCoin, 300);
}

// The rating request: at level 4 once, never at 3, and never again once asked, even when
// another window kept it from opening.
TEST_F(Results, TheRatingRequestComesOnceFromLevelFour) {
  Pd().AskReview = false;
  Pd().LevelZdobyty = 3;
  ASSERT_TRUE(Koniec({}));
  engine.RunFrames(2);
  EXPECT_EQ(Okno(), "");
  EXPECT_FALSE(Pd().AskReview);
  Flow().SetMyState(State::MenuGlowne);
  Sekundy(1);

  Pd().LevelZdobyty = 4;
  Flow().OtworzOkno("Menu/WinTakNie");  // in the way
  ASSERT_TRUE(Koniec({}));
  engine.RunFrames(2);
  EXPECT_NE(Okno(), "WinRateApp");
  EXPECT_TRUE(OnDisk(dir).AskReview);
  Flow().SetMyState(State::MenuGlowne);
  Sekundy(1);
  ASSERT_TRUE(Koniec({}));
  engine.RunFrames(2);
  EXPECT_EQ(Okno(), "");
}

// The brain tutorial needs 21 brains and comes once, with its picture on layer 5.
TEST_F(Results, TheBrainTutorialNeedsTwentyOneBrainsAndComesOnce) {
  Pd().Tutorial1 = false;
  for (int mozgi : {20, 21, 21}) {
    SCOPED_TRACE(mozgi);
    const bool pierwszy = !Pd().Tutorial1;
    ASSERT_TRUE(Koniec({0, mozgi, 0, 0}));
    const bool ma = RunUntil(
        engine, [] { return Okno() == "WinTut_ArrowDol"; }, 6 * 60);
    EXPECT_EQ(ma, pierwszy && mozgi >= 21);
    if (ma) {
      engine.RunFrames(2);
      ASSERT_TRUE(OknoOpis::instance);
      eng::Transform* kont = OknoOpis::instance->KontObrazek.get();
      ASSERT_EQ(kont->childCount(), 1);
      eng::GameObject& obraz = kont->GetChild(0)->gameObject();
      EXPECT_FLOAT_EQ(obraz.transform().localScale().x, 0.6f);
      EXPECT_EQ(obraz.layer(), 5);
      EXPECT_EQ(obraz.transform().GetChild(0)->gameObject().layer(), 5);
      EXPECT_NE(Tekst(OknoOpis::instance->Label).find("% "), std::string::npos);
      Flow().ZamknijOkno();
    }
    Flow().SetMyState(State::MenuGlowne);
    Sekundy(1);
  }
}

// The bulb tutorial closes a window that is open and opens its own half a second later.
TEST_F(Results, TheBulbTutorialClosesTheOpenWindowFirst) {
  Pd().Tutorial2 = false;
  ASSERT_TRUE(Koniec({0, 0, 0, 1}));
  Sekundy(0.5);
  Flow().OtworzOkno("Menu/WinTakNie");
  eng::Ref<WinAnim> pierwsze = Flow().OknoOtwarte->GetComponent<WinAnim>();
  int zamkniete = -1, otwarte = -1;
  for (int i = 0; i < 10 * 60 && otwarte < 0; ++i) {
    if (zamkniete < 0 && (!pierwsze || pierwsze->Zamkinete)) zamkniete = i;
    if (Okno() == "WinTut_ArrowLeft") otwarte = i;
    engine.RunFrames(1);
  }
  ASSERT_GE(otwarte, 0);
  ASSERT_GE(zamkniete, 0);
  EXPECT_GE(otwarte - zamkniete, 29);
  EXPECT_TRUE(Pd().Tutorial2);
}

// The bulb panel counts the bulb the results have not banked yet, and flourishes.
TEST_F(Results, TheBulbPanelCountsTheBulbJustWon) {
  Pd().KeyForMachine[0] = 2;
  Flow().JestZarowkaEfekt = true;
  Pm().ZebraneKeyForMachine = 1;
  Flow().SetMyState(State::KoniecGry);
  Sekundy(0.5);
  const PanelGetZar* panel = Flow().PanelGetZarowke->GetComponent<PanelGetZar>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(Flow().PanelGetZarowke->activeSelf());
  EXPECT_EQ(Tekst(panel->tekst2), "3/6 RETRIEVE");
  EXPECT_TRUE(panel->Zagrane);
}

// A run without a bulb sends nothing and counts one more run without; a run with one
// sends both events, fields in order, and clears both counters.
TEST_F(Results, TheAnalyticsOfABulb) {
  Pd().IleGierZZebrZar = 2;
  Pd().IleRazyReviwe = 1;
  Pd().KeyForMachine[0] = 0;
  const size_t przed = RunLinks::WyslaneAnalityki().size();
  ASSERT_TRUE(Koniec({}));
  Sekundy(0.3);
  EXPECT_EQ(RunLinks::WyslaneAnalityki().size(), przed);
  EXPECT_EQ(Pd().IleGierZZebrZar, 3);
  Flow().SetMyState(State::MenuGlowne);
  Sekundy(1);

  ASSERT_TRUE(Koniec({0, 0, 0, 1}));
  Sekundy(0.3);
  const auto& wyslane = RunLinks::WyslaneAnalityki();
  ASSERT_GE(wyslane.size(), 2u);
  const std::string& a = wyslane[wyslane.size() - 2];
  EXPECT_EQ(a.rfind("ZdobytaZarowka Lewel=", 0), 0u) << a;
  size_t poz = 0;
  for (const char* pole : {"IleGierZZebrZar=3 ", "LifeUpgrade=", "TimeInOneGame=", "TotalCoins=",
                           "SpendCoins=", "MissleLExtrem=", "Godzila="}) {
    const size_t p = a.find(pole, poz);
    EXPECT_NE(p, std::string::npos) << pole << " in " << a;
    poz = p;
  }
  EXPECT_NE(wyslane.back().find("ZdobytaZarowka2 Lewel="), std::string::npos);
  EXPECT_NE(wyslane.back().find("IleGierZZebrZar=3 IleRazyRevie=1"), std::string::npos);
  EXPECT_EQ(Pd().IleGierZZebrZar, 0);
  EXPECT_EQ(Pd().IleRazyReviwe, 0);
}

}  // namespace
}  // namespace flow_test
