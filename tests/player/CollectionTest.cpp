// Coins, blue coins, pickups and crates taken by the dragon's collector; coin sets and the
// perfect jump; the interface fly-ins and captions; the perfect-jump window; the lava
// boost; and the content they come in.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/RunCounters.h"
#include "director/IntMenager.h"
#include "director/Inventory.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "opponents/EnemyLife.h"
#include "platform/core/PoolManager.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UILabel.h"
#include "player/BubbleBom.h"
#include "player/Coin.h"
#include "player/CoinAnim.h"
#include "player/ComboAnim.h"
#include "player/ComboEfekt.h"
#include "player/ComboHit.h"
#include "player/ComboJumpWin.h"
#include "player/CzymJestem.h"
#include "player/DragEngin.h"
#include "player/DragonMini.h"
#include "player/KsiezAnim.h"
#include "player/LawaBoost.h"
#include "player/PickUp.h"
#include "player/Player.h"
#include "player/PowerUpFly.h"
#include "player/Skrzynia.h"
#include "player/Zbieracz.h"
#include "player/ZestMonet.h"
#include "player/medalBomb.h"
#include "tests/player/DragonFixture.h"

namespace dragon_test {
namespace {

// Builds the managers, a dragon and its collector with the run in play mode. Tests hand contacts
// to the collector themselves and then run frames, so that delayed effects such as credits can
// land.
class Collection : public FlatGround {
 protected:
  void SetUp() override {
    FlatGround::SetUp();
    RunCounters::Register();
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    pm = eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    eng::CreateGameObject("Inventory")->AddComponent<Inventory>();
    flow = eng::CreateGameObject("IntMenager")->AddComponent<IntMenager>();
    flow->MyStateT = static_cast<int>(IntMenager::State::Gra);
    // Full life by default; tests about life set their own value.
    pm->LifeMaxSetup = 10;
    pm->LifeT = 10;
    smok = Smok(0, 0.61f);
    // A fatal failure in SetUp skips the test body, so tests may use smok and zb without checking
    // them.
    ASSERT_NE(smok, nullptr);
    zb = smok->gameObject().GetComponentInChildren<Zbieracz>();
    ASSERT_NE(zb, nullptr);
  }

  // A coin far from the dragon, so that only the contacts a test hands in reach it.
  eng::GameObject* Moneta(const char* tag, eng::Vec3 at = {50, 3, 0}) {
    eng::GameObject* o = eng::CreateGameObject(std::string("Moneta") + tag);
    o->SetTag(tag);
    o->SetLayer(20);
    o->transform().SetPosition(at);
    auto* k = o->AddComponent<eng::CircleCollider2D>();
    k->SetIsTrigger(true);
    o->AddComponent<Coin>();
    return o;
  }
  // Gives nullptr when the template does not load. The default place is as far from the dragon as
  // Moneta's, so physics makes no contact of its own.
  eng::GameObject* Szablon(const std::string& path, eng::Vec3 at = {50, 3, 0}) {
    auto prefab = engine.resources().LoadPrefab(path);
    return prefab ? eng::Instantiate(*prefab, at, eng::Quat::identity()) : nullptr;
  }
  // Calls the collector's handler directly, without a physics step, so a test can deliver two
  // contacts in the same frame. The object itself must have a collider, since the result is
  // dereferenced.
  void Dotknij(eng::GameObject& o) { zb->OnTriggerEnter2D(*o.GetComponent<eng::Collider2D>()); }
  static int64_t Ile(eng::WholeCount c) { return eng::RunSummary::Get(c); }

  Master* hub = nullptr;
  PlayerManager* pm = nullptr;
  IntMenager* flow = nullptr;
  Dragon* smok = nullptr;
  Zbieracz* zb = nullptr;
};

TEST_F(Collection, ACoinOrPickupTouchedTwiceCountsOnce) {
  eng::GameObject* c = Moneta("C");
  Dotknij(*c);
  // No frame runs between the two contacts, so the coin must be marked as taken during the first
  // one and not when its credit arrives.
  Dotknij(*c);
  engine.RunFrames(30);
  EXPECT_EQ(pm->CoinCollected(), 1);
  EXPECT_FALSE(c->activeSelf());

  eng::GameObject* worek = Szablon("PickUp/20_Coins");
  ASSERT_NE(worek, nullptr);
  // Ten frames let the pickup's opening wait pass; a contact before that is ignored, as the next
  // test shows.
  engine.RunFrames(10);
  Dotknij(*worek);
  Dotknij(*worek);
  engine.RunFrames(30);
  // One from the coin and 20 from the bag. A second credit would give 41.
  EXPECT_EQ(pm->CoinCollected(), 21);
  EXPECT_EQ(Ile(RunCounters::Pickups), 1);
}

TEST_F(Collection, AFreshRewardPickupIsIgnoredUntilItsWaitIsOver) {
  eng::GameObject* worek = Szablon("PickUp/20_Coins");
  ASSERT_NE(worek, nullptr);
  EXPECT_TRUE(worek->CompareTag("A"));
  // This contact comes too early. It must be dropped and not kept for later, so the count is still
  // 0 after the wait has passed.
  Dotknij(*worek);
  engine.RunFrames(30);
  EXPECT_EQ(pm->CoinCollected(), 0) << "a contact within Czekaj";
  // The tag is what changes when the wait ends: "A" while fresh, "Pick" once it can be taken.
  EXPECT_TRUE(worek->CompareTag("Pick"));
  Dotknij(*worek);
  engine.RunFrames(30);
  EXPECT_EQ(pm->CoinCollected(), 20);
}

TEST_F(Collection, ASecondMagnetRestartsTheTenSecondsWithoutASecondSequence) {
  // Spawns a magnet, lets its wait pass, touches it, and gives the effect half a second to run.
  auto magnes = [&] {
    eng::GameObject* m = Szablon("PickUp/Magnes");
    engine.RunFrames(10);
    Dotknij(*m);
    engine.RunFrames(30);
  };
  magnes();
  ASSERT_TRUE(zb->JestMagnez);
  EXPECT_TRUE(hub->MamMagnez);
  EXPECT_FLOAT_EQ(zb->CircKol->radius(), Zbieracz::kPromienMagnesu);
  // Five seconds at 60 frames a second, so the first magnet is about half used when the second
  // comes.
  engine.RunFrames(5 * 60);
  magnes();
  const int poDrugim = zb->JakDlugo;
  // Ten seconds are 100 ticks, and the half second after the touch uses about 5, leaving about 95.
  // Had the second magnet not restarted the count, fewer than 40 would be left.
  EXPECT_GE(poDrugim, 93);
  engine.RunFrames(60);
  // One sequence counts ten ticks a second; two would count twenty.
  EXPECT_NEAR(poDrugim - zb->JakDlugo, 10, 1);
  // With the second above and the half second inside magnes, this makes 11 seconds since the
  // second touch, past the full ten.
  engine.RunFrames(9 * 60 + 30);
  EXPECT_FALSE(zb->JestMagnez);
  EXPECT_FALSE(hub->MamMagnez);
  EXPECT_FLOAT_EQ(zb->CircKol->radius(), zb->KolNorm);
}

TEST_F(Collection, ASwapDuringAMagnetLeavesNoMagnetFlagBehind) {
  eng::GameObject* m = Szablon("PickUp/Magnes");
  engine.RunFrames(10);
  Dotknij(*m);
  engine.RunFrames(30);
  ASSERT_TRUE(hub->MamMagnez);
  // The object goes inactive in the middle of the magnet, so its countdown cannot reach its usual
  // end. The flag on Master is checked without running a frame, so it has to be cleared by the
  // deactivation itself.
  zb->gameObject().SetActive(false);
  EXPECT_FALSE(hub->MamMagnez);
}

// A set of three coins under `parent`, as the pool hands it out.
class Sets : public Collection {
 protected:
  ZestMonet* Zestaw(eng::GameObject* parent = nullptr) {
    eng::GameObject* s = eng::CreateGameObject("Zestaw", parent ? &parent->transform() : nullptr);
    ZestMonet* z = s->AddComponent<ZestMonet>();
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* c = Moneta("C", {50.0f + i, 3, 0});
      c->transform().SetParent(&s->transform());
      // The link runs both ways: the coin names its set so that taking it can be counted there,
      // and the set lists its coins so that it can bring them back.
      c->GetComponent<Coin>()->ZestawMonetYellow = z;
      z->Coinss.emplace_back(&c->transform());
    }
    return z;
  }
  // Touches the first coins of the set, up to ile, then lets the effects finish. Coins taken by an
  // earlier call are touched again, but they add nothing.
  void Zbierz(ZestMonet& z, size_t ile) {
    flow->MyStateT = static_cast<int>(IntMenager::State::Gra);
    for (size_t i = 0; i < ile; ++i) Dotknij(z.Coinss[i]->gameObject());
    engine.RunFrames(30);
  }
  // The jump caption was asked for: its request point moved to the last coin.
  bool Skok() const { return hub->LastPozComv.x > -1000; }
  void SetUp() override {
    Collection::SetUp();
    engine.RunFrames(120);  // the flow's own start is over: the run's mode holds
    // A marker left of anything the tests place. Skok() takes a larger x as proof that a caption
    // was requested, so the marker must be restored before each new check.
    hub->LastPozComv = {-1000, 0, 0};
  }
};

TEST_F(Sets, TheLastCoinOfASetIsAPerfectJumpOnlyWithoutAMagnet) {
  ZestMonet* z = Zestaw();
  Zbierz(*z, 3);
  EXPECT_EQ(z->IleZebranych, 3);
  EXPECT_TRUE(Skok());

  hub->LastPozComv = {-1000, 0, 0};
  ZestMonet* z2 = Zestaw();
  Zbierz(*z2, 2);
  hub->MamMagnez = true;  // a magnet runs at the last coin only
  // Only the third coin is new here. Two were taken without a magnet, so this shows that the state
  // at the last coin decides.
  Zbierz(*z2, 3);
  EXPECT_FALSE(Skok());
}

TEST_F(Sets, ACoinHiddenWithItsSegmentIsNotTakenAndATakenSetStartsAgain) {
  eng::GameObject* segment = eng::CreateGameObject("Segment");
  ZestMonet* z = Zestaw(segment);
  segment->SetActive(false);
  // Hiding the segment deactivates its coins just as taking them would, and the set must not count
  // that as collecting.
  EXPECT_EQ(z->IleZebranych, 0);
  segment->SetActive(true);
  Zbierz(*z, 3);
  ASSERT_EQ(z->IleZebranych, 3);
  // Called by hand in place of the pool. It has to reset the count and reactivate the coins, or
  // the second round could never reach three.
  z->OnSpawned();  // taken from the pool again
  EXPECT_EQ(z->IleZebranych, 0);
  for (auto& c : z->Coinss) EXPECT_TRUE(c->gameObject().activeSelf());
  hub->LastPozComv = {-1000, 0, 0};
  Zbierz(*z, 3);
  EXPECT_TRUE(Skok()) << "a reused set gives its perfect jump again";
}

TEST_F(Collection, AnExtraLifeGoesThroughTheBodyOnlyNearTheTopAndSparesAnImmortal) {
  struct {
    float life;
    bool immortal;
    // The gain is one life, capped at LifeMaxSetup: 9.5 and 9 both end at 10, and 5 becomes 6. An
    // immortal dragon at 9.5 gains nothing.
    float after;
  } cases[] = {{9.5f, false, 10}, {9, false, 10}, {9.5f, true, 9.5f}, {5, false, 6}};
  for (auto c : cases) {
    pm->LifeT = c.life;
    pm->Niesmierelnyy = c.immortal;
    // A new heart for each case, because a taken one no longer counts.
    eng::GameObject* serce = Szablon("PickUp/ExtraLife");
    engine.RunFrames(10);
    Dotknij(*serce);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(pm->LifeT, c.after) << c.life << (c.immortal ? " immortal" : "");
  }
}

TEST_F(Collection, AGunNeedsARiderAndAShortKindIsNoGun) {
  engine.RunFrames(1);
  KsiezAnim* rider = smok->KsiezAnimSkr.get();
  ASSERT_NE(rider, nullptr);
  // Only the dragon's link is cleared. The rider still exists, so its count can be read to show
  // that nothing was given.
  smok->KsiezAnimSkr = nullptr;
  eng::GameObject* o = eng::CreateGameObject("Gun");
  CzymJestem* czym = o->AddComponent<CzymJestem>();
  czym->Item = engine.resources().Load<StoreItemsClass>("Data/Items/Gun6");
  czym->Name = "Gun6";
  zb->Dzialaj(*czym);
  EXPECT_EQ(rider->NadaneBronie, 0);
  // The statistic must follow the gift: a gun that nobody could take is not counted as picked up.
  EXPECT_EQ(Ile(RunCounters::PickGun), 0);
  smok->KsiezAnimSkr = rider;
  // Two letters, shorter than the "Gun" that starts the weapon names, while the item is still a
  // gun. The short name must be handled without giving a weapon.
  czym->Name = "Gu";
  zb->Dzialaj(*czym);
  EXPECT_EQ(rider->NadaneBronie, 0);
  czym->Name = "Gun6";
  zb->Dzialaj(*czym);
  EXPECT_EQ(rider->NadaneBronie, 1);
  EXPECT_EQ(rider->NowaBron, "Gun6");
}

TEST_F(Collection, ABlueCoinPullsOnlyFromAheadWithoutBoostDiveOrSpeed) {
  Player* p = Player::instance;
  // The first row meets every condition and pulls. Each other row changes one value from it, so a
  // failure points to a single condition. A speed of exactly 20 already stops the pull.
  struct {
    const char* why;
    float dx;
    bool boost, dive;
    float speed;
    bool pulls;
  } cases[] = {{"ahead", 3, false, false, 5, true},
               {"behind", -3, false, false, 5, false},
               {"boosting", 3, true, false, 5, false},
               {"diving", 3, false, true, 5, false},
               {"at 20", 3, false, false, 20, false}};
  for (auto c : cases) {
    pm->Boost = c.boost;
    smok->NurkujT = c.dive;
    p->Rig->SetVelocity({c.speed, 0});
    eng::GameObject* b = Moneta("B", p->transform().position() + eng::Vec3{c.dx, 1, 0});
    zb->BlueCoin(*b);
    // The velocity was set to (speed, 0) just before the call, so a change in either component
    // means a pull.
    const bool pulled = p->Rig->velocity().x != c.speed || p->Rig->velocity().y != 0;
    EXPECT_EQ(pulled, c.pulls) << c.why;
  }
}

TEST_F(Collection, AHudIconCreditsOnceOnArrivalAndNothingIfTakenAway) {
  eng::GameObject* licznik = eng::CreateGameObject("Licznik");
  licznik->transform().SetPosition({-6, 5, 0});
  // Coin and boost icons share one target, so the same flight serves both kinds.
  hub->CoinTopRight = &licznik->transform();
  pm->FillPozBost = &licznik->transform();
  // Kind 0 credits a coin on arrival and kind 1 adds MonznikBoost to the boost. The kind is set
  // after the component is added, before the first frame runs.
  auto ikona = [&](int rodzaj) {
    eng::GameObject* o = eng::CreateGameObject("Ikona");
    o->transform().SetPosition({3, 2, 0});
    o->AddComponent<CoinAnim>()->Rodzaj = rodzaj;
    return o;
  };
  ikona(0);
  engine.RunFrames(120);
  EXPECT_EQ(pm->CoinCollected(), 1);
  eng::GameObject* zabrana = ikona(0);
  engine.RunFrames(10);
  // Ten frames in, the icon is still on its way. Hiding it must cancel the credit, so the count
  // stays at 1 even after two more seconds.
  zabrana->SetActive(false);
  engine.RunFrames(120);
  EXPECT_EQ(pm->CoinCollected(), 1);
  ikona(1);
  engine.RunFrames(120);
  // The boost started at zero and one icon arrived, so the total is exactly one portion.
  EXPECT_FLOAT_EQ(pm->BoostAmount(), pm->MonznikBoost);
}

// Adds the two screen edges that crates and hovering pickups compare themselves with. They are
// plain objects, so a test moves the edge instead of the camera.
class Crates : public Collection {
 protected:
  void SetUp() override {
    Collection::SetUp();
    eng::GameObject* sw = eng::CreateGameObject("SpamWorld");
    sw->AddComponent<SpamWorld>()->SetEnabled(false);  // the edges stay where put
    krawedzR = eng::CreateGameObject("KrawedzR");
    krawedzL = eng::CreateGameObject("KrawedzL");
    SpamWorld::instance->KrawedzObrazuR = &krawedzR->transform();
    SpamWorld::instance->KrawedzObrazuL = &krawedzL->transform();
    item = engine.resources().Load<StoreItemsClass>("Data/Items/Magnes");
    // Two uses, so that opening one crate leaves a visible 1.
    item->IleRazy = 2;
  }
  Skrzynia* Skrzynka(float x) {
    eng::GameObject* o = Szablon("PickUp/SkrzynkaRig", {x, 3, 0});
    o->GetComponent<CzymJestem>()->Item = item;
    // Adds the crate to Master's list by hand; opening it must take it out again.
    hub->MojaPoolaObj_.emplace_back(&o->transform());
    return o->GetComponent<Skrzynia>();
  }
  eng::GameObject* krawedzR = nullptr;
  eng::GameObject* krawedzL = nullptr;
  std::shared_ptr<StoreItemsClass> item;
};

TEST_F(Crates, ALooseBodyOpensOnlyOnScreenAndAnOpenedCrateLeavesEverything) {
  krawedzR->transform().SetPosition({20, 0, 0});
  // At 30 the crate is past the right edge at 20. Layer 16 cannot open it there, while 19 and 9
  // can. The crate at 10 is on screen and opens for 16 too.
  Skrzynia* daleko = Skrzynka(30);
  EXPECT_FALSE(daleko->OtwieraGo(16)) << "a loose body right of the screen";
  EXPECT_TRUE(daleko->OtwieraGo(19));
  EXPECT_TRUE(daleko->OtwieraGo(9));
  Skrzynia* s = Skrzynka(10);
  EXPECT_TRUE(s->OtwieraGo(16));
  // No frame runs before the checks, so hiding the crate, using up the item, leaving the list and
  // counting must all happen within this call.
  s->Otworz({9, 3, 0});
  EXPECT_FALSE(s->gameObject().activeSelf());
  EXPECT_EQ(item->IleRazy, 1);
  EXPECT_EQ(hub->MojaPoolaObj_.size(), 1u) << "only the closed crate is left";
  EXPECT_EQ(Ile(RunCounters::Crates), 1);
}

TEST_F(Crates, APickupFromACrateFliesUpAndAHoverLeavesAtTheLeftEdge) {
  eng::GameObject* nagroda = Szablon("PickUp/20_Coins", {5, 3, 0});
  PickUp* pu = nagroda->GetComponent<PickUp>();
  pu->WBok = true;  // left from a perfect-jump reward
  // Off and on again stands for a reuse from the pool, with WBok still set from the previous use.
  nagroda->SetActive(false);
  nagroda->SetActive(true);
  // The flag changes only after activation, so the launch direction must be read later, in the
  // frames that follow. If it were read on activation, the old value would apply.
  pu->WBok = false;  // as the crate does right after the spawn
  engine.RunFrames(2);
  EXPECT_GT(pu->Rig->velocity().y, 1) << "a crate's pickup flies up as well as sideways";

  // The left edge moves to x = 100, which puts the hovering pickup at 0 behind it from the start.
  krawedzL->transform().SetPosition({100, 0, 0});
  eng::GameObject* lot = Szablon("PickUp/Palec", {0, 3, 0});
  ASSERT_NE(lot->GetComponent<PowerUpFly>(), nullptr);
  engine.RunFrames(50);
  EXPECT_FALSE(lot->activeSelf()) << "gone at the first check behind the left edge";
}

TEST_F(Collection, CaptionsFlyOnRealTimeAndATakenCaptionCountsNoBrain) {
  // The component is added to an active object, so it is already enabled before ComboMedal is set.
  // Switching it off and on starts the caption again with the right kind.
  auto podpis = [&](bool medal) {
    eng::GameObject* o = eng::CreateGameObject("Podpis");
    ComboAnim* a = o->AddComponent<ComboAnim>();
    a->ComboMedal = medal;
    o->SetActive(false);
    o->SetActive(true);
    return a;
  };
  eng::GameObject* etykieta = eng::CreateGameObject("Mozgi");
  pm->MozgiLabelInGame = etykieta->AddComponent<eng::UILabel>();
  // At this scale the 90 frames below are 1.5 s of real time but only 0.075 s of game time, so a
  // caption on game time would still be far from arriving.
  eng::Time::SetTimeScale(0.05f);
  ComboAnim* mozg = podpis(false);
  engine.RunFrames(90);  // 1.5 s of real time
  EXPECT_EQ(mozg->Przyloty, 1) << "slow motion does not hold a brain caption";
  EXPECT_EQ(pm->MozgiColleTemp, 1);
  ComboAnim* zabrany = podpis(false);
  engine.RunFrames(20);
  // Taken away after a third of a second, before it arrives, so the total stays at the 1 from the
  // first caption.
  zabrany->gameObject().SetActive(false);
  engine.RunFrames(90);
  EXPECT_EQ(pm->MozgiColleTemp, 1);
  EXPECT_EQ(pm->MozgiCollected, 0) << "the run's count is kept by the kill itself";
  eng::Time::SetTimeScale(1);
}

TEST_F(Collection, PickupCaptionsSlowDownWithTheGame) {
  auto podpis = [&] {
    eng::GameObject* o = eng::CreateGameObject("Efekt");
    eng::GameObject* l = eng::CreateGameObject("Label", &o->transform());
    o->AddComponent<ComboEfekt>()->Label = &l->transform();
    o->SetActive(false);
    o->SetActive(true);
    return o;
  };
  eng::GameObject* wolny = podpis();
  eng::Time::SetTimeScale(0.05f);
  // 100 frames are about 1.67 s of real time, but under 0.1 s of game time at this scale.
  engine.RunFrames(100);
  EXPECT_TRUE(wolny->activeSelf()) << "1.7 s of real time is not 1.5 s of game time";
  eng::Time::SetTimeScale(1);
  eng::GameObject* szybki = podpis();
  // The same 100 frames at normal speed pass the 1.5 s, so this caption does go.
  engine.RunFrames(100);
  EXPECT_FALSE(szybki->activeSelf());
}

TEST_F(Collection, TheHitAmountIsWrittenWithAPointInAnyLocale) {
  const char* byl = std::setlocale(LC_ALL, nullptr);
  // Copied, because a later setlocale call may overwrite the string that the pointer refers to.
  const std::string poprzedni = byl ? byl : "C";
  // Polish writes a decimal comma, so formatting that follows the locale would give "-2,5". A
  // failed setlocale changes nothing, so skipping here needs no restore.
  if (!std::setlocale(LC_ALL, "pl_PL.UTF-8")) GTEST_SKIP() << "no Polish locale here";
  hub->GetHitAmmount = 2.5f;
  eng::GameObject* o = eng::CreateGameObject("Trafienie");
  eng::GameObject* l = eng::CreateGameObject("Label", &o->transform());
  ComboHit* h = o->AddComponent<ComboHit>();
  h->Label = l->AddComponent<eng::UILabel>();
  o->SetActive(false);
  // The text is written on activation, so this must happen while the Polish locale is still in
  // force. The old one is restored before the check, and a failed check cannot leave it changed.
  o->SetActive(true);
  std::setlocale(LC_ALL, poprzedni.c_str());
  EXPECT_EQ(h->Label->text(), "-2.5");
}

TEST_F(Collection, EveryFifthPerfectJumpGivesExactlyOneReward) {
  eng::GameObject* o = eng::CreateGameObject("OknoSkokow");
  ComboJumpWin* okno = o->AddComponent<ComboJumpWin>();
  // One star for each jump of a round. The window is given its stars before the first jump uses
  // them.
  for (int i = 0; i < 5; ++i) {
    okno->StarsJump.emplace_back(&eng::CreateGameObject("Gwiazda", &o->transform())->transform());
  }
  pm->CJumpSkr = okno;
  for (int jump = 1; jump <= 10; ++jump) {
    pm->PerfektJumpEfekt();
    engine.RunFrames(5);
    EXPECT_EQ(pm->PerfectJumps, jump);
    // Integer division gives the expected total: 0 up to jump 4, 1 from 5 to 9, and 2 at 10. A
    // reward given twice, or again on the sixth jump, would break it.
    EXPECT_EQ(Ile(RunCounters::JumpRewards), jump / 5) << "after jump " << jump;
    if (jump == 4) {
      // Index 4 is the fifth star, which must still be hidden after four jumps.
      EXPECT_FALSE(okno->StarsJump[4]->gameObject().activeSelf());
    }
  }
}

class Boost : public Collection {
 protected:
  // The boost component sits on the dragon's boost sprites object, which is activated here before
  // the component is used.
  LawaBoost* Lawa() {
    smok->LawaBoostSprajty->SetActive(true);
    return smok->LawaBoostSprajty->GetComponent<LawaBoost>();
  }
};

TEST_F(Boost, ACountdownOfFiveOrLessEndsOnItsFirstStep) {
  LawaBoost* l = Lawa();
  // Five is the limit itself. No frame runs after StartBoost, so the whole boost has to begin and
  // end inside that call: it is counted once, but leaves no push, no flags and no sprites behind.
  l->Czas = 5;
  smok->Rig->SetVelocity({5, 0});
  l->StartBoost();
  EXPECT_EQ(Ile(RunCounters::LavaBoosts), 1);
  EXPECT_FLOAT_EQ(smok->Rig->velocity().x, 5) << "no push before the end";
  EXPECT_FALSE(pm->Boost);
  EXPECT_FALSE(pm->Niesmierelnyy);
  EXPECT_FALSE(smok->LawaBoostSprajty->activeSelf());
}

TEST_F(Boost, ThePushActsOnlyBelowTheCapAndTheDampingOnlyWithIt) {
  LawaBoost* l = Lawa();
  // Set by hand because this test calls Pchnij without StartBoost.
  l->Rig = smok->Rig;
  struct {
    float vx;
    bool pushed;
  } cases[] = {{-2, false}, {0, false}, {5, true}, {19.9f, true}, {20, false}, {25, false}};
  for (auto c : cases) {
    smok->Rig->SetVelocity({c.vx, 0});
    l->Pchnij();
    EXPECT_EQ(smok->Rig->velocity().x != c.vx, c.pushed) << c.vx;
    // No frame follows the call, so the velocity shows the damping alone and not yet the effect of
    // the push. Where there is no push the velocity must stay exactly as it was, so damping does
    // not slow a dragon above the cap.
    if (c.pushed) {
      EXPECT_NEAR(smok->Rig->velocity().x, c.vx * LawaBoost::kTlumienie, 1e-4);
    }
  }
}

TEST_F(Boost, ATsunamiDragonStaysImmortalAndTheNormalTintComesBack) {
  LawaBoost* l = Lawa();
  ASSERT_FALSE(l->KolorTrBoost.empty());
  const eng::Color zmieniony{0.2f, 0.4f, 0.6f, 1};
  // The boost has to return to this colour, so it must read the tint when it starts and not rely
  // on one stored earlier.
  smok->MaskaKolka->color = zmieniony;  // changed between boosts
  Player::instance->JestemTsunami = true;
  // Just above five, so the boost survives its start and the first boost tint can be seen. It is
  // over well within the 60 frames that follow.
  l->Czas = 5.2f;
  l->StartBoost();
  EXPECT_EQ(smok->MaskaKolka->color, l->KolorTrBoost[0]);
  engine.RunFrames(60);
  EXPECT_FALSE(pm->Boost);
  EXPECT_TRUE(pm->Niesmierelnyy) << "the Tsunami dragon keeps its immortality";
  EXPECT_EQ(smok->MaskaKolka->color, zmieniony);
}

TEST_F(Collection, TheBubbleFieldBubblesAnEnemyOnceAndPassesOverBubbles) {
  if (!eng::Pools().Exists("P")) eng::Pools().Create("P");
  eng::GameObject* pole = Szablon("BubbleBomb", {0, 5, 0});
  ASSERT_NE(pole, nullptr);
  BubbleBom* bb = pole->GetComponent<BubbleBom>();
  // Makes an enemy on layer 15, either an ordinary one or one that is already a bubble.
  auto wrog = [&](bool bombel) {
    eng::GameObject* o = eng::CreateGameObject("Wrog");
    o->SetLayer(15);
    o->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    o->AddComponent<EnemyLife>()->JestemBomblem = bombel;
    return o;
  };
  eng::GameObject* zombi = wrog(false);
  bb->OnTriggerEnter2D(*zombi->GetComponent<eng::Collider2D>());
  // A second contact in the same frame. Together with the bubble below it must leave the counter
  // at 1.
  bb->OnTriggerEnter2D(*zombi->GetComponent<eng::Collider2D>());
  EXPECT_FALSE(zombi->activeSelf()) << "removed in place of its bubble";
  eng::GameObject* banka = wrog(true);
  bb->OnTriggerEnter2D(*banka->GetComponent<eng::Collider2D>());
  // An enemy that is already a bubble is passed over: it stays in place and is not counted.
  EXPECT_TRUE(banka->activeSelf());
  EXPECT_EQ(Ile(RunCounters::Bubbled), 1);
  engine.RunFrames(130);
  EXPECT_FALSE(pole->activeInHierarchy()) << "gone once grown";
}

TEST_F(Collection, TheMedalHopsAheadOfThePlayerAndEndsEarlyWithoutOne) {
  for (int k = 0; k < 6; ++k) {
    // With the player at (3, 1), hop 0 aims at x = 23 and hop 5 at x = 48, both at y = 11: ten
    // above the player, 20 ahead, and five further with each hop.
    const eng::Vec3 cel = medalBomb::CelSkoku({3, 1, 0}, k);
    EXPECT_FLOAT_EQ(cel.x, 3 + 20 + 5.0f * static_cast<float>(k));
    EXPECT_FLOAT_EQ(cel.y, 11);
  }
  eng::GameObject* m = Szablon("MedalBomb", {0, 5, 0});
  ASSERT_NE(m, nullptr);
  engine.RunFrames(60 * 3);  // a second's rise, six hops of about 0.3 s
  EXPECT_EQ(m->GetComponent<medalBomb>()->Skoki, 6);
  // Destroyed at once and not at the end of the frame, so the next medal never sees a player.
  eng::DestroyImmediate(&smok->gameObject());  // no player at the next medal's hops
  eng::GameObject* m2 = Szablon("MedalBomb", {0, 5, 0});
  // The rise takes a second, or 60 frames. The other ten reach the first hop, which finds no
  // player and removes the medal with no hops made.
  engine.RunFrames(70);
  EXPECT_EQ(m2->GetComponent<medalBomb>()->Skoki, 0);
  EXPECT_FALSE(m2->activeSelf());
}

TEST_F(Collection, ASmallDragonsEngineDiffersFromTheDragonsWhereItShould) {
  eng::GameObject* o = Szablon("Dragons/MalySmok", {10, 20, 0});
  ASSERT_NE(o, nullptr);
  DragEngin* e = o->GetComponent<DragEngin>();
  ASSERT_NE(e, nullptr);
  EXPECT_FLOAT_EQ(e->Rig->velocity().x, 30) << "it starts off at (30, 30)";
  // The speed others read is taken before the limits act on it.
  e->Rig->SetVelocity({40, 0});
  // One cycle run by hand. It stores the speed of 40 for others to read and only then slows the
  // body, so the stored value is higher than the velocity that remains.
  e->Cykl();
  EXPECT_FLOAT_EQ(e->VelX, 40);
  EXPECT_LT(e->Rig->velocity().x, 40);
  // The rise is flat at 100 for 0 and 40, and equals timeG + 50 at 60 and 200. The jump is 0 at
  // the start and reaches 30 at 200.
  struct {
    float timeG, rise, jump;
  } cases[] = {{0, 100, 0}, {40, 100, 22}, {60, 110, 23}, {200, 250, 30}};
  for (auto c : cases) {
    EXPECT_FLOAT_EQ(e->SilaWznoszenia(c.timeG, 0), c.rise) << c.timeG;
    EXPECT_FLOAT_EQ(DragEngin::SilaWyskoku(c.timeG), c.jump) << c.timeG;
  }
  EXPECT_FLOAT_EQ(DragEngin::kOdstepSladow, 0.3f);
  // A held finger dives every small dragon, a lifted one lets them rise.
  DragonMini* mini = o->GetComponent<DragonMini>();
  // The finger state reaches the small dragon through the frames that follow, so both the press
  // and the lift are given two frames before they are checked.
  Palec(true);
  engine.RunFrames(2);
  EXPECT_TRUE(mini->Nurkuj);
  EXPECT_TRUE(e->Nurkuj());
  Palec(false);
  engine.RunFrames(2);
  EXPECT_FALSE(e->Nurkuj());
}

TEST(CollectionContent, EveryStorePickupLoadsWithItsOwnItemAndEveryDragonCollects) {
  eng::Engine engine;
  auto& res = engine.resources();
  // Follows the chain from the shop to the collector: the item names its template, and the name on
  // that template must match the name the item expects. A mismatch would load without trouble but
  // give the wrong effect, or none, when picked up.
  for (const char* stem :
       {"ExtraLife", "Gun1", "Gun2", "Gun3", "Gun4", "Gun5", "Gun6", "Gun7", "Magnes", "Bubble",
        "Coins20", "Medal", "Palec", "Tsunami", "Godzilla"}) {
    auto item = res.Load<StoreItemsClass>(std::string("Data/Items/") + stem);
    ASSERT_TRUE(item) << stem;
    auto prefab = res.LoadPrefab("PickUp/" + item->NazwaPowerUpToSpam);
    ASSERT_TRUE(prefab) << item->NazwaPowerUpToSpam;
    eng::GameObject* o = eng::Instantiate(*prefab, {0, 100, 0}, eng::Quat::identity());
    CzymJestem* czym = o->GetComponent<CzymJestem>();
    ASSERT_NE(czym, nullptr) << stem;
    EXPECT_EQ(czym->Name, item->NazwaPomocDlaM) << stem;
    // Falling and hovering pickups use different components, and either will do.
    EXPECT_TRUE(o->GetComponent<PickUp>() || o->GetComponent<PowerUpFly>()) << stem;
  }
  for (const char* d :
       {"SmokCzerwony", "SmokMetal", "SmokCzarny", "Palec", "Tsunami", "Godzilla"}) {
    auto prefab = res.LoadPrefab(std::string("Dragons/") + d);
    ASSERT_TRUE(prefab) << d;
    eng::GameObject* o = eng::Instantiate(*prefab, {0, 100, 0}, eng::Quat::identity());
    EXPECT_NE(o->GetComponentInChildren<Zbieracz>(), nullptr) << d;
    // The true includes inactive children, because the boost object is switched off until a boost
    // starts.
    LawaBoost* l = o->GetComponentInChildren<LawaBoost>(true);
    ASSERT_NE(l, nullptr) << d;
    // Both tint lists must be filled in the content: the boost reads its first colour from
    // KolorTrBoost[0], and an empty list has none.
    EXPECT_FALSE(l->KolorTrBoost.empty() || l->KolorTrNormal.empty()) << d;
    eng::Destroy(o);
  }
  for (const char* set : {"ZestawMonet_Luk", "ZestawMonet_Bieg", "MegaCoin"}) {
    auto prefab = res.LoadPrefab(std::string("Prefabs/") + set);
    ASSERT_TRUE(prefab) << set;
    eng::GameObject* o = eng::Instantiate(*prefab, {0, 100, 0}, eng::Quat::identity());
    // A template without a ZestMonet only has to load.
    if (ZestMonet* z = o->GetComponent<ZestMonet>()) {
      ASSERT_FALSE(z->Coinss.empty());
      for (auto& c : z->Coinss) {
        // The link must lead to this instance's own set. If it still pointed elsewhere, taken
        // coins would be counted on the wrong set and this one would never be complete.
        EXPECT_EQ(c->gameObject().GetComponent<Coin>()->ZestawMonetYellow.get(), z) << set;
      }
    }
  }
}

}  // namespace
}  // namespace dragon_test
