// The colour theme: when sets are applied (the cycle, world selection, the lightning
// flash), what a change tweens and paints, and how registrants join and leave its lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/KoloryBgClass.h"
#include "core/RunCounters.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer2D.h"
#include "world/BudKolor.h"
#include "world/GradientBackground.h"
#include "world/KolorPlan1.h"
#include "world/Kolorowanka.h"
#include "world/PodajKolTeren.h"
#include "world/PodajKolor.h"
#include "world/PodajLight.h"
#include "world/PodajTiledKolorSet.h"

namespace {

using eng::Color;

// A complete set whose every colour is `c` (walls included), named `name`.
std::shared_ptr<KoloryBgClass> Zestaw(Color c, const std::string& name = "test") {
  // The list lengths matter as much as the colours, because a change refuses a set that is short
  // of entries. A test that needs an incomplete set takes one of these and removes an entry.
  auto k = std::make_shared<KoloryBgClass>();
  k->SetAssetPath(name);
  k->NieboGradient = {c, c, c, c};
  k->NieboGlow = c;
  k->KolorPlanow = {c, c, c, c};
  k->KolorChmur = {c, c, c, c};
  k->Glow = c;
  k->KolorMurow = c;
  k->BlikLightAndShadow = {c, c};
  k->OknoWhiteAndGlow = {c, c};
  k->OknaWtle = {c, c};
  k->TerenKolor = {c, c};
  return k;
}

// Equal channels and full alpha keep expected products easy to check by hand: a tint of 0.5 on a
// wall of 0.3 gives 0.15.
Color Szary(float v) { return {v, v, v, 1}; }

void ExpectColor(Color a, Color b, const std::string& what = "") {
  EXPECT_NEAR(a.r, b.r, 1e-3) << what;
  EXPECT_NEAR(a.g, b.g, 1e-3) << what;
  EXPECT_NEAR(a.b, b.b, 1e-3) << what;
  EXPECT_NEAR(a.a, b.a, 1e-3) << what;
}

class Theme : public ::testing::Test {
 protected:
  // The service is created inactive so that a test can fill its worlds before it starts. The run
  // summary is static and is cleared here, which lets the tests count theme changes from zero.
  void SetUp() override {
    RunCounters::Register();
    eng::RunSummary::Clear();
    obj = eng::CreateGameObject("GradientBackground");
    obj->SetActive(false);
    gb = obj->AddComponent<GradientBackground>();
  }
  // Worlds 0 and 1 with the given sets; the service becomes live.
  void Swiaty(std::vector<std::shared_ptr<KoloryBgClass>> w0,
              std::vector<std::shared_ptr<KoloryBgClass>> w1 = {}) {
    for (auto& k : w0) gb->KolorySwiata0.emplace_back(k);
    for (auto& k : w1) gb->KolorySwiata1.emplace_back(k);
    gb->KolorGrzmotBlysk = eng::AssetRef<KoloryBgClass>(blysk);
    gb->KolorGrzmotNoc = eng::AssetRef<KoloryBgClass>(noc);
    // Activation comes last, once the worlds and both lightning sets are in place. No world is
    // selected by it; a test does that itself with ZestawKolorow.
    obj->SetActive(true);
  }
  eng::MeshRenderer2D* Render(const char* name = "r") {
    return eng::CreateGameObject(name)->AddComponent<eng::MeshRenderer2D>();
  }
  int Zmiany() const { return static_cast<int>(eng::RunSummary::Get(RunCounters::ThemeChanges)); }
  // Frames until the game clock reaches `t` seconds since the fixture started.
  void Do(double t) {
    while (eng::Time::time() + 1e-6 < t) engine.RunFrames(1);
  }

  // Members are built in the order of declaration and destroyed in reverse, so the engine exists
  // before the colour sets below and outlives them.
  eng::Engine engine;
  eng::GameObject* obj = nullptr;
  GradientBackground* gb = nullptr;
  std::shared_ptr<KoloryBgClass> A = Zestaw(Szary(0.2f), "A"), B = Zestaw(Szary(0.4f), "B"),
                                 C = Zestaw(Szary(0.6f), "C");
  std::shared_ptr<KoloryBgClass> blysk = Zestaw(Szary(1), "blysk"), noc = Zestaw(Szary(0), "noc");
};

// ---- the cycle's timeline ----

TEST_F(Theme, NothingIsPaintedBeforeAWorldIsSelected) {
  // Three seconds is well past the cycle's first look at 0.5 s, so the untouched red shows that
  // the look does nothing while no world is selected.
  Swiaty({A, B});
  auto* r = Render();
  gb->Mur.emplace_back(r);
  r->color = Color::red();
  Do(3);
  EXPECT_EQ(Zmiany(), 0);
  ExpectColor(r->color, Color::red());
}

TEST_F(Theme, TheCycleShowsEachSetInTurnAndHoldsIt) {
  Swiaty({A, B});
  gb->ZestawKolorow(0, 0);
  // The rows must stay in rising time, since Do only moves forward. They sit 0.05 s either side of
  // the changes expected at 0.5, 20.5 and 40.6 s, the last being the 20 s hold plus the tenth at
  // the end of the list.
  struct Krok {
    double t;
    int zmiany;
    KoloryBgClass* na;
  } kroki[] = {
      {0.05, 1, A.get()},   // the selection: set 0 over 0.1 s
      {0.55, 2, A.get()},   // the cycle's first look, 0.5 s after launch: set 0 again
      {20.45, 2, A.get()},  // held 20 s
      {20.55, 3, B.get()},
      {40.55, 3, B.get()},  // past the list's end: a tenth of a second, then set 0
      {40.65, 4, A.get()},
  };
  for (const Krok& k : kroki) {
    Do(k.t);
    EXPECT_EQ(Zmiany(), k.zmiany) << "at " << k.t;
    EXPECT_EQ(gb->WybranaKlasaTla.get(), k.na) << "at " << k.t;
  }
}

TEST_F(Theme, AOneSetWorldIsAppliedAgainEvery20Point1Seconds) {
  Swiaty({A});
  gb->ZestawKolorow(0, 0);
  // With one set, each round is a 20 s hold plus the 0.1 s spent at the end of the list, so
  // changes fall at 0.5, 20.6 and 40.7 s. The count is taken before the wait, which also proves
  // the whole stretch since the previous check was quiet.
  for (double t : {0.55, 20.65, 40.75}) {
    int przed = Zmiany();
    Do(t - 0.1);
    EXPECT_EQ(Zmiany(), przed) << t;
    Do(t);
    EXPECT_EQ(Zmiany(), przed + 1) << t;
  }
}

TEST_F(Theme, AFlashIgnoresASecondFlashAndRestoresTheSetItFound) {
  Swiaty({A, B});
  gb->ZestawKolorow(0, 0);
  // The flash starts half a second before the change due at 20.5 and is still running when it
  // comes.
  Do(20.0);
  int przed = Zmiany();
  gb->EfektBlyskuNaNiebie();
  // This second call arrives while Grzmot is set and must add nothing, or the count below would
  // exceed eight.
  gb->EfektBlyskuNaNiebie();
  EXPECT_TRUE(gb->Grzmot);
  Do(21.2);  // the flash covers the cycle's change at 20.5, which is skipped
  EXPECT_FALSE(gb->Grzmot);
  EXPECT_EQ(Zmiany(), przed + 8);  // seven flash steps and the return, once
  EXPECT_EQ(gb->WybranaKlasaTla.get(), A.get());
  Do(40.45);
  EXPECT_EQ(gb->WybranaKlasaTla.get(), A.get());
  // The skipped turn is spent, not postponed. B's place at 20.5 is lost, the list runs out at
  // 40.5, and A is applied again at 40.6 as the ninth change.
  Do(40.65);  // the next change one hold later
  EXPECT_EQ(gb->WybranaKlasaTla.get(), A.get());
  EXPECT_EQ(Zmiany(), przed + 9);
}

TEST(ThemeCycle, AWorldSelectedMidCycleCarriesOnFromTheCyclesPosition) {
  struct Przypadek {
    int nowych;
    double kiedy;
    int wpis;
  } przypadki[] = {{6, 80.55, 4}, {2, 80.65, 0}};
  for (const Przypadek& p : przypadki) {
    // Each case gets its own engine so that its clock starts at zero, because the times in the
    // table are absolute.
    eng::Engine engine;
    auto* obj = eng::CreateGameObject("GradientBackground");
    obj->SetActive(false);
    auto* gb = obj->AddComponent<GradientBackground>();
    std::vector<std::shared_ptr<KoloryBgClass>> nowy;
    // Five sets keep world 0 from wrapping in the first 61 s: positions 0, 1, 2 and 3 come up at
    // 0.5, 20.5, 40.5 and 60.5.
    for (int i = 0; i < 5; ++i) gb->KolorySwiata0.emplace_back(Zestaw(Szary(0.1f * i)));
    for (int i = 0; i < p.nowych; ++i) {
      nowy.push_back(Zestaw(Szary(0.05f * i)));
      gb->KolorySwiata1.emplace_back(nowy.back());
    }
    obj->SetActive(true);
    gb->ZestawKolorow(0, 0);
    engine.RunFrames(61 * 60);  // the cycle stands at position 3
    EXPECT_EQ(gb->KtoreTloX, 3);
    // Selecting the world shows its set 0 at once but leaves the cycle's position alone. The next
    // look, at 80.5, wants position 4: a world of six sets has it, while a world of two is past
    // its end and shows set 0 at 80.6.
    gb->ZestawKolorow(0, 1);
    EXPECT_EQ(gb->WybranaKlasaTla.get(), nowy[0].get());
    while (eng::Time::time() + 1e-6 < p.kiedy) engine.RunFrames(1);
    EXPECT_EQ(gb->WybranaKlasaTla.get(), nowy[static_cast<size_t>(p.wpis)].get()) << p.nowych;
  }
}

TEST_F(Theme, OpenCasesAreSkippedWithoutAChange) {
  auto krotki = Zestaw(Szary(0.5f), "krotki");
  // One entry is left where a complete set has two, which is enough for the whole change to be
  // refused.
  krotki->OknaWtle.pop_back();
  Swiaty({krotki});
  // This call must come before any selection. No frames run in this test, so the cycle cannot add
  // a change of its own to the count.
  gb->UpdateTloF();         // nothing selected yet
  gb->ZestawKolorow(0, 7);  // no such world
  gb->ZestawKolorow(0, 0);  // a set short of colours
  EXPECT_EQ(Zmiany(), 0);
}

// ---- what a change tweens and paints ----

TEST_F(Theme, AListEmptyAtTheStartIsNotTweenedAndNoEarlierTweenKeepsRunning) {
  Swiaty({A});
  auto* mur = Render("mur");
  gb->Mur.emplace_back(mur);
  // The wall is listed before the change starts and so gets a tween, unlike the glint that joins
  // later. No world is selected, which keeps the cycle from interfering with these direct calls.
  gb->ZmianaTla(A, 1);
  Do(0.1);
  auto* blik = Render("blik");
  blik->color = Color::red();
  gb->BlikLight.emplace_back(blik);  // joins while the change runs: its property was not tweened
  Do(1.2);
  ExpectColor(blik->color, Color::red(), "glint");
  gb->ZmianaTla(C, 1);
  Do(1.7);
  // The change to C began at 1.2 and would end at 2.2, while this one is done by about 1.8. If the
  // older tween were left running, it would finish last and leave the wall at 0.6 instead of B's
  // 0.4.
  gb->ZmianaTla(B, 0.1f);  // replaces the change half-way
  Do(2.5);
  ExpectColor(mur->color, B->KolorMurow, "wall");
}

TEST_F(Theme, PaintRules) {
  Swiaty({A});
  auto* okno = Render("okno");
  gb->SetColOkno({0.9f, 0.8f, 0.1f, 1});
  gb->OknaTk2.emplace_back(okno);
  // Adding to the list paints nothing, so only this call can colour the window. It passes the same
  // colour as before, which means the setter must paint even when its value has not changed.
  gb->SetColOkno({0.9f, 0.8f, 0.1f, 1});
  // Each colour channel is raised by 0.3, so 0.9 becomes 1.2 and passes 1, while alpha stays at 1.
  ExpectColor(okno->color, {1.2f, 1.1f, 0.4f, 1}, "windows are not clamped");

  auto* mesh = Render("niebo");
  mesh->SetQuad({2, 2}, Color::white(), Color::white(), Color::white(), Color::white());
  gb->MeshGradient = mesh;
  // Three different greys tell the corners apart: the first two setters reach one top corner each,
  // and the last one paints both bottom corners.
  gb->SetColoTlaKam3(Szary(0.3f));
  gb->SetColoTlaKam1(Szary(0.6f));
  gb->SetColoTlaKam(Szary(0.9f));
  ASSERT_EQ(mesh->colors.size(), 4u);
  ExpectColor(mesh->colors[0], Szary(0.3f), "top-left");
  ExpectColor(mesh->colors[1], Szary(0.6f), "top-right");
  ExpectColor(mesh->colors[2], Szary(0.9f), "bottom-left");
  ExpectColor(mesh->colors[3], Szary(0.9f), "bottom-right");

  auto* cien = Render("cien");
  gb->Tk2TerenCien.emplace_back(cien);
  gb->SetMatFillKolor({0.2f, 0.3f, 0.4f, 1});
  // The colour is passed through unchanged, but an alpha of 1 comes out as 0.5.
  ExpectColor(cien->color, {0.2f, 0.3f, 0.4f, 0.5f}, "terrain shadow");
}

TEST_F(Theme, GlowsSwitchOnceForEachCrossingOfAlphaZero) {
  Swiaty({A});
  auto* glow = Render("glow");
  gb->GlowTk2Rend.emplace_back(glow);
  gb->SetColorGlow({1, 1, 1, 0});
  EXPECT_FALSE(glow->enabled());
  // Switching the renderer by hand works as a marker: if the setter wrote its state on every call,
  // the next dark colour would undo this.
  glow->SetEnabled(true);  // something else switched it back on
  gb->SetColorGlow({1, 1, 1, 0});
  // A negative alpha counts as dark, just as zero does, so moving from 0 to -0.1 crosses nothing.
  gb->SetColorGlow({1, 1, 1, -0.1f});
  EXPECT_TRUE(glow->enabled()) << "still dark: no second switch";
  gb->SetColorGlow({1, 1, 1, 0.4f});
  glow->SetEnabled(false);
  gb->SetColorGlow({1, 1, 1, 0.8f});
  EXPECT_FALSE(glow->enabled()) << "still lit: no second switch";
}

// ---- the lists ----

TEST_F(Theme, ElementsJoinAndLeaveOncePerTimeAndGoneOnesAreSkipped) {
  Swiaty({A});
  auto* r = Render();
  GradientBackground::Dolacz(gb->MurTk2, r);
  // The list keeps duplicates, and leaving takes out a single entry. Every join therefore needs
  // its own leave, or the renderer stays listed.
  GradientBackground::Dolacz(gb->MurTk2, r);
  GradientBackground::Odlacz(gb->MurTk2, r);
  EXPECT_EQ(gb->MurTk2.size(), 1u) << "a renderer joined twice leaves twice";
  auto* zniszczony = Render("zniszczony");
  gb->Mur.emplace_back(zniszczony);
  eng::Destroy(&zniszczony->gameObject());
  // The frame lets the destruction go through, so the change below meets an entry whose renderer
  // is gone.
  engine.RunFrames(1);
  gb->ZmianaTla(B, 0.1f);
  Do(eng::Time::time() + 0.3);
  // The change removes the dead entry from the list instead of only passing over it, and still
  // paints the live renderer in the other list.
  EXPECT_TRUE(gb->Mur.empty());
  ExpectColor(r->color, B->KolorMurow);
}

TEST_F(Theme, APooledBuildingIsListedOnceWhileOutAndNotAtAllWhileParked) {
  Swiaty({A});
  auto root = std::make_unique<eng::GameObject>("Dom");
  auto* sciana = root->AddComponent<eng::MeshRenderer2D>();
  auto* bk = root->AddComponent<BudKolor>();
  bk->Mur.emplace_back(sciana);
  // One renderer is given to both of the building's lists. These two entries become three across
  // the service's lists, as the sum below expects.
  bk->GlowTk2.emplace_back(sciana);
  auto szablon = std::make_shared<eng::Prefab>("Test/Dom", std::move(root));
  eng::SpawnPool* pool = eng::Pools().Create("B");
  auto ile = [&] {
    int n = 0;
    for (auto* l : {&gb->Mur, &gb->GlowTk2, &gb->GlowTk2Rend}) n += static_cast<int>(l->size());
    return n;
  };
  // The second round covers reuse from the pool. An entry left behind by the first would show as a
  // sum above zero after the despawn, or above three after the next spawn.
  for (int runda = 0; runda < 2; ++runda) {
    eng::GameObject* dom = pool->Spawn(szablon, {}, eng::Quat::identity());
    EXPECT_EQ(ile(), 3) << runda;
    pool->Despawn(dom);
    EXPECT_EQ(ile(), 0) << runda;
  }
}

TEST_F(Theme, APooledTiledSetKeepsTheTintItHadAtCreation) {
  Swiaty({A});
  auto root = std::make_unique<eng::GameObject>("Gzyms");
  auto* r = root->AddComponent<eng::MeshRenderer2D>();
  r->color = Szary(0.5f);
  root->AddComponent<PodajTiledKolorSet>()->MojSprajt = r;
  auto szablon = std::make_shared<eng::Prefab>("Test/Gzyms", std::move(root));
  gb->Mur.emplace_back(Render("mur"));  // tinted sets follow the wall when walls are on show
  eng::SpawnPool* pool = eng::Pools().Create("P");
  // The results are 0.1, 0.2 and 0.3, half of each wall colour. If the tint were read again on
  // reuse, the second round would start from the painted 0.1 and give 0.04 instead of 0.2.
  for (auto& set : {A, B, C}) {
    eng::GameObject* o = pool->Spawn(szablon, {}, eng::Quat::identity());
    gb->ZmianaTla(set, 0.05f);
    Do(eng::Time::time() + 0.2);
    ExpectColor(o->GetComponent<eng::MeshRenderer2D>()->color, set->KolorMurow * Szary(0.5f),
                set->assetPath());
    pool->Despawn(o);
  }
}

TEST_F(Theme, AFarPlaneRegistersByItsPlaneNumber) {
  Swiaty({A});
  auto* plan = eng::CreateGameObject("Plan");
  plan->SetActive(false);
  auto* kp = plan->AddComponent<KolorPlan1>();
  // The plane number has to be set before activation, because it decides which of the four filled
  // lists are registered.
  kp->KtoryPlan = 3;
  kp->City.emplace_back(Render("city"));
  kp->Okna.emplace_back(Render("okna"));
  kp->ChmurTk2s.emplace_back(Render("chmura"));
  kp->Slonce.emplace_back(Render("slonce"));
  plan->SetActive(true);
  EXPECT_EQ(gb->ZarejestrowaneElementy(), 2) << "plane 3: clouds and sun only";
  EXPECT_EQ(gb->ChmuraTk2_P2.size(), 1u);
  // The plane is destroyed while still active, so its elements must leave the service without a
  // separate SetActive(false).
  eng::Destroy(plan);
  engine.RunFrames(1);
  EXPECT_EQ(gb->ZarejestrowaneElementy(), 0);
}

TEST_F(Theme, SomeRegistrantsPaintAtOnceAndOthersWaitForTheNextChange) {
  Swiaty({A});
  // These colours are set before the registrants appear, since what a registrant paints on joining
  // is the service's current colour.
  gb->SetColMur(Szary(0.3f));
  gb->SetMatFillKolor({0.2f, 0.4f, 0.6f, 1});
  auto* o = eng::CreateGameObject("Dom");
  o->SetActive(false);
  auto* kolor = Render("kolor");
  auto* cien = Render("cien");
  auto* swiatlo = Render("swiatlo");
  o->AddComponent<PodajKolor>()->Sprajkt = kolor;
  o->AddComponent<PodajKolTeren>()->Sprajkt = cien;
  o->AddComponent<PodajLight>()->MojSprajt = swiatlo;
  auto* kw = o->AddComponent<Kolorowanka>();
  auto* svk = Render("SVK_Mur");
  kw->SVG_Kolorowane.emplace_back(svk);
  // The tint goes in next to its sprite, one entry for the one sprite listed above.
  kw->KolorSVGDoKol.push_back(Szary(0.5f));
  // Red is put on before activation, so finding it afterwards proves that joining painted nothing
  // on the window light.
  swiatlo->color = Color::red();
  o->SetActive(true);
  ExpectColor(kolor->color, Szary(0.3f), "wall at once");
  ExpectColor(cien->color, {0.2f, 0.4f, 0.6f, 0.5f}, "terrain shadow at once");
  ExpectColor(svk->color, Szary(0.15f), "own tint times the wall at once");
  ExpectColor(swiatlo->color, Color::red(), "window light waits for a change");
  EXPECT_EQ(gb->KolorowankaLista.size(), 1u);
  // Disabling the one object must take out the entries of all four components, which brings the
  // total back to zero.
  o->SetActive(false);
  EXPECT_EQ(gb->ZarejestrowaneElementy(), 0);
}

TEST(ThemeWithout, RegistrantsWithoutAServiceDoNothing) {
  eng::Engine engine;
  auto* plan = eng::CreateGameObject("Plan");
  plan->SetActive(false);
  auto* kp = plan->AddComponent<KolorPlan1>();
  auto* city = eng::CreateGameObject("city")->AddComponent<eng::MeshRenderer2D>();
  city->color = Color::red();
  kp->KtoryPlan = 2;
  kp->City.emplace_back(city);
  plan->AddComponent<BudKolor>()->Mur.emplace_back(city);
  // Switching on, switching off and destroying run both the joining and the leaving code with no
  // GradientBackground in the scene.
  plan->SetActive(true);
  plan->SetActive(false);
  eng::Destroy(plan);
  engine.RunFrames(1);
  ExpectColor(city->color, Color::red());
}

// Every shipped set carries the colours a change reads.
TEST(ThemeContent, EveryShippedSetIsComplete) {
  eng::Engine engine;
  // Two lightning sets and four worlds of four sets make 18 names, the worlds running from
  // Swiat0_0 to Swiat3_3.
  std::vector<std::string> names{"Grzmot_Blysk", "Grzmot_Noc"};
  for (int w = 0; w < 4; ++w) {
    for (int i = 0; i < 4; ++i)
      names.push_back("Swiat" + std::to_string(w) + "_" + std::to_string(i));
  }
  for (const std::string& n : names) {
    auto k = engine.resources().Load<KoloryBgClass>("Data/Kolory/" + n);
    // A failed load stops the test, because the next line dereferences the set. An incomplete set
    // only records a failure, so one run can report several.
    ASSERT_TRUE(k) << n;
    EXPECT_TRUE(GradientBackground::ZestawPelny(*k, n)) << n;
  }
}

}  // namespace
