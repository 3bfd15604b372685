/*
 * Banks a finished run and then plays its results. StartWyniki writes coins, bulbs, brains and
 * records to the profile before the animations, which work on separate counts and catch up with
 * it. ZaczynamyAnimacje awaits the bulbs, the brain count and the record badges in turn, while the
 * score reveal runs beside them. When a world's bulbs and brain quota are complete, the profile
 * moves to the next world at once and the time machine is offered; StartTimeTravel then shows the
 * change. Panels are looked up again after waits, since they may have gone.
 */
#include "frontend/Wynik.h"

#include <algorithm>
#include <cstdint>

#include "core/AudioLinks.h"
#include "core/ExtensionMethods.h"
#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "frontend/OknoOpis.h"
#include "frontend/WynikL.h"
#include "frontend/WynikR.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIHitArea.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/Achivments.h"
#include "services/MyGoogleServices.h"
#include "services/MyIronSource.h"

REGISTER_COMPONENT(Wynik);

namespace {

// The princess's results states play on this layer of her animator.
constexpr int kWarstwaWynikow = 3;
// Both the cap on the bulbs stored for a world and the exact number that the machine check asks
// for.
constexpr int kZarowekNaSwiat = 6;
// The fuel gauge's liquid, empty and full.
constexpr float kPlynMin = -434;
constexpr float kPlynMax = -274;

// These small helpers accept an empty pointer and do nothing, so a screen that lacks a part still
// plays the rest.
void Pokaz(eng::Transform* t, bool on) {
  if (t) t->gameObject().SetActive(on);
}
void Pokaz(eng::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
void Lokalnie(eng::Transform* t, eng::Vec3 p) {
  if (t) t->SetLocalPosition(p);
}
void LokalnieX(eng::Transform* t, float x) {
  if (!t) return;
  eng::Vec3 p = t->localPosition();
  t->SetLocalPosition({x, p.y, p.z});
}
void Napisz(eng::UILabel* l, const std::string& s) {
  if (l) l->SetText(s);
}
// The number of characters, which callers multiply by a width to place a badge or icon beside a
// number; a missing label counts as 0.
float Dlugosc(const eng::UILabel* l) { return l ? static_cast<float>(l->length()) : 0; }
// Slides an object in from wherever it stands, so its starting place must be set beforehand. It is
// switched on at once, even when the move is delayed.
void Wjedz(eng::Transform* t, eng::Vec3 do_, float delay = 0) {
  if (!t) return;
  t->gameObject().SetActive(true);
  eng::Tween::MoveLocal(*t, do_, 0.4f).SetEase(eng::Ease::BackOut).SetDelay(delay);
}
void Punch(eng::Transform* t, eng::Vec3 skala, float czas) {
  if (t) eng::Tween::ScaleLocal(*t, skala, czas).SetEase(eng::Ease::Punch);
}
void Punch(eng::UILabel* l, eng::Vec3 skala, float czas) {
  if (l) Punch(&l->transform(), skala, czas);
}

// Bulbs stored for the chosen world. A negative world is read as 0, and a world past the end of
// the list has none.
int Klucze(const PlayerData& pd) {
  const size_t w = static_cast<size_t>(std::max(pd.WybranySwiat, 0));
  return w < pd.KeyForMachine.size() ? pd.KeyForMachine[w] : 0;
}

// Needs no results screen, so PodwojenieWyniku can use it even when that screen has gone.
WynikR* PanelRZeSceny() {
  eng::GameObject* o = FlowLinks::WynikRSkr();
  return o ? o->GetComponent<WynikR>() : nullptr;
}

}  // namespace

void Wynik::Fields(eng::FieldVisitor& v) {
  v("WorldNameL", WorldNameL);
  v("PoziomLabel", PoziomLabel);
  v("NextWorldNameL", NextWorldNameL);
  v("ProcMozgow", ProcMozgow);
  v("PoziomPlynu", PoziomPlynu);
  v("AnimKsiezniczna", AnimKsiezniczna);
  v("KsiezniczkaRend", KsiezniczkaRend);
  v("Ksiezniczka", Ksiezniczka);
  v("AnimsPlysk", AnimsPlysk);
  v("Dorr", Dorr);
  v("ZarokwoDoAnim", ZarokwoDoAnim);
  v("Zarowki", Zarowki);
  v("Zaslepki", Zaslepki);
  v("PrelMozgi", PrelMozgi);
  v("BtnStartMachine", BtnStartMachine);
  v("TloBtn", TloBtn);
  v("Blik", Blik);
  v("ZegarKolo", ZegarKolo);
  v("CenterZegr", CenterZegr);
  v("LightOnFloor", LightOnFloor);
}

void Wynik::Methods(eng::MethodTable& t) {
  t.Add("StartTimeTravel", &Wynik::StartTimeTravel);
  t.Add("PublikujWyniki", &Wynik::PublikujWyniki);
}

void Wynik::Awake() {
  instance = this;
  // The ad service doubles the coins while a results screen is up.
  MyIronSource::EkranWynikow = this;
  MyIronSource::PodwojenieWyniku = &Wynik::PodwojenieWyniku;
  eng::RunSummary::Add(RunCounters::Results, 1);
  StartSequence(StartWyniki());
}

// Leaving before the count-up has finished (Next pressed at once) still keeps what it
// changed, such as a tutorial shown.
void Wynik::OnDestroy() {
  // zapisanyKoniec_ is set wherever the closing save is made: at the end of the animations, on the
  // change of world, and when the ending becomes due.
  if (zapisuje_ && !zapisanyKoniec_) ProfileLinks::SaveZmienne();
}

WynikL* Wynik::PanelL() const {
  eng::GameObject* o = FlowLinks::WynikLSkr();
  return o ? o->GetComponent<WynikL>() : nullptr;
}

WynikR* Wynik::PanelR() const { return PanelRZeSceny(); }

// Large counts move in steps of 4 or 20 while the step stays below n, then by ones, so the count
// lands exactly on n. For 103 it goes by fours to 100 and then 101, 102, 103; for 600 it goes by
// twenties to 580 and then takes twenty single steps.
int Wynik::KrokNaliczania(int n, int c) {
  if (n <= 100) return 1;
  const int duzy = n <= 500 ? 4 : 20;
  return c + duzy < n ? duzy : 1;
}

// ---- A: banking ----

eng::Sequence Wynik::StartWyniki() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  CzyODblokowaneWszystkie = false;
  Pokaz(FlowLinks::TloWyniki(), false);
  // A second results screen for the same run shows it again and banks nothing.
  zapisuje_ = pd && RunLinks::JestPlayerManager() && !RunLinks::WynikZapisany();
  if (!zapisuje_) {
    eng::Log::Warning("Wynik: no profile or run statistics, or this run is banked already");
  }
  if (zapisuje_) {
    // Marked before the first wait, so another results screen opened during the animations finds
    // the run already banked.
    RunLinks::UstawWynikZapisany();
    pd->IleRazyEnd = DodajNasycajac(pd->IleRazyEnd, 1);
    // The rating window is first asked for at level 4.
    if (pd->LevelZdobyty > 3 && !pd->AskReview) {
      FlowLinks::OtworzOkno("Menu/WinRateApp");
      pd->AskReview = true;  // never again, also when another window kept it shut
      ProfileLinks::SaveZmienne();
    }
  }
  // Hidden until RekordyE decides whether to offer doubling.
  Pokaz(FlowLinks::BtnX2(), false);
  co_await eng::WaitForSeconds(0.2);

  WynikL* l = PanelL();
  WynikR* r = PanelR();
  if (l) {
    // The groups are hidden and parked to the side here; HighScoreE later slides them in from
    // these places.
    l->gameObject().SetActive(true);
    Pokaz(l->RekordMozgi.get(), false);
    Pokaz(l->RekordHS.get(), false);
    if (l->MozgiKont) l->MozgiKont->SetLocalScale({1, 1, 1});
    Lokalnie(l->HIGHSORE_Kont.get(), {-200, 0, 0});
    Pokaz(l->HIGHSORE_Kont.get(), false);
    Lokalnie(l->MozgiKont.get(), {-100, 163, 0});
    Lokalnie(l->ZarowkiKont.get(), {-500, 0, 0});
    l->transform().SetLocalPosition({-800, 0, 0});
    Pokaz(l->MozgiKont.get(), false);
  }
  if (r) {
    r->gameObject().SetActive(true);
    Pokaz(r->RekordCoinsCol.get(), false);
    Pokaz(r->RekordJump.get(), false);
    Lokalnie(r->TotalCoinCKont.get(), {400, 0, 0});
    Pokaz(r->TotalCoinCKont.get(), false);
    for (eng::Transform* k : {r->CoinCKont.get(), r->JumpKont.get()}) {
      if (!k) continue;
      // The rows keep their own height, and just x and z are set.
      k->SetLocalPosition({400, k->localPosition().y, 0});
      k->gameObject().SetActive(false);
    }
  }
  const int monety = RunLinks::CoinCollected();
  const int mozgi = RunLinks::MozgiCollected();
  const int skoki = RunLinks::PerfectJumps();
  const int zarowki = RunLinks::ZebraneKeyForMachine();
  // The inventory's total comes first, then the profile's, and 0 when neither is there.
  const int przed = RunLinks::JestInventory() ? RunLinks::TotalCoin() : (pd ? pd->TotalCoin : 0);
  if (r) {
    Napisz(r->CoinCollectedIle.get(), std::to_string(monety));
    // The total is shown without this run's coins; HighScoreE replaces it with the new sum when
    // the run brought coins.
    Napisz(r->TotalCoinsIle.get(), std::to_string(przed));
    r->WyrownajMonety();
  }
  if (zapisuje_) {
    // The run's coins are added either through the inventory or directly to the profile, not by
    // both branches. ExtToalCoin below grows in both cases.
    if (RunLinks::JestInventory()) {
      RunLinks::SetTotalCoin(przed + monety);
    } else {
      pd->TotalCoin += monety;
    }
    pd->ExtToalCoin += monety;
    eng::RunSummary::Add(RunCounters::BankedCoins, monety);
  }
  Napisz(PoziomLabel.get(),
         eng::Localization::Get("Level") + " " + std::to_string(RunLinks::LewelZdobytyT()));
  // Must come before the bulbs and brains are banked, so that the display opens on the old counts.
  // With 2 bulbs stored and 1 collected, the row opens with 2 lit while the profile goes on to 3,
  // and the flight lights the third.
  UpdateInfo();
  if (zapisuje_) {
    const size_t w = static_cast<size_t>(std::max(pd->WybranySwiat, 0));
    if (w < pd->KeyForMachine.size()) {
      const int bylo = pd->KeyForMachine[w];
      // With 5 stored and 3 collected the result is 6, and the run summary is given 1, the number
      // really added.
      pd->KeyForMachine[w] = std::min(bylo + zarowki, kZarowekNaSwiat);
      eng::RunSummary::Add(RunCounters::BankedBulbs, pd->KeyForMachine[w] - bylo);
    }
    // The count before this run is kept as the base that the brain count-up adds to.
    TempZebraneMozgi = pd->ZebraneMozgi;
    pd->ZebraneMozgi += mozgi;
    eng::RunSummary::Add(RunCounters::BankedBrains, mozgi);
    const int wynik = RunScore(mozgi, skoki);
    // A record must be beaten: an equal result leaves both the value and the flag as they were.
    // The flags later choose the badges.
    if (skoki > pd->P_JumpRecord) pd->P_JumpRecord = skoki, RekordPerfJumpB = true;
    if (monety > pd->CoinsRecord) pd->CoinsRecord = monety, RekordCoinColectB = true;
    if (wynik > pd->ScoreRecord) pd->ScoreRecord = wynik, RekordHighScoreB = true;
    eng::RunSummary::Add(RunCounters::Records,
                         int{RekordPerfJumpB} + int{RekordCoinColectB} + int{RekordHighScoreB});
    // Sent after the records are raised, so the boards receive the new values.
    PublikujWyniki();
    ProfileLinks::SaveZmienne();
    // The cloud copy follows the local save.
    if (MyGoogleServices::instance && MyGoogleServices::instance->isSignedIn()) {
      ProfileLinks::SendDataToCloud();
    }
  } else if (pd) {
    // The profile may already include this run, so its brains are taken off again: 120 stored and
    // 30 collected start the count at 90. The floor of 0 covers a profile emptied by a change of
    // world.
    TempZebraneMozgi = std::max(pd->ZebraneMozgi - mozgi, 0);
  }
  if (r) r->Wysun();
  if (l) l->Wysun();
  SetSkinPrincesS();
  // Needs the bulbs and brains banked above. A ready machine moves the profile to the next world
  // here, so the princess's dress was chosen just before, while the profile still named the world
  // that was played.
  if (zapisuje_ && !SprawdzamCZyGotowa && !MaszynaGotowa) SprawdzCzyMaszyngaGotowa();
  if (zapisuje_) {
    if (zarowki < 1) {
      // Counts runs without a bulb since the last one that had some. The next run with a bulb
      // reports the number and sets it back to 0.
      pd->IleGierZZebrZar += 1;
    } else {
      const int lewel = RunLinks::LewelZdobytyT() - 1;
      // Reads 0 for an upgrade the list is too short to hold.
      auto wpis = [&](size_t i, const std::vector<int>& lista) {
        return i < lista.size() ? lista[i] : 0;
      };
      RunLinks::Analityka("ZdobytaZarowka", {{"Lewel", lewel},
                                             {"IleGierZZebrZar", pd->IleGierZZebrZar},
                                             {"LifeUpgrade", wpis(0, pd->UgradeArmorDragon)},
                                             {"TimeInOneGame", HubLinks::TimeInGame()},
                                             {"TotalCoins", pd->TotalCoin},
                                             {"SpendCoins", pd->SumaWydKasy},
                                             {"MissleLExtrem", wpis(8, pd->UpgradeItems)},
                                             {"Godzila", wpis(13, pd->UpgradeItems)}});
      RunLinks::Analityka("ZdobytaZarowka2", {{"Lewel", lewel},
                                              {"IleGierZZebrZar", pd->IleGierZZebrZar},
                                              {"IleRazyRevie", pd->IleRazyReviwe}});
      // Reset only after both events have read the counters.
      pd->IleRazyReviwe = 0;
      pd->IleGierZZebrZar = 0;
    }
    // Set after the machine check, so a run that completed a world reports the next one.
    eng::RunSummary::Set(RunCounters::World, pd->WybranySwiat);
  }
  co_await ZaczynamyAnimacje();
}

// ---- B: the animation chain ----

eng::Sequence Wynik::ZaczynamyAnimacje() {
  co_await eng::NextFrame();
  co_await AnimujCoins();
  WynikL* l = PanelL();
  eng::Transform* kont = l ? l->ZarowkiKont.get() : nullptr;
  const int wygrane = RunLinks::ZebraneKeyForMachine();
  if (wygrane <= 0) {
    // Parked off to the left; SpamowanieMozgow brings the row in from here.
    Lokalnie(kont, {-400, -100, 0});
  } else {
    AudioLinks::Audio1FromString("WHOOSH_", 1, 0.4f);
    if (kont) {
      kont->SetLocalPosition({-400, 0, 0});
      eng::TweenHandle h =
          eng::Tween::MoveLocal(*kont, {0, 0, 0}, 1.1f).SetEase(eng::Ease::ElasticOut);
      // With the row already full no bulb will fly, so the slide is dropped and the row parked as
      // in a run without bulbs.
      if (IleMamJuzZarowek > kZarowekNaSwiat - 1) {
        h.Kill();
        kont->SetLocalPosition({-400, -100, 0});
      }
    }
    // AnimacjaZarowki raises IleMamJuzZarowek on each pass, so 5 bulbs in place and 3 collected
    // give one flight.
    for (int i = 0; i < wygrane && IleMamJuzZarowek < kZarowekNaSwiat; ++i) {
      co_await AnimacjaZarowki();
    }
  }
  co_await SpamowanieMozgow();
  co_await RekordyE();
  co_await eng::NextFrame();
  // Set before saving, so that OnDestroy does not save once more.
  zapisanyKoniec_ = true;
  ProfileLinks::SaveZmienne();
}

// ---- C: the reveal ----

eng::Sequence Wynik::HighScoreE() {
  ++IleRazyOdsloniecie;
  PlayerData* pd = ProfileLinks::InstDataKlas();
  const int mozgi = RunLinks::MozgiCollected();
  const int monety = RunLinks::CoinCollected();
  const int skoki = RunLinks::PerfectJumps();
  // The brain tutorial comes once per profile, from 21 brains in a run, and only while no other
  // window is open and the game is still in its end state.
  if (pd && !pd->Tutorial1 && mozgi >= 21 && !FlowLinks::OknoOtwarte() &&
      FlowLinks::Is(GameMode::KoniecGry)) {
    pd->Tutorial1 = true;
    FlowLinks::OtworzOkno("Menu/WinTut_ArrowDol");
    // Takes the percentage as the gauge shows it at this moment.
    const std::string proc = ProcMozgow ? ProcMozgow->text() : std::string("0");
    StartSequence(OknoOpisWypelnij(eng::Localization::Get("You Rock!"),
                                   eng::Localization::Get("TutorialMozg") + " " + proc + "% " +
                                       eng::Localization::Get("TutorialMozgi"),
                                   "Interface/Brain"));
  }
  WynikL* l = PanelL();
  WynikR* r = PanelR();
  AudioLinks::Audio1FromString("WHOOSH_", 0.5f, 0.4f);
  // The brain counter shrinks away in the 0.1 s awaited below, before the score group slides in.
  if (l && l->MozgiKont) {
    eng::Tween::ScaleLocal(*l->MozgiKont, {0, 0, 0}, 0.1f).SetEase(eng::Ease::QuadInOut);
  }
  co_await eng::WaitForSeconds(0.1);
  AudioLinks::Audio1FromString("WHOOSH_", 1, 0.4f);
  l = PanelL();
  r = PanelR();
  if (l) {
    Wjedz(l->HIGHSORE_Kont.get(), {0, 0, 0});
    // The score first shows the brains alone; the jumps are added further down.
    Napisz(l->HighScoreL.get(), std::to_string(mozgi));
  }
  if (r) Wjedz(r->TotalCoinCKont.get(), {0, 0, 0});
  co_await eng::WaitForSeconds(0.5);
  AudioLinks::Audio1FromString("WHOOSH_", 1.4f, 0.4f);
  if ((r = PanelR())) Wjedz(r->CoinCKont.get(), {0, -123, 0});
  co_await eng::WaitForSeconds(0.5);
  // A run without coins skips the punch, the new total and the extra wait.
  if (monety >= 1) {
    AudioLinks::Audio1FromString("collect_item_15", 1, 1);
    if ((r = PanelR())) {
      Punch(r->CoinCollectedIle.get(), {0.8f, 0.8f, 1}, 0.8f);
      Punch(r->TotalCoinsIle.get(), {0.8f, 0.8f, 1}, 0.8f);
      Napisz(r->TotalCoinsIle.get(), std::to_string(RunLinks::TotalCoin()));
      r->WyrownajMonety();
    }
    co_await eng::WaitForSeconds(0.5);
  }
  AudioLinks::Audio1FromString("WHOOSH_", 1.8f, 0.4f);
  if ((r = PanelR())) {
    Wjedz(r->JumpKont.get(), {0, 46, 0});
    Napisz(r->PerfectJumpILe.get(), std::to_string(skoki));
  }
  if (skoki >= 1) {
    co_await eng::WaitForSeconds(0.5);
    AudioLinks::Audio1FromString("collect_item_15", 1.5f, 1);
    l = PanelL();
    if ((r = PanelR())) Punch(r->PerfectJumpILe.get(), {0.8f, 0.8f, 1}, 0.8f);
    if (l) {
      Punch(l->HighScoreL.get(), {0.8f, 0.8f, 1}, 0.8f);
      // The same RunScore that was compared with the record, so the number shown and the badge
      // agree.
      Napisz(l->HighScoreL.get(), std::to_string(RunScore(mozgi, skoki)));
    }
  }
  co_await eng::NextFrame();
}

// ---- D: badges, the double-coins offer, the bulb tutorial ----

eng::Sequence Wynik::RekordyE() {
  const int monety = RunLinks::CoinCollected();
  if (RekordHighScoreB) {
    co_await eng::WaitForSeconds(0.3);
    if (WynikL* l = PanelL(); l && l->RekordHS) {
      // The badge moves with the length of the number: four characters put it at x = 88.
      LokalnieX(l->RekordHS.get(), 22 * Dlugosc(l->HighScoreL.get()));
      co_await EfektRekordow(l->RekordHS.get());
    }
    AudioLinks::Audio3FromString("collect_item_11", 1, 1);
    co_await eng::WaitForSeconds(0.3);
  }
  if (RekordCoinColectB) {
    if (WynikR* r = PanelR(); r && r->RekordCoinsCol) {
      // On this side the badge moves left as the number grows: three characters put it at x = -30.
      LokalnieX(r->RekordCoinsCol.get(), -10 * Dlugosc(r->CoinCollectedIle.get()));
      co_await EfektRekordow(r->RekordCoinsCol.get());
    }
    AudioLinks::Audio3FromString("collect_item_11", 1.1f, 1);
    co_await eng::WaitForSeconds(0.3);
  }
  if (RekordPerfJumpB) {
    AudioLinks::Audio3FromString("collect_item_11", 1.2f, 1);
    if (WynikR* r = PanelR(); r && r->RekordJump) {
      LokalnieX(r->RekordJump.get(), -10 * Dlugosc(r->PerfectJumpILe.get()));
      co_await EfektRekordow(r->RekordJump.get());
    }
    co_await eng::WaitForSeconds(0.3);
  }
  co_await eng::WaitForSeconds(0.4);
  const bool wideo = MyIronSource::instance && MyIronSource::instance->isRewardedVideoAvailable();
  // Doubling is offered from 11 to 499 coins, both included, and only when a video is ready.
  if (wideo && monety >= 11 && monety <= 499) {
    eng::RunSummary::Add(RunCounters::X2Offers, 1);
    AudioLinks::Audio3FromString("collect_item_11", 1.3f, 1);
    if (eng::GameObject* x2 = FlowLinks::BtnX2()) {
      x2->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
      x2->SetActive(true);
      eng::Tween::ScaleLocal(x2->transform(), {1, 1, 1}, 1.1f).SetEase(eng::Ease::ElasticOut);
    }
  }
  co_await eng::WaitForSeconds(1);
  PlayerData* pd = ProfileLinks::InstDataKlas();
  // Shown once per profile, after a run that brought a bulb, and not when the player has already
  // left the end state.
  if (!pd || pd->Tutorial2 || RunLinks::ZebraneKeyForMachine() <= 0 ||
      !FlowLinks::Is(GameMode::KoniecGry)) {
    co_return;
  }
  // Kept by the save at the end of ZaczynamyAnimacje, or by OnDestroy if the screen goes earlier.
  pd->Tutorial2 = true;
  if (FlowLinks::OknoOtwarte()) {
    // Another window, such as the brain tutorial, is closed first and given half a second to go.
    FlowLinks::ZamknijOkno();
    co_await eng::WaitForSeconds(0.5);
  }
  FlowLinks::OtworzOkno("Menu/WinTut_ArrowLeft");
  co_await OknoOpisWypelnij(eng::Localization::Get("Dobra Robota"),
                            eng::Localization::Get("Tutorial2"), "Interface/Czesc");
}

// One frame after the window was asked for, its description widgets are filled and the
// picture put in; a window that did not open is left alone.
eng::Sequence Wynik::OknoOpisWypelnij(std::string tytul, std::string tekst, std::string obrazek) {
  co_await eng::NextFrame();
  OknoOpis* okno = OknoOpis::instance.get();
  if (!okno) co_return;
  Napisz(okno->LabelTitle.get(), tytul);
  Napisz(okno->Label.get(), tekst);
  okno->PlayAnimItem(eng::Random::Range(0.0f, 1.89f));
  if (!okno->PokazObrazek(obrazek, transform().position())) {
    eng::Log::Debug("Wynik: the picture template ", obrazek, " under Interface/ is missing");
  }
}

// ---- E: the double-coins reward ----

eng::Sequence Wynik::PodwojenieWyniku() {
  co_await eng::WaitForSeconds(0.2);
  const int monety = RunLinks::CoinCollected();
  if (WynikR* r = PanelRZeSceny()) {
    Napisz(r->CoinCollectedIle.get(), std::to_string(2 * monety));
    Punch(r->CoinCollectedIle.get(), {0.8f, 0.8f, 1}, 0.8f);
  }
  // The coins come whether or not the screen is still there.
  RunLinks::SetTotalCoin(RunLinks::TotalCoin() + monety);
  AudioLinks::Audio3FromString("collect_item_11", 1.3f, 1);
  if (WynikR* r = PanelRZeSceny()) r->WyrownajMonety();
  co_await eng::WaitForSeconds(0.1);
  AudioLinks::Audio3FromString("collect_item_11", 1.4f, 1);
  if (WynikR* r = PanelRZeSceny()) {
    Napisz(r->TotalCoinsIle.get(), std::to_string(RunLinks::TotalCoin()));
    r->WyrownajMonety();
  }
  // A reward the player watched a video for must survive the game being closed.
  ProfileLinks::SaveZmienne();
}

// ---- F: leaderboards ----

void Wynik::PublikujWyniki() {
  MyGoogleServices* gs = MyGoogleServices::instance.get();
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!gs || !pd || !gs->isSignedIn()) return;
  gs->submitScore(gs->ScoreLeaderboard, pd->ScoreRecord);
  gs->submitScore(gs->PerfectJumpLeaderboard, pd->P_JumpRecord);
  gs->submitScore(gs->LevelLeaderboard, pd->LevelZdobyty);
}

// ---- the fill from the profile ----

void Wynik::UpdateInfo() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!pd) return;
  UpdateNawaMiasta(pd->WybranySwiat);
  // Read before SetupKluczy, which uses it to choose the bulb slots to hide.
  IleMamJuzZarowek = Klucze(*pd);
  OdswiezIleDoZebrZarowek(IleMamJuzZarowek);
  const int q = LevelLinks::LiczbaMozgDoZebrr();
  if (q > 0 && pd->ZebraneMozgi >= q) {
    eng::Log::Debug("Skala ", static_cast<double>(pd->ZebraneMozgi) / q);
    if (!MamPaliwo) {
      // Set before RefreshPrels runs, so a gauge that was full already opens with its covers
      // closed and does not play the filling effect.
      MamPaliwo = true;
      MamPaliwoF();
    }
  }
  RefreshPrels(pd->ZebraneMozgi);
  SetupKluczy();
}

void Wynik::UpdateNawaMiasta(int World) {
  Napisz(WorldNameL.get(), eng::Localization::Get(LevelLinks::NazwaSwiata(World)));
  // The last world is followed by the first: with five names, world 4 leads to world 0.
  const int nastepny = World < LevelLinks::LiczbaNazwSwiatow() - 1 ? World + 1 : 0;
  Napisz(NextWorldNameL.get(), eng::Localization::Get(LevelLinks::NazwaSwiata(nastepny)));
}

void Wynik::OdswiezIleDoZebrZarowek(int ileJuzJestZebranych) {
  WynikL* l = PanelL();
  if (!l) return;
  for (size_t i = 0; i < l->ZAROWKInaPasku.size(); ++i) {
    if (eng::UISprite* s = l->ZAROWKInaPasku[i].get()) {
      s->SetColor(static_cast<int>(i) < ileJuzJestZebranych ? eng::Color::white()
                                                            : eng::Color::black());
    }
  }
}

void Wynik::SetupKluczy() {
  Pokaz(ZarokwoDoAnim.get(), false);
  for (size_t i = 0; i < Zarowki.size(); ++i) {
    // Hides the slots from the count upwards; with 2 bulbs, slots 0 and 1 are left as they are.
    if (static_cast<int>(i) >= IleMamJuzZarowek) Pokaz(Zarowki[i].get(), false);
  }
}

// Sets the bar, the liquid and the percentage from one brain count. The percentage is worked out
// in 64 bits, so 100 times a large count does not overflow, and a negative count reads as 0.
void Wynik::RefreshPrels(int ZebraneMozgi) {
  const int q = LevelLinks::LiczbaMozgDoZebrr();
  if (q <= 0) return;  // refused at load; a zero quota has no gauge
  const double f = static_cast<double>(ZebraneMozgi) / q;
  // Reaching the quota during the count-up starts the effect once, because MamPaliwo then stays
  // set.
  if (f >= 1 && !MamPaliwo) {
    MamPaliwo = true;
    StartSequence(PaliwoZapewnioneEfekt());
  }
  // Brains beyond the quota leave the bar at full.
  if (PrelMozgi) PrelMozgi->SetFillAmount(static_cast<float>(std::min(f, 1.0)));
  const float p = f > 1 ? 100.0f : static_cast<float>(100 * f);
  if (PoziomPlynu) {
    eng::Vec3 lp = PoziomPlynu->localPosition();
    PoziomPlynu->SetLocalPosition(
        {lp.x, ExtensionMethods::ObliczPozZProc(0, kPlynMin, kPlynMax, p), lp.z});
  }
  // Whole numbers only: 999 of 1000 brains are 99 %, never a rounded 100.
  const int64_t proc = f > 1 ? 100 : int64_t{100} * std::max(ZebraneMozgi, 0) / q;
  Napisz(ProcMozgow.get(), std::to_string(proc));
}

// The finished look of a full gauge, without motion; PaliwoZapewnioneEfekt is the animated way to
// it.
void Wynik::MamPaliwoF() {
  if (PrelMozgi) PrelMozgi->gameObject().SetActive(false);
  for (auto& z : Zaslepki) {
    if (!z) continue;
    z->SetLocalScale({1, 1, 1});
    z->gameObject().SetActive(true);
  }
}

// Scales the covers one after another, up to cover or down to uncover. It waits odstep between
// them, not for the tween, so with 0.5 s tweens and 0.05 s gaps they overlap, and the last may
// still be moving on return. The sound's pitch changes by krok per cover from pitch_, which
// callers set beforehand: 1 and 0.1 give 1, 1.1, 1.2.
eng::Sequence Wynik::ZamykajZaslepki(float czas, float odstep, float krok, bool zakryj) {
  for (size_t i = 0; i < Zaslepki.size(); ++i) {
    if (eng::Transform* z = Zaslepki[i].get()) {
      const float od = zakryj ? 0.0f : 1.0f;
      z->SetLocalScale({od, od, od});
      z->gameObject().SetActive(true);
      const float do_ = 1 - od;
      eng::Tween::ScaleLocal(*z, {do_, do_, do_}, czas)
          .SetEase(zakryj || czas > 0.4f ? eng::Ease::QuadIn : eng::Ease::Linear);
    }
    co_await eng::WaitForSeconds(odstep);
    AudioLinks::Audio2FromString("shield_recharge", pitch_, 1);
    pitch_ += krok;
  }
}

eng::Sequence Wynik::PaliwoZapewnioneEfekt() {
  ++IleRazyPaliwo;
  AudioLinks::Audio1FromString("SPACE_WARP_", 1, 1);
  if (PrelMozgi) PrelMozgi->gameObject().SetActive(false);
  // ZamykajZaslepki changes the pitch, so it is set again before each closing.
  pitch_ = 1;
  co_await ZamykajZaslepki(0.5f, 0.05f, 0.1f, true);
  co_await eng::NextFrame();
  AudioLinks::Audio2FromString("collect_item_12", 1, 1);
}

eng::Sequence Wynik::AnimujCoins() {
  RunLinks::SetTotalCoin(RunLinks::TotalCoin());
  co_await eng::NextFrame();
}

// ---- the bulb's flight into the machine ----

eng::Sequence Wynik::AnimacjaZarowki() {
  // The number of bulbs in place is also the index of the next free slot: with 2 in place the new
  // one goes to slot 2, the third.
  const int s = IleMamJuzZarowek;
  WlaczKsiezniczke();
  // A bulb tween left from an earlier flight is finished before the scale is reset.
  ZarowkaAnim.Complete();
  eng::Transform* bulb = ZarokwoDoAnim.get();
  if (bulb) {
    bulb->gameObject().SetActive(true);
    bulb->SetLocalPosition({-15, 100, 0});
    bulb->SetLocalScale({0, 0, 0});
    bulb->SetEulerAngles({0, 0, 0});
  }
  co_await eng::WaitForSeconds(0.5);
  // The row on the left panel lights up before the flight; the slot in the machine appears after
  // it.
  if (WynikL* l = PanelL(); l && s < static_cast<int>(l->ZAROWKInaPasku.size())) {
    if (eng::UISprite* b = l->ZAROWKInaPasku[static_cast<size_t>(s)].get()) {
      Punch(&b->transform(), {1.1f, 1.1f, 1}, 0.8f);
      b->SetColor(eng::Color::white());
    }
  }
  Stan("Wynik_Zarowka");
  AudioLinks::Audio3FromString("collect_item_05", 1, 1);
  // Read again after the wait, because the bulb may have been destroyed meanwhile.
  if ((bulb = ZarokwoDoAnim.get())) {
    ZarowkaAnim = eng::Tween::ScaleLocal(*bulb, {1, 1, 1}, 1).SetEase(eng::Ease::ElasticOut);
  }
  co_await eng::WaitForSeconds(0.2);
  AudioLinks::Audio3FromString("princess_shout_2", 1, 1);
  co_await eng::WaitForSeconds(0.8);
  eng::Transform* slot =
      s < static_cast<int>(Zarowki.size()) ? Zarowki[static_cast<size_t>(s)].get() : nullptr;
  if ((bulb = ZarokwoDoAnim.get()) && slot) {
    ZarowkaAnim.Complete();
    // The bulb takes the slot's scale on the way, so the exchange at the end does not jump in
    // size.
    ZarowkaAnim =
        eng::Tween::ScaleLocal(*bulb, slot->localScale(), 0.5f).SetEase(eng::Ease::QuadInOut);
    eng::Tween::RotateLocal(*bulb, {0, 0, 0}, 0.5f).SetEase(eng::Ease::QuadInOut);
  }
  AudioLinks::Audio2FromString("beep_zap_fun_03", 1, 1);
  // Eleven steps, one a frame: the aim swings wide of the slot and closes on it, so the
  // last step (t = 1) lands exactly on the slot.
  for (int i = 0; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 10;
    if (!(bulb = ZarokwoDoAnim.get()) || !slot) break;
    // Taken anew in each step, so a step starts where the one before ended.
    const eng::Vec3 S = bulb->position();
    eng::Vec3 A{2.5f * slot->position().x, S.y, 0};
    co_await eng::NextFrame();
    // Both are checked again after the frame's wait. The index is valid here, since a slot was
    // found with it before the loop.
    if (!(bulb = ZarokwoDoAnim.get()) || !(slot = Zarowki[static_cast<size_t>(s)].get())) break;
    // At t = 0 the bulb does not move; at t = 0.5 the aim has come halfway to the slot and the
    // bulb goes halfway to the aim; at t = 1 both distances close.
    A = A + (slot->position() - A) * t;
    bulb->SetPosition(S + (A - S) * t);
  }
  Pokaz(ZarokwoDoAnim.get(), false);
  Pokaz(slot, true);
  // Raised even when the flight broke off, so the loop in ZaczynamyAnimacje goes on to the next
  // slot.
  IleMamJuzZarowek += 1;
  OdswiezIleDoZebrZarowek(IleMamJuzZarowek);
  AudioLinks::Audio3FromString("collect_item_19", 1, 1);
  AudioLinks::Audio1FromString("mechanical_001", 1, 1);
}

// ---- G: the brain count-up ----

eng::Sequence Wynik::SpamowanieMozgow() {
  const int n = RunLinks::MozgiCollected();
  WynikL* l = PanelL();
  AudioLinks::Audio1FromString("WHOOSH_", 1, 0.4f);
  if (l) {
    // With a bulb won its row moves first and the brain counter follows 0.3 s later; without one
    // the order is reversed.
    const bool zarowka = RunLinks::ZebraneKeyForMachine() > 0;
    if (l->ZarowkiKont) {
      eng::Tween::MoveLocal(*l->ZarowkiKont, {0, -100, 0}, 0.4f)
          .SetDelay(zarowka ? 0.1f : 0.4f)
          .SetEase(eng::Ease::BackOut);
    }
    if (l->MozgiKont && (zarowka || n > 0)) {
      eng::Tween::MoveLocal(*l->MozgiKont, {206, 163, 0}, 0.4f)
          .SetDelay(zarowka ? 0.4f : 0.1f)
          .SetEase(eng::Ease::BackOut);
    }
    Napisz(l->ZebraneMozgiL.get(), "0");
  }
  if (n <= 0) {
    WlaczKsiezniczke();
    if (Ksiezniczka) {
      Ksiezniczka->SetEulerAngles({0, 0, 0});
      Ksiezniczka->SetLocalPosition({-19, -120, 0});
    }
    Stan("Wynik_Spocznij");
    NaliczanieSkonczone = true;
    // Started, not awaited, so this sequence can go on with the princess.
    StartSequence(HighScoreE());
  } else {
    Pokaz(l ? l->MozgiKont.get() : nullptr, true);
    co_await eng::WaitForSeconds(0.5);
    AudioLinks::Audio1FromString("door_open1", 1, 1);
    for (auto& d : Dorr) {
      if (d) eng::Tween::ScaleLocal(*d, {0, 1, 1}, 0.5f).SetEase(eng::Ease::QuadInOut);
    }
    WlaczKsiezniczke();
    Pokaz(KsiezniczkaRend.get(), false);
    co_await eng::NextFrame();
    Pokaz(KsiezniczkaRend.get(), true);
    if (AnimKsiezniczna) AnimKsiezniczna->SetBool("Fire", true);
    Stan("Wynik_Bravo");
    AudioLinks::Audio3FromString("princess_shout_2", 1, 1);
    if ((l = PanelL())) Napisz(l->ZebraneMozgiL.get(), "0");
    int c = 0;
    bool okrzyk = false;
    while (c < n) {
      const int krok = KrokNaliczania(n, c);
      // Each step starts its own delayed write, so the label and gauge follow this loop 0.9 s
      // behind.
      SetMozgiNaliczanie(MozgiNaliczanieTemp + krok);
      c += krok;
      // She cheers once, past 80 %: with 10 brains that is at the ninth, as 8 is not above 8.
      if (!okrzyk && c > 0.8 * n) {
        okrzyk = true;
        ++IleRazyOkrzyk;
        Stan("Wynik_happy1");
        AudioLinks::Audio3FromString("princess_shout_1", 1, 1);
      }
      // A hundred brains take a hundred steps, about two seconds.
      co_await eng::WaitForSeconds(0.02);
    }
    NaliczanieSkonczone = true;
    // The last delayed write comes 0.9 s after its step, so a full second lets the counter and
    // gauge finish before HighScoreE reads the percentage and shrinks the counter.
    co_await eng::WaitForSeconds(1);
    StartSequence(HighScoreE());
    co_await eng::WaitForSeconds(0.5);
    co_await eng::NextFrame();
    for (auto& d : Dorr) {
      if (d) eng::Tween::ScaleLocal(*d, {1, 1, 1}, 0.5f).SetEase(eng::Ease::QuadInOut);
    }
    if (AnimKsiezniczna) AnimKsiezniczna->SetBool("Fire", false);
    AudioLinks::Audio1FromString("DOOR_Close", 1, 1);
    if (AnimKsiezniczna) AnimKsiezniczna->SetBool("Walk", true);
    Stan("Walk");
    if (Ksiezniczka) eng::Tween::MoveLocal(*Ksiezniczka, {-19, -120, 0}, 0.5f);
    co_await eng::WaitForSeconds(0.5);
    if (AnimKsiezniczna) AnimKsiezniczna->SetBool("Walk", false);
    Stan("Wynik_happy2");
    AudioLinks::Audio3FromString("princess_shout_1", 1, 1);
    if (Ksiezniczka) Ksiezniczka->SetEulerAngles({0, 0, 0});
    // With the machine ready she skips the resting pose, and the block below takes her to the
    // travel pose.
    if (!MaszynaGotowa) {
      co_await eng::WaitForSeconds(1);
      Stan("Wynik_Spocznij");
    }
  }
  if (MaszynaGotowa) {
    Stan("Wynik_happy1");
    co_await eng::WaitForSeconds(2);
    Stan("Wynik_IdleStartTrav");
  }
}

void Wynik::SetMozgiNaliczanie(int v) {
  // An unchanged value starts no write, so the splash and its sound come once per step.
  if (v == MozgiNaliczanieTemp) return;
  MozgiNaliczanieTemp = v;
  StartSequence(NapiszIleMozgow(v));
}

eng::Sequence Wynik::NapiszIleMozgow(int ile) {
  co_await eng::WaitForSeconds(0.9);
  if (!AnimsPlysk.empty()) {
    // Goes back to the first splash after the last, so three splashes are used as 0, 1, 2, 0;
    // rapid writes thus fall on different ones.
    if (x >= static_cast<int>(AnimsPlysk.size())) x = 0;
    if (eng::Transform* p = AnimsPlysk[static_cast<size_t>(x)].get()) {
      // A splash: it bursts up from nothing and settles.
      p->gameObject().SetActive(true);
      p->SetLocalScale({0.2f, 0.2f, 1});
      eng::Tween::ScaleLocal(*p, {1, 1, 1}, 0.3f).SetEase(eng::Ease::BackOut);
    }
    ++x;
  }
  if (WynikL* l = PanelL()) {
    Napisz(l->ZebraneMozgiL.get(), std::to_string(ile));
    // The brain icon moves with the number's length: "120" puts it at x = 63.
    LokalnieX(l->SpriteMozg.get(), 21 * Dlugosc(l->ZebraneMozgiL.get()));
  }
  // The gauge shows the earlier brains plus those counted so far: 90 before the run and 12 counted
  // give 102. The step that reaches the quota also starts the fuel effect.
  RefreshPrels(TempZebraneMozgi + ile);
  AudioLinks::Audio2FromString("Splash", 1, 0.4f);
}

eng::Sequence Wynik::EfektRekordow(eng::Transform* RekordObj) {
  if (RekordObj) {
    RekordObj->gameObject().SetActive(true);
    Punch(RekordObj, {1.3f, 1.3f, 1}, 0.8f);
  }
  // One frame is awaited, not the 0.8 s punch, so the caller's sound comes while the badge still
  // moves.
  co_await eng::NextFrame();
}

// ---- the princess ----

void Wynik::SetSkinPrincesS() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  SkoraKsiezniczki = LevelLinks::SkinOfPrincess(pd ? pd->WybranySwiat : 0);
  // Her drawing keeps one dress per world, named by the skin.
  if (KsiezniczkaRend) {
    eng::Transform& t = KsiezniczkaRend->transform();
    for (int i = 0; i < t.childCount(); ++i) {
      eng::GameObject& c = t.GetChild(i)->gameObject();
      // Only children whose names begin with "Skin_" are switched; other parts of the drawing are
      // left alone.
      if (c.name().rfind("Skin_", 0) == 0) c.SetActive(c.name() == "Skin_" + SkoraKsiezniczki);
    }
  }
}

void Wynik::WlaczKsiezniczke() {
  Pokaz(Ksiezniczka.get(), true);
  Pokaz(KsiezniczkaRend.get(), true);
  if (eng::Animator* a = AnimKsiezniczna.get()) {
    // Gives the results layer full weight and the others none, so poses from other layers do not
    // mix in.
    for (int i = 0; i < a->layerCount(); ++i)
      a->SetLayerWeight(i, i == kWarstwaWynikow ? 1.0f : 0.0f);
  }
}

// Plays a state from its beginning on the results layer. The name is kept even when the animator
// is missing or lacks that state.
void Wynik::Stan(const char* state) {
  StanKsiezniczki = state;
  if (eng::Animator* a = AnimKsiezniczna.get(); a && a->HasState(kWarstwaWynikow, state)) {
    a->Play(state, kWarstwaWynikow, 0);
  }
}

// ---- the time machine ----

void Wynik::SprawdzCzyMaszyngaGotowa() {
  // Set before the conditions, so StartWyniki's guard holds even when the machine turns out not to
  // be ready.
  SprawdzamCZyGotowa = true;
  PlayerData* pd = ProfileLinks::InstDataKlas();
  const int q = LevelLinks::LiczbaMozgDoZebrr();
  // Needs exactly six bulbs, which banking never exceeds, and at least the full brain quota. A
  // quota of 0 or less never readies the machine.
  if (!pd || q <= 0 || Klucze(*pd) != kZarowekNaSwiat || pd->ZebraneMozgi < q) return;
  eng::RunSummary::Add(RunCounters::Machine, 1);
  // The new world is chosen and saved before the show starts, so leaving during the animation does
  // not lose it.
  WlaczKolejnySwiat();
  StartSequence(MaszynaGotowaE());
}

// Takes the lowest locked world and unlocks it, or steps to the next one when none is locked. With
// worlds 0 and 1 open and 2 and 3 locked it picks 2; with four open it goes from 3 round to 0.
void Wynik::WlaczKolejnySwiat() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!pd) return;
  // Limited by both the number of worlds and the length of the profile's list, so the indexes
  // below stay inside it.
  const int n = std::min(LevelLinks::IloscSwiatow(), static_cast<int>(pd->OdlokwaneSwiaty.size()));
  auto odblokowany = [&](int i) { return pd->OdlokwaneSwiaty[static_cast<size_t>(i)] != 0; };
  bool wszystkie = true;
  int najnizszy = -1;
  for (int i = 0; i < n; ++i) {
    if (!odblokowany(i)) {
      wszystkie = false;
      if (najnizszy < 0) najnizszy = i;
    }
  }
  if (wszystkie) {
    pd->WybranySwiat = pd->WybranySwiat < n - 1 ? pd->WybranySwiat + 1 : 0;
  } else {
    pd->WybranySwiat = najnizszy;
  }
  if (pd->WybranySwiat >= 0 && pd->WybranySwiat < n) {
    pd->OdlokwaneSwiaty[static_cast<size_t>(pd->WybranySwiat)] = 1;
  }
  // The flow runs the clean-up on itself, so that it outlives this screen.
  FlowLinks::WyczyscPoole();
  CzyODblokowaneWszystkie = true;
  // Checked again after the unlocking, so opening the last locked world already makes it true.
  // CzyMaBycOutro also asks for world 0, which puts the ending after the round back to the start.
  for (int i = 0; i < n; ++i) CzyODblokowaneWszystkie = CzyODblokowaneWszystkie && odblokowany(i);
  // Collecting starts over for the new world: brains, castle and the bulbs of the whole list go to
  // 0.
  pd->ZebraneMozgi = 0;
  pd->Zamek = 0;
  std::fill(pd->KeyForMachine.begin(), pd->KeyForMachine.end(), 0);
  zapisanyKoniec_ = true;
  ProfileLinks::SaveZmienne();
}

// Keeps the player on the screen while the machine is ready; EfektPrzeniesienia brings the buttons
// back after the travel.
void Wynik::BlokujPrzejscieDalej() {
  Pokaz(FlowLinks::BtnNext(), false);
  Pokaz(FlowLinks::BtnExitMenu(), false);
}

eng::Sequence Wynik::MaszynaGotowaE() {
  MaszynaGotowa = true;
  BlokujPrzejscieDalej();
  if (PrelMozgi) PrelMozgi->SetColor(eng::Color::white());
  AudioLinks::Audio2FromString("collect_item_11", 1, 1);
  AudioLinks::Audio2FromString("shield_up_001", 1, 1);
  // Keeps the machine's loops going until EfektPrzeniesienia clears it. They are started beside
  // this sequence, because awaiting one would hold it up until the travel.
  MAszynaOn = true;
  StartSequence(EfektMaszynyLoop());
  co_await eng::WaitForSeconds(0.5);
  if (WynikR* r = PanelR(); r && r->gameObject().activeSelf()) r->Schowaj();
  if (WynikL* l = PanelL(); l && l->gameObject().activeSelf()) l->Schowaj();
  AudioLinks::Audio1FromString("SPACE_WARP_", 1, 1);
  if (PrelMozgi) PrelMozgi->gameObject().SetActive(false);
  pitch_ = 1;
  // With MamPaliwo set the fuel effect has already taken care of closing the covers.
  if (!MamPaliwo) co_await ZamykajZaslepki(0.5f, 0.05f, 0.1f, true);
  co_await eng::WaitForSeconds(1.5);
  AudioLinks::Audio1FromString("SPACE_W2", 1, 1);
  StartSequence(ZarowkiLoop());
  StartSequence(IskryLoop());
  Pokaz(Blik.get(), false);
  Pokaz(BtnStartMachine.get(), true);
  Pokaz(TloBtn.get(), true);
  co_await eng::WaitForSeconds(0.7);
  // The covers open again with the pitch falling by 0.2 for each, from wherever the last closing
  // left it.
  co_await ZamykajZaslepki(0.3f, 0.1f, -0.2f, false);
  co_await eng::WaitForSeconds(4);
}

eng::Sequence Wynik::EfektMaszynyLoop() {
  while (MAszynaOn) {
    if (ZegarKolo) {
      // 300 degrees a second whatever the frame rate: at 60 frames a second that is 5 degrees a
      // frame.
      katZegara_ += 300 * eng::Time::deltaTime();
      ZegarKolo->SetLocalEulerAngles({0, 0, katZegara_});
    }
    co_await eng::NextFrame();
  }
}

eng::Sequence Wynik::ZarowkiLoop() {
  while (MAszynaOn) {
    // A pass that has begun finishes.
    for (size_t i = 0; i < Zarowki.size(); ++i) co_await eng::WaitForSeconds(0.2);
  }
}

eng::Sequence Wynik::IskryLoop() {
  while (MAszynaOn) co_await eng::WaitForSeconds(0.6);
}

void Wynik::StartTimeTravel() {
  // Latched on the first press, so a second one cannot start another travel.
  if (wTravel_) return;
  wTravel_ = true;
  StartSequence(EfektPrzeniesienia());
}

eng::Sequence Wynik::EfektPrzeniesienia() {
  AudioLinks::Audio1FromString("SPACE_WARP_", 1, 1);
  AudioLinks::Audio2FromString("zarowkaBOm", 1, 1);
  if (BtnStartMachine) {
    if (auto* hit = BtnStartMachine->gameObject().GetComponent<eng::UIHitArea>()) {
      // The button stays visible until the covers have closed, but takes no more presses.
      hit->SetEnabled(false);
    }
  }
  // The loops test this flag and end by themselves.
  MAszynaOn = false;
  pitch_ = 1;
  co_await ZamykajZaslepki(0.5f, 0.01f, 0.2f, true);
  co_await eng::WaitForSeconds(0.5);
  Pokaz(Blik.get(), true);
  Pokaz(BtnStartMachine.get(), false);
  Pokaz(TloBtn.get(), false);
  StartSequence(LightsOnFlorOn());
  Stan("WynikTravelJump");
  AudioLinks::Audio1FromString("SPACE_W2", 1.2f, 1);
  co_await eng::NextFrame();
  AudioLinks::Audio1FromString("SPACE_WARP_", 1, 1);
  for (int pass = 0; pass < 2; ++pass) {
    // Two passes at 0.05 s a slot: six slots take 0.6 s.
    for (size_t i = 0; i < Zarowki.size(); ++i) co_await eng::WaitForSeconds(0.05);
  }
  float p = 0.6f;
  StartSequence(BlyskNieba());
  for (auto& slot : Zarowki) {
    // Raised before the sound, so six bulbs go out at pitches from 0.7 to 1.2.
    p += 0.1f;
    AudioLinks::Audio2FromString("zarowkaBOm", p, 1);
    co_await eng::WaitForSeconds(0.1);
    Pokaz(slot.get(), false);
  }
  AudioLinks::Audio1FromString("SPACE_WARP_", 2, 1);
  for (int i = 0; i < 6; ++i) {
    AudioLinks::Audio1FromString("SPACE_W2", eng::Random::Range(0.8f, 1.3f), 1);
    co_await eng::WaitForSeconds(0.1);
  }
  Stan("Wynik_Jump");
  AudioLinks::Audio3FromString("princess_shout_2", 1, 1);
  AudioLinks::Audio1FromString("SPACE_W2", 1.5f, 1);
  AudioLinks::Audio1FromString("SPACE_WARP_", 2, 1);
  Pokaz(LightOnFloor.get(), false);
  eng::RunSummary::Add(RunCounters::Travels, 1);
  // Comes before the choice below, since it sets the Outro flag that decides between the ending
  // and the next world.
  CzyMaBycOutro();
  EfektNaKolejnySwiat();
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (pd && pd->Outro) {
    // The story ending follows: the screen goes and the flow leaves the tower.
    if (eng::GameObject* ekran = FlowLinks::WynikZespanowany()) eng::Destroy(ekran);
    FlowLinks::Zciemnianie(1);
    FlowLinks::Btn_Wyjdz_Z_Wiezy();
    // The steps below bring back buttons and covers for a screen that is on its way out, so the
    // sequence ends here.
    co_return;
  }
  AudioLinks::Audio4FromString("collect_item_12", 1, 1);
  eng::GameObject* tlo = FlowLinks::TloWyniki();
  Pokaz(tlo, true);
  co_await eng::WaitForSeconds(0.1);
  // The background is looked up again after each wait, as it may have gone in between.
  Pokaz((tlo = FlowLinks::TloWyniki()), false);
  co_await eng::WaitForSeconds(0.1);
  Pokaz((tlo = FlowLinks::TloWyniki()), true);
  co_await eng::WaitForSeconds(0.06);
  Pokaz((tlo = FlowLinks::TloWyniki()), false);
  co_await eng::WaitForSeconds(1);
  if (eng::GameObject* next = FlowLinks::BtnNext()) {
    // The Next button hidden by BlokujPrzejscieDalej slides in from the right.
    next->transform().SetLocalPosition({200, -299, 0});
    next->SetActive(true);
    eng::Tween::MoveLocal(next->transform(), {-92, -299, 0}, 1.5f).SetEase(eng::Ease::ElasticOut);
  }
  FlowLinks::WlaczBrnExitToMenu();
  // The pitch starts high here and falls by 0.2 with each cover that opens.
  pitch_ = 1.5f;
  co_await ZamykajZaslepki(0.5f, 0.01f, -0.2f, false);
  co_await eng::WaitForSeconds(2);
}

eng::Sequence Wynik::LightsOnFlorOn() {
  co_await eng::NextFrame();
  // Ten flickers of 0.09 s take about 0.9 s, after which the light stays on until the travel
  // switches it off.
  for (int i = 0; i < 10; ++i) {
    Pokaz(LightOnFloor.get(), true);
    co_await eng::WaitForSeconds(0.05);
    Pokaz(LightOnFloor.get(), false);
    co_await eng::WaitForSeconds(0.04);
  }
  Pokaz(LightOnFloor.get(), true);
  AudioLinks::Audio1FromString("SPACE_W2", 1, 1);
}

eng::Sequence Wynik::BlyskNieba() {
  // Six flashes of 0.15 s, about 0.9 s in total, which run beside the bulbs going out and leave
  // the background hidden.
  for (int i = 0; i < 6; ++i) {
    Pokaz(FlowLinks::TloWyniki(), true);
    co_await eng::WaitForSeconds(0.05);
    Pokaz(FlowLinks::TloWyniki(), false);
    co_await eng::WaitForSeconds(0.1);
  }
}

void Wynik::CzyMaBycOutro() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  // The profile already names the next world, so 0 here means the round has come back to the
  // start. StoryOutro sets ByloOutro, which keeps the ending from coming twice.
  if (!pd || !CzyODblokowaneWszystkie || pd->WybranySwiat != 0 || pd->ByloOutro) return;
  pd->Outro = true;
  // Saved at once: quitting during the travel must not lose the ending. Nothing is saved
  // again when the screen goes: the flow clears the flag as the ending begins.
  zapisanyKoniec_ = true;
  ProfileLinks::SaveZmienne();
}

// Shows the world that WlaczKolejnySwiat stored earlier: the dress, both panels, the names and the
// emptied counts.
void Wynik::EfektNaKolejnySwiat() {
  SetSkinPrincesS();
  if (WynikR* r = PanelR()) {
    r->gameObject().SetActive(true);
    r->Wysun();
  }
  if (WynikL* l = PanelL()) {
    l->gameObject().SetActive(true);
    l->Wysun();
  }
  Punch(WorldNameL.get(), {1.4f, 1.4f, 1.4f}, 1.4f);
  Punch(NextWorldNameL.get(), {0.4f, 0.4f, 0.4f}, 1.1f);
  PlayerData* pd = ProfileLinks::InstDataKlas();
  // The achievement is checked on arrival in world 1.
  if (pd && pd->WybranySwiat == 1 && Achivments::instance)
    Achivments::instance->Sprawdz("Traveler");
  UpdateInfo();
  // The gauge stays hidden behind the closed covers, which the caller opens afterwards.
  if (PrelMozgi) PrelMozgi->gameObject().SetActive(false);
}
