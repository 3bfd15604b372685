/*
 * Holds the player's side of a run: coins, life, boost and time underground, plus the staged
 * moments around them. The setters store a value and redraw its widget in one go, so a change
 * written straight to a field would not show. The cut-ins are sequences with a common shape: the
 * camera goes to a target, time slows, and after short waits time and then the camera return to
 * normal. The dragon swap follows the same shape but replaces the body in between. Objects are
 * looked up again after a wait, because they may have gone meanwhile.
 */
#include "director/PlayerManager.h"

#include <algorithm>
#include <cmath>

#include "core/RunCounters.h"
#include "core/StoreItemsClass.h"
#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Inventory.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "opponents/BossCar.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/text/Localization.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "player/ComboJumpWin.h"
#include "player/Dragon.h"
#include "player/DragonMini.h"
#include "player/LawaBoost.h"
#include "player/PickUp.h"
#include "player/Player.h"
#include "player/PlumMaska.h"
#include "services/Achivments.h"

REGISTER_COMPONENT(PlayerManager);

namespace {

// Whether the dragon is free to run: a living dragon in a run at full speed, with no
// window over it. Only then does standing still mean it is held.
bool WolnyBieg() {
  IntMenager* im = IntMenager::instance.get();
  Master* m = Master::instance.get();
  Player* p = Player::instance.get();
  if (!im || !m || !p || !im->Is(IntMenager::State::Gra) || im->OknoNaEkranie()) return false;
  // The factor must be exactly 1: during slow motion, or on the way back from it, a short distance
  // covered proves nothing.
  return !m->Pauza && !m->GameOverB && m->_time() == 1.0f && !p->Deth;
}

// Null until the data component exists and has a profile, so each caller tests the result.
DataCr::PlayerData* Profil() {
  return DataCr::instance && DataCr::instance->InstDataKlas ? DataCr::instance->InstDataKlas.get()
                                                            : nullptr;
}

eng::Transform* KontenerRunu() {
  IntMenager* im = IntMenager::instance;
  return im && im->DoSkasowania ? &im->DoSkasowania->transform() : nullptr;
}

// A dragon that exists but is switched off counts as none.
bool SmokJest() {
  Dragon* d = Dragon::instance;
  return d && d->gameObject().activeInHierarchy();
}

void SlowMo(float target, float seconds) {
  if (Master::instance) Master::instance->SlowMooo(target, seconds);
}

void KameraGry() {
  if (IntMenager::instance) IntMenager::instance->UstawienieKameryWGrzeStandarodwe();
}

void SetVisible(const eng::Ref<eng::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void PlayerManager::Fields(eng::FieldVisitor& v) {
  v("MozgiLabelInGame", MozgiLabelInGame);
  v("LifeMaxSetup", LifeMaxSetup);
  v("MonznikBoost", MonznikBoost);
  v("MaxTimeUnderGround", MaxTimeUnderGround);
  v("CJumpSkr", CJumpSkr);
  v("PowerUpyNagrody", PowerUpyNagrody);
  v("CoinLabelInGame", CoinLabelInGame);
  v("PrelBoost", PrelBoost);
  v("PrelBoost2", PrelBoost2);
  v("KontPrelBoost", KontPrelBoost);
  v("FillPozBost", FillPozBost);
  v("DodanieCoinBustu", DodanieCoinBustu);
  v("PrelUderGround", PrelUderGround);
  v("UnderGroundUi", UnderGroundUi);
  v("UnderGRed", UnderGRed);
}

void PlayerManager::Methods(eng::MethodTable& t) {
  t.Add("Reset", &PlayerManager::Reset);
  t.Add("PodZiemiaNaliczaj", &PlayerManager::PodZiemiaNaliczaj);
  t.Add("BossFightEfektt", &PlayerManager::BossFightEfektt);
  t.Add("PowerUp_BoostF", &PlayerManager::PowerUp_BoostF);
  t.Add("PerfektJumpEfekt", &PlayerManager::PerfektJumpEfekt);
  t.Add("WlaczJumpEfektOkno", &PlayerManager::WlaczJumpEfektOkno);
  t.Add("SpamujNAgrodeZaSkok", &PlayerManager::SpamujNAgrodeZaSkok);
}

void PlayerManager::Awake() {
  instance = this;
  SetVisible(UnderGroundUi, false);
}

void PlayerManager::OnEnable() {
  // OnEnable can run again whenever the component is switched back on; the flag keeps that from
  // applying the settings twice and restarting the music.
  if (settingsApplied_) return;
  settingsApplied_ = true;
  StartSequence(UstawieniaE());
}

void PlayerManager::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

// The stored settings apply one frame in, once the sound sources exist.
eng::Sequence PlayerManager::UstawieniaE() {
  co_await eng::NextFrame();
  if (DataCr::PlayerData* pd = Profil()) {
    SetAudio(pd->AudioOff);
    SetMusic(pd->MusicOff);
  }
}

void PlayerManager::Update() {
  // The boost bar fades by 0.5 per second, so the full alpha set by EfektDodaniaBlueC is gone
  // after 2 seconds. With an empty bar the alpha is left as it is.
  if (BoostAmountT > 0) SetAlphaBoostu(AlphaBoostuT - 0.5f * eng::Time::deltaTime());
  PilnujPostoju();
}

void PlayerManager::PilnujPostoju() {
  constexpr float kOkno = 1.0f;      // seconds watched at a time
  constexpr float kMinDroga = 0.5f;  // units the dragon must make in that time
  if (!WolnyBieg()) {
    // Any interruption throws the current window away, so time before and after a pause or a hit
    // is not added together.
    postojCzas_ = 0;
    return;
  }
  // WolnyBieg has just shown that the player exists. A zero clock marks the first frame of a
  // window, and the distance is measured from there.
  const float x = Player::instance->transform().position().x;
  if (postojCzas_ == 0) postojStartX_ = x;
  postojCzas_ += eng::Time::deltaTime();
  // The small slack closes the window on time when the frame times add up to a hair under 1, as
  // sixty steps of 1/60 can.
  if (postojCzas_ + 1e-4f < kOkno) return;
  // Only progress to the right counts: going from x 10 to 10.3 in a window is a stall, and so is
  // running backwards.
  if (x - postojStartX_ < kMinDroga) {
    eng::RunSummary::Add(RunCounters::Stalls, 1);
  }
  postojCzas_ = 0;
}

// ---- properties ----

void PlayerManager::SetCoinCollected(int v) {
  CoinCollectedT = v;
  if (CoinLabelInGame) CoinLabelInGame->SetText(std::to_string(v));
}

void PlayerManager::SetLife(float value) {
  // Any drop in life sets the flag, and it then stays set until Reset; a gain does not clear it.
  if (value < LifeT && !BylWalniety) BylWalniety = true;
  LifeT = value;
  // The bar is laid out for at most 10 life.
  if (Master::instance && Master::instance->LifeSprite) {
    eng::UISprite& bar = *Master::instance->LifeSprite;
    // At 7 life the fill is 0.7 and the bar stands at x 150 - 105 = 45; at 10 it is full and
    // stands at x 0. The value itself is not clamped here.
    bar.SetFillAmount(value / 10);
    eng::Vec3 p = bar.transform().localPosition();
    bar.transform().SetLocalPosition({150 - 15 * value, p.y, 0});
  }
}

void PlayerManager::SetAudio(bool value) {
  // True means silent, as in the profile's AudioOff: the listener volume goes to 0. The profile
  // object is updated here but not written to disk.
  AudioT = value;
  if (DataCr::PlayerData* pd = Profil()) pd->AudioOff = value;
  eng::AudioSystem::Get().SetListenerVolume(value ? 0.0f : 1.0f);
}

void PlayerManager::SetMusic(bool value) {
  MusicT = value;
  // The choice reaches the profile before the sound source is looked for, so it is kept even when
  // there is no music to switch.
  if (DataCr::PlayerData* pd = Profil()) pd->MusicOff = value;
  AudioManager* a = AudioManager::instance;
  if (!a || !a->MusicSource) return;
  if (value) {
    a->MusicSource->Stop();
    a->MusicSource->SetMute(true);
  } else {
    a->MusicSource->Play();
    a->MusicSource->SetMute(false);
  }
}

void PlayerManager::SetBoostAmount(float value) {
  BoostAmountT = value;
  if (value >= 1) {
    // The setter calls itself with 0 to empty the bar, then carries on below with BoostAmountT at
    // 0. Going from 0.9 to 1.1 therefore starts the boost, drops the extra 0.1 and leaves the bar
    // empty.
    SetBoostAmount(0);  // the overflow is lost
    SetAlphaBoostu(0);
    StartSequence(PowerUp_BoostEF());
  }
  if (PrelBoost) PrelBoost->SetFillAmount(BoostAmountT);
  if (PrelBoost2) PrelBoost2->SetFillAmount(BoostAmountT);
  if (FillPozBost) FillPozBost->SetLocalPosition({BoostAmountT, 0, 0});
  // Tests the stored amount, not `value`: after an overflow, or a reset to 0, there is no coin
  // effect.
  if (BoostAmountT > 0) StartSequence(EfektDodaniaBlueC());
}

eng::Sequence PlayerManager::EfektDodaniaBlueC() {
  // Full alpha restarts the fade that Update runs, while the second bar lights up for 0.2 s on top
  // of it.
  SetAlphaBoostu(1);
  AudioManager* a = AudioManager::instance;
  if (a && DodanieCoinBustu) {
    if (eng::AudioSource* s = a->Audio2Source()) DodanieCoinBustu->Play(*s, 1);
  }
  if (PrelBoost2) PrelBoost2->gameObject().SetActive(true);
  co_await eng::WaitForSeconds(0.2);
  if (PrelBoost2) PrelBoost2->gameObject().SetActive(false);
}

void PlayerManager::SetAlphaBoostu(float value) {
  AlphaBoostuT = value;
  if (KontPrelBoost) KontPrelBoost->SetAlpha(value);
}

void PlayerManager::SetTimeUnderGround(float value) {
  TimeUnderGroundT = value;
  if (PrelUderGround && MaxTimeUnderGround > 0) {
    // Shows the share of the allowance left: 3 s of 4 gives 0.25. Past the allowance the bar stays
    // at 0 instead of going negative, and the test above avoids a division by zero.
    PrelUderGround->SetFillAmount(std::max(1 - value / MaxTimeUnderGround, 0.0f));
  }
}

bool PlayerManager::PonadLimit(int ticks) const {
  // The slack of 1e-4 lets the tick that lands on the allowance count even when rounding leaves
  // the product just below it.
  return static_cast<double>(ticks) * kTikPodZiemia >= MaxTimeUnderGround - 1e-4;
}

// ---- the run ----

void PlayerManager::Reset() {
  BylWalniety = false;
  Niesmierelnyy = false;
  Boost = false;
  TimeSejf = 0;
  PerfectJumps = 0;
  IleRazySejff = 0;
  // The setters are used here so that the label and the bars are redrawn along with the values.
  // Life is not set in this method.
  SetCoinCollected(0);
  SetBoostAmount(0);
  SetAlphaBoostu(0);
  MozgiColleTemp = 0;
  MozgiCollected = 0;
  if (MozgiLabelInGame) MozgiLabelInGame->SetText("0");
  ZebraneKeyForMachine = 0;
  ZebraneKeyForMachineTemp = 0;
  if (Master* m = Master::instance) {
    // This empties the hub's lists of references; the bosses and enemies themselves are not
    // destroyed here.
    m->ListaBosow.clear();
    m->ListaWrogow.clear();
  }
  if (LewelMenager::instance) LewelMenager::instance->Reset();
  NabityZdobytyLewel = false;
  WynikZapisany = false;
}

// ---- underground ----

void PlayerManager::PodZiemiaNaliczaj() {
  // The flag admits one counting loop at a time, so this may be called over and over while the
  // dragon is below ground. The loop clears it when it ends.
  if (JestPodZiemia) return;
  JestPodZiemia = true;
  StartSequence(JesliJestPodZiemia());
}

// Whole ticks are counted: a sum of tenths drifts below the allowance and would start
// the damage a tick late.
eng::Sequence PlayerManager::JesliJestPodZiemia() {
  SetVisible(UnderGroundUi, true);
  TikiPodZiemia = 0;
  for (;;) {
    if (!SmokJest()) break;
    co_await eng::WaitForSeconds(kTikPodZiemia);
    // Checked again after the wait, since the dragon may have surfaced, died or been swapped
    // during the tick; an unfinished stay is then not counted.
    if (!SmokJest() || !Dragon::instance->UnderGroundT) break;
    ++TikiPodZiemia;
    eng::RunSummary::Add(RunCounters::Underground, kTikPodZiemia);
    SetTimeUnderGround(static_cast<float>(TikiPodZiemia) * kTikPodZiemia);
    if (PonadLimit(TikiPodZiemia)) {
      // Past the allowance each round costs 0.1 life. It goes through the player when there is
      // one, and straight to the life kept here otherwise.
      if (Player* p = Player::instance) {
        p->SetLife(p->Life() - 0.1f);
      } else {
        SetLife(LifeT - 0.1f);
      }
      SetVisible(UnderGRed, true);
      // The red flash makes such a round 0.02 s longer than a tick; that extra time is not counted
      // as time underground.
      co_await eng::WaitForSeconds(0.02);
      SetVisible(UnderGRed, false);
    }
  }
  // Every way out of the loop is a break that leads here, so the gauge is always emptied and
  // hidden and the next dive can start a new loop.
  TikiPodZiemia = 0;
  SetTimeUnderGround(0);
  SetVisible(UnderGroundUi, false);
  JestPodZiemia = false;
}

// ---- cut-ins ----

void PlayerManager::CutInStart(eng::Transform* cel, float zoom) {
  if (IntMenager::instance) IntMenager::instance->CentrujKamereNa(0.01f, cel, zoom);
  // By the formula given at Master::SlowMooo, falling from 1 to 0.05 over 0.08 s takes about 0.25
  // s of real time, and the return to 1 over 0.3 s about 0.95 s.
  SlowMo(0.05f, 0.08f);
}

void PlayerManager::BossFightEfektt() {
  ++BossFightCutIny;
  StartSequence(BossFightEE());
}

eng::Sequence PlayerManager::BossFightEE() {
  eng::Transform* cel = nullptr;
  // The camera goes to the first fighting boss, or to the dragon when none is listed. The plain
  // pointer is used before the first wait and not after it.
  if (Master::instance && !Master::instance->ListaBosow.empty() &&
      Master::instance->ListaBosow.front()) {
    cel = &Master::instance->ListaBosow.front()->transform();
  } else if (SmokJest()) {
    cel = &Dragon::instance->transform();
  }
  CutInStart(cel, 12);
  if (IntMenager::instance) {
    IntMenager::instance->NapisPojedynczyy(eng::Localization::Get("BOSS FIGHT"), "BossFight");
  }
  if (AudioManager* a = AudioManager::instance) {
    a->PlayJingleSound("Incepction", 0.6f);
    a->LoadMusic("Muzyka/Battle");
  }
  co_await eng::WaitForSeconds(0.09);
  // A later SlowMooo replaces an earlier one, so a return started before the slow-down was over
  // would cut it short; the 0.09 wait is just longer than the 0.08 asked for.
  SlowMo(1, 0.3f);
  co_await eng::WaitForSeconds(0.3);
  KameraGry();
  // Read after the waits, so a coin picked up during the cut-in already rules the achievement out.
  if (CoinCollectedT == 0 && Achivments::instance) Achivments::instance->Sprawdz("HappyGoLucky");
}

void PlayerManager::PowerUp_BoostF() { StartSequence(PowerUp_BoostEF()); }

// Reached both from a full boost bar and from PowerUp_BoostF, which leaves the bar as it is.
eng::Sequence PlayerManager::PowerUp_BoostEF() {
  CutInStart(SmokJest() ? &Dragon::instance->transform() : nullptr, 12);
  if (IntMenager::instance) {
    IntMenager::instance->NapisPodwojny(eng::Localization::Get("Super1"),
                                        eng::Localization::Get("Super2"), "PowerUp");
  }
  co_await eng::WaitForSeconds(0.09);
  SlowMo(1, 0.3f);
  co_await eng::WaitForSeconds(0.3);
  // The boost starts on the dragon present now, which need not be the one the camera was sent to.
  if (Dragon* d = Dragon::instance) {
    if (d->LawaBoostSprajty) {
      d->LawaBoostSprajty->SetActive(true);
      if (auto* lawa = d->LawaBoostSprajty->GetComponent<LawaBoost>()) lawa->StartBoost();
    }
  }
  KameraGry();
}

void PlayerManager::ZebranieZarowki(eng::GameObject* Zarowka) {
  StartSequence(ZebranieZarowkiE(Zarowka));
}

// Holding the item as a checked reference lets it vanish before the sequence looks at it. The zoom
// value is 5 here instead of 12, and the camera is released after 0.1 s, not 0.3.
eng::Sequence PlayerManager::ZebranieZarowkiE(eng::Ref<eng::GameObject> Zarowka) {
  CutInStart(Zarowka ? &Zarowka->transform() : nullptr, 5);
  co_await eng::WaitForSeconds(0.09);
  SlowMo(1, 0.3f);
  co_await eng::WaitForSeconds(0.1);
  KameraGry();
}

void PlayerManager::ZebranySmokF(const StoreItemsClass& ItemStoreDragon) {
  StartSequence(ZebranySmokE(ItemStoreDragon.Title));
  // With no active dragon the swap is asked for at the world's origin.
  eng::Vec3 p = SmokJest() ? Dragon::instance->transform().position() : eng::Vec3{};
  ZmianaSmokaFunkja(ItemStoreDragon.SciezkaDoDragona, p);
  // The return to normal speed comes from ZamianaSmoka, as ZebranySmokE does not bring it.
  SlowMo(0.05f, 0.08f);
}

eng::Sequence PlayerManager::ZebranySmokE(std::string Tytul) {
  if (IntMenager::instance) {
    IntMenager::instance->NapisPojedynczyy(eng::Localization::Get(Tytul), "PowerUp");
  }
  co_await eng::WaitForSeconds(0.09);
}

void PlayerManager::PerfektJumpEfekt() {
  if (CJumpSkr) CJumpSkr->Nabijanie();
}

void PlayerManager::WlaczJumpEfektOkno() {
  // While Wlaczone is set further calls do nothing, so the window is not opened a second time. The
  // flag goes up before Wlacz runs.
  if (!CJumpSkr || CJumpSkr->Wlaczone) return;
  CJumpSkr->Wlaczone = true;
  CJumpSkr->Wlacz();
}

void PlayerManager::SpamujNAgrodeZaSkok() { StartSequence(SpamNagrodeSkokE()); }

eng::Sequence PlayerManager::SpamNagrodeSkokE() {
  eng::GameObject* efekt = CJumpSkr ? CJumpSkr->PartEfekt.get() : nullptr;
  if (efekt) efekt->SetActive(true);
  co_await eng::WaitForSeconds(0.5);
  // Fetched again because the window or its effect may have gone during the half second.
  efekt = CJumpSkr ? CJumpSkr->PartEfekt.get() : nullptr;
  if (efekt) efekt->BroadcastMessage("Play");
  co_await eng::WaitForSeconds(0.2);
  SlowMo(0.2f, 0.28f);
  AudioManager* a = AudioManager::instance;
  if (a) a->Audio4FromString("EXPL1", 1, 1);
  if (CJumpSkr) CJumpSkr->gameObject().SetActive(false);
  co_await eng::WaitForSeconds(0.2);
  if ((a = AudioManager::instance)) a->Audio4FromString("bubble_effect_04", 1, 1);
  eng::Camera* cam = eng::Camera::main();
  eng::SpawnPool* pool = eng::Pools().Get("P");
  if (cam && pool && !PowerUpyNagrody.empty()) {
    // The reward appears at 52% of the view's width and 83% of its height, so it is in view
    // wherever the camera stands; z is then set to 0 to put it at world depth 0.
    eng::Vec3 w = cam->ViewportToWorldPoint({0.52f, 0.83f, 0});
    w.z = 0;
    // The index stays inside the list because Range leaves out its upper bound: three templates
    // give 0, 1 or 2. An empty list has been ruled out above.
    const auto& szablon = PowerUpyNagrody[static_cast<size_t>(
        eng::Random::Range(0, static_cast<int>(PowerUpyNagrody.size())))];
    eng::GameObject* nagroda = szablon ? pool->Spawn(szablon, w, eng::Quat::identity()) : nullptr;
    if (auto* pu = nagroda ? nagroda->GetComponent<PickUp>() : nullptr) pu->WBok = true;
    if (Master::instance) Master::instance->ExplodSpamSmall(w, nullptr);
  }
  co_await eng::WaitForSeconds(0.01);
  // Stands outside the block above, so time returns to normal even when no reward could be
  // spawned.
  SlowMo(1, 0.3f);
}

// ---- the dragon swap ----

void PlayerManager::ZmianaSmokaFunkja(const std::string& ScizkaDoSmoka, eng::Vec3 Poz) {
  ++ZamianySmoka;
  OstatniSmok = ScizkaDoSmoka;
  OstatniaPozSmoka = Poz;
  StartSequence(ZamianaSmoka(ScizkaDoSmoka, Poz));
}

// The new template is loaded before the old body goes: a path that does not load must
// not leave the run in slow motion with no dragon.
eng::Sequence PlayerManager::ZamianaSmoka(std::string Sciezka, eng::Vec3 Poz) {
  eng::GameObject* cel = eng::CreateGameObject("ObiektCelTymczasowy", KontenerRunu());
  cel->transform().SetPosition(Poz);
  eng::Ref<eng::GameObject> celRef = cel;
  co_await eng::NextFrame();

  eng::Vec3 p = celRef ? celRef->transform().position() : Poz;
  if (IntMenager::instance && celRef) {
    IntMenager::instance->CentrujKamereNa(0, &celRef->transform(), 20);
  }
  eng::Log::Debug("Pozycja1 ", p.x, ", ", p.y, ", ", p.z);
  if (Sciezka == "Dragons/Godzilla" && Master::instance) {
    std::array<eng::Collider2D*, 1> kol{};
    // This template is moved up in steps of 4 until its point is clear: blocked at y 2 and 6, free
    // at 10, it appears at 10. After 20 blocked tries it stands 80 higher, and that last point is
    // not tested. One buffer slot is enough, as any hit means blocked.
    for (int i = 0; i < 20; ++i) {
      if (eng::Physics2D::OverlapPointNonAlloc({p.x, p.y}, kol,
                                               Master::instance->LayerGdzieSieNieOdra) == 0) {
        break;
      }
      p.y += 4;
    }
  }

  Player* stary = Player::instance;
  // Speed and the underground state are read now, because the slots they come from are cleared
  // before the new body exists.
  const eng::Vec2 predkosc = stary && stary->Rig ? stary->Rig->velocity() : eng::Vec2{};
  const bool podZiemia = Dragon::instance && Dragon::instance->UnderGroundT;

  auto& res = eng::Engine::Get().resources();
  std::shared_ptr<eng::Prefab> szablon = res.LoadPrefab(Sciezka);
  if (!szablon) {
    Inventory* inv = Inventory::instance;
    std::string zapas = inv && inv->WybSmokNaStale ? inv->WybSmokNaStale->SciezkaDoDragona : "";
    bool zywy = stary && stary->gameObject().activeInHierarchy() && !stary->Deth;
    // The player's own dragon steps in only when nobody is alive to go on, and not when it is the
    // very template that just failed. A living dragon simply keeps its body.
    if (!zywy && !zapas.empty() && zapas != Sciezka) szablon = res.LoadPrefab(zapas);
    eng::Log::Error("PlayerManager: dragon '", Sciezka, "' did not load; ",
                    szablon ? "the player's own dragon comes instead"
                    : zywy  ? "the dragon keeps its body"
                            : "there is no dragon to bring");
  }

  if (szablon) {
    if (stary) {
      // The tail parts of the small dragons are listed in each one's own component, so they are
      // reached through it before the small dragons themselves are destroyed.
      for (auto& t : stary->DoSkasowaniaMaleSmokczi) {
        if (!t) continue;
        if (auto* mini = t->gameObject().GetComponent<DragonMini>()) {
          for (auto& o : mini->Ogon_) {
            if (o) eng::Destroy(o.get());
          }
        }
      }
      for (auto& t : stary->DoSkasowaniaMaleSmokczi) {
        if (t) eng::Destroy(&t->gameObject());
      }
      for (auto& t : stary->OgonLista) {
        if (t) eng::Destroy(&t->gameObject());
      }
      for (auto& m : stary->PlumMaskList) {
        if (m) eng::Destroy(&m->gameObject());
      }
      eng::Destroy(&stary->gameObject());
      // The new body takes the slots at once; the old one only goes at the frame's end.
      Player::instance = nullptr;
      Dragon::instance = nullptr;
    }
    Niesmierelnyy = false;
    SlowMo(0.05f, 0.08f);
    eng::GameObject* nowy = eng::Instantiate(*szablon, p, eng::Quat::identity(), KontenerRunu());
    // When an old player was there its slots are empty by now, so a value here means the new body
    // has registered itself.
    if (Dragon::instance) {
      if (Dragon* d = nowy->GetComponent<Dragon>()) {
        // Switched on for the arrival and off again after the 0.05 s wait below.
        d->SetNurkuj(true);
        d->SetUnderGround(podZiemia);
      }
      if (Player* pl = nowy->GetComponent<Player>()) {
        pl->transform().SetPosition(p);
        if (pl->Rig) pl->Rig->SetVelocity(predkosc);
      }
    }
  } else if (!(stary && stary->gameObject().activeInHierarchy())) {
    // Nothing to play with and nothing that could die: the run ends here.
    if (Master* m = Master::instance) {
      // Set before the call, because a forced end leads to the results even when a revive is held.
      m->WyjscieWymuszone = true;
      m->WyjscieZGry();
    }
  }

  // All branches come through here, a failed load included, so the camera and the speed of time
  // are restored whatever happened to the body.
  co_await eng::WaitForSeconds(0.05);
  if (Dragon::instance) Dragon::instance->SetNurkuj(false);
  KameraGry();
  SlowMo(1, 0.2f);
  // The camera's target is kept for another 1.05 s after the camera has been told to return, and
  // only then removed.
  co_await eng::WaitForSeconds(1.05);
  if (celRef) eng::Destroy(celRef.get());
}
