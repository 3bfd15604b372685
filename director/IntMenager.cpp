#include "director/IntMenager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/ExtRandom.h"
#include "core/RunCounters.h"
#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "director/Inventory.h"
#include "director/Lewel.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "frontend/EfektNapis.h"
#include "frontend/GuiFallowPoz.h"
#include "frontend/OknoTakNie.h"
#include "frontend/Store.h"
#include "frontend/StoryIntro.h"
#include "frontend/StoryOutro.h"
#include "frontend/Wynik.h"
#include "frontend/WynikL.h"
#include "frontend/WynikR.h"
#include "frontend/strona.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperties.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISpace.h"
#include "platform/ui/UISprite.h"
#include "player/Dragon.h"
#include "player/KsiezWwiezy.h"
#include "player/Player.h"
#include "services/Achivments.h"
#include "services/AndroidSkr.h"
#include "services/MyIronSource.h"
#include "world/GradientBackground.h"
#include "world/Wieza.h"
#include "world/zamek.h"

REGISTER_COMPONENT(IntMenager);

namespace {

const bool kTweenables = eng::TweenProperties::Register<IntMenager>(
    "AlphaZaslepki", &IntMenager::AlphaZaslepki, &IntMenager::SetAlphaZaslepki);

using State = IntMenager::State;

DataCr::PlayerData* Profile() {
  return DataCr::instance ? DataCr::instance->InstDataKlas.get() : nullptr;
}

eng::FollowCamera2D* FollowCam() {
  return Master::instance ? Master::instance->ProKam.get() : nullptr;
}

// A template made under `parent` at local 0 with scale 1, as windows and menu widgets
// are; null (and logged by the loader) when the template does not load.
eng::GameObject* MakeUnder(const eng::Prefab& prefab, eng::Transform* parent) {
  eng::GameObject* o = eng::Instantiate(prefab, parent);
  o->transform().SetLocalPosition({0, 0, 0});
  o->transform().SetLocalScale({1, 1, 1});
  return o;
}

eng::GameObject* MakeUnder(const std::string& path, eng::Transform* parent) {
  auto prefab = eng::Engine::Get().resources().LoadPrefab(path);
  return prefab ? MakeUnder(*prefab, parent) : nullptr;
}

}  // namespace

const char* IntMenager::StateName(int state) {
  static const char* const kNames[] = {
      "Reset", "Start",     "Intro",   "NoweIntro",        "Outro",         "MenuGlowne",
      "Gra",   "KoniecGry", "Setings", "StoreFromOutSide", "WczytujeScene", "Wyjscie_Z_wiezy",
      "Store"};
  if (state < 0 || state > 12) return "";
  return kNames[state];
}

void IntMenager::Fields(eng::FieldVisitor& v) {
  v("LogoDragon", LogoDragon);
  v("LogoKont", LogoKont);
  v("SetingsKont", SetingsKont);
  v("KontCel", KontCel);
  v("BtnSkip", BtnSkip);
  v("AnchorCenter", AnchorCenter);
  v("AnchorTop", AnchorTop);
  v("KameraCelBujaj", KameraCelBujaj);
  v("BSpeed", BSpeed);
  v("BWidth", BWidth);
  v("BHeigh", BHeigh);
  v("Dragonn", Dragonn);
  v("ReklamaNaPocz", ReklamaNaPocz);
  v("BtnStartPodlogoName", BtnStartPodlogoName);
  v("BtnSetingsName", BtnSetingsName);
  v("KontIntroRzeczy", KontIntroRzeczy);
  v("KonternerNaInt", KonternerNaInt);
  v("PanelTloInt", PanelTloInt);
  v("Tlo1", Tlo1);
  v("Tlo2", Tlo2);
  v("PartFire", PartFire);
  v("PanelGetZarowke", PanelGetZarowke);
  v("BtnExitMenu", BtnExitMenu);
  v("BtnPlayFromStore", BtnPlayFromStore);
  v("BtnNext", BtnNext);
  v("BtnX2", BtnX2);
  v("UIinGame", UIinGame);
  v("UIinMenu", UIinMenu);
  v("PanelDlaGUI", PanelDlaGUI);
  v("PanelDlaWin", PanelDlaWin);
  v("PanelDlaWinPolitykaP", PanelDlaWinPolitykaP);
  v("OknoPauzaNazwa", OknoPauzaNazwa);
  v("Testowanie", Testowanie);
  v("WynikLSkr", WynikLSkr);
  v("WynikRSkr", WynikRSkr);
  v("TloWyniki", TloWyniki);
  v("KolorTlaWyniki", KolorTlaWyniki);
  v("UI_Root_", UI_Root_);
  v("UI_Root_Win", UI_Root_Win);
  v("Zaslepka", Zaslepka);
  v("BoxIntro", BoxIntro);
}

void IntMenager::Methods(eng::MethodTable& t) {
  t.Add("BtnMenyGlowne", &IntMenager::BtnMenyGlowne);
  t.Add("BtnSetings", &IntMenager::BtnSetings);
  t.Add("BtnPlayGame", &IntMenager::BtnPlayGame);
  t.Add("BtnIntro", &IntMenager::BtnIntro);
  t.Add("BtnStore", &IntMenager::BtnStore);
  t.Add("BtnPlayFromMenu", &IntMenager::BtnPlayFromMenu);
  t.Add("Btn_Wyjdz_Z_Wiezy", &IntMenager::Btn_Wyjdz_Z_Wiezy);
  t.Add("Btn_Next", &IntMenager::Btn_Next);
  t.Add("Btn_Skip", &IntMenager::Btn_Skip);
  t.Add("Btn_Pauza", &IntMenager::Btn_Pauza);
  t.Add("Btn_PauzaOff", &IntMenager::Btn_PauzaOff);
  t.Add("JesliPauza", &IntMenager::JesliPauza);
  t.Add("OtworzOkno", &IntMenager::OtworzOkno);
  t.Add("ZamknijOkno", &IntMenager::ZamknijOkno);
  t.Add("OknoPrywatP", &IntMenager::OknoPrywatP);
  t.Add("UsunOknoPolityPryw", &IntMenager::UsunOknoPolityPryw);
  t.Add("Rozjasnianie", &IntMenager::Rozjasnianie);
  t.Add("Zciemnianie", &IntMenager::Zciemnianie);
  t.Add("UstawienieKameryWGrzeStandarodwe", &IntMenager::UstawienieKameryWGrzeStandarodwe);
  t.Add("UstawienieKameryWMenuStandarodwe", &IntMenager::UstawienieKameryWMenuStandarodwe);
  t.Add("UstawKamereWMenu", &IntMenager::UstawKamereWMenu);
  t.Add("WlaczMenuStart", &IntMenager::WlaczMenuStart);
  t.Add("SchowajMenuStart", &IntMenager::SchowajMenuStart);
  t.Add("WlaczBrnExitToMenu", &IntMenager::WlaczBrnExitToMenu);
  t.Add("WlaczBtnWInt", &IntMenager::WlaczBtnWInt);
  t.Add("ZamknijBtnWInt", &IntMenager::ZamknijBtnWInt);
  t.Add("UpdateAnchors", &IntMenager::UpdateAnchors);
  t.Add("WlaczUIinGame", &IntMenager::WlaczUIinGame);
  t.Add("ZamknijUIinGame", &IntMenager::ZamknijUIinGame);
  t.Add("WlaczUIStore", &IntMenager::WlaczUIStore);
  t.Add("ExitAndroid", &IntMenager::ExitAndroid);
  t.Add("ExitGame", &IntMenager::ExitGame);
}

// ---- lifecycle ----

void IntMenager::Awake() {
  (void)kTweenables;
  SetAlphaZaslepki(1);  // the screen starts black; the start-up fades in
  SetVisible(BtnSkip, false);
  SetVisible(PanelTloInt, false);
  SetVisible(WynikLSkr, false);
  SetVisible(WynikRSkr, false);
  SetVisible(UI_Root_Win, true);
  instance = this;
  // The mode the flow is created in counts as reached.
  eng::RunSummary::Add(RunCounters::Modes, StateName(MyStateT));
}

void IntMenager::Start() {
  if (LewelMenager::instance) LewelMenager::instance->ZastosujKoloryF();
  SetMyState(State::Reset);
  SetMyState(State::Start);
}

void IntMenager::Update() { PowiadomONieudanymZapisie(); }

void IntMenager::PowiadomONieudanymZapisie() {
  DataCr* dane = DataCr::instance;
  if (!dane || dane->NieudaneZapisy == zapisyWidziane_) return;
  zapisyWidziane_ = dane->NieudaneZapisy;
  if (zapisZgloszonyWBiegu_) return;
  zapisZgloszonyWBiegu_ = true;
  // The reason is in the log already, with the failed save.
  NapisPojedynczyy(eng::Localization::Get("PROGRESS_NOT_SAVED"), "");
}

void IntMenager::OnDisable() { ListenForSwipes(false); }

void IntMenager::OnDestroy() {
  TweenKam1.Kill();
  if (instance.get() == this) instance = nullptr;
}

// ---- the mode ----

void IntMenager::SetMyState(int v) {
  if (v != static_cast<int>(State::KoniecGry) && Is(State::KoniecGry)) {
    // Best effort: the mode changes whether or not an ad is allowed or ready.
    if (MyIronSource* ads = MyIronSource::instance) {
      if (ads->CzyMozeBycInterstitial()) ads->ShowInterstitial();
      if (!ads->isInterstitialReady()) ads->LoadIntersitial();
    }
  }
  if (v == MyStateT) return;
  MyStateT = v;
  const char* name = StateName(v);
  eng::RunSummary::Add(RunCounters::Modes, *name ? std::string(name) : std::to_string(v));
  if (v == static_cast<int>(State::MenuGlowne) && Master::instance) Master::instance->intro = false;
  if (v < 1 || v > 12) return;
  eng::SeqHandle h = StartSequence(SequenceFor(static_cast<State>(v)));
  if (v == static_cast<int>(State::NoweIntro)) storyIntro_ = h;
}

eng::Sequence IntMenager::SequenceFor(State s) {
  switch (s) {
    case State::Start:
      return StartE();
    case State::Intro:
      return IntroE();
    case State::NoweIntro:
      return NoweIntroE();
    case State::Outro:
      return OutroE();
    case State::MenuGlowne:
      return MenuGlowneE();
    case State::Gra:
      return GraE();
    case State::KoniecGry:
      return KoniecGryE();
    case State::Setings:
      return SetingsE();
    case State::StoreFromOutSide:
      return StoreFromOutSideE();
    case State::WczytujeScene:
      return WczytujeSceneEE();
    case State::Wyjscie_Z_wiezy:
      return Wyjscie_Z_wiezyE();
    case State::Store:
      return StoreE();
    case State::Reset:
      break;
  }
  return {};
}

// ---- buttons ----

void IntMenager::BtnMenyGlowne(eng::GameObject* o) {
  if (o) ButtonFeedback(o);
  SetMyState(State::MenuGlowne);
}

void IntMenager::BtnSetings(eng::GameObject* o) {
  if (o) ButtonFeedback(o);
  SetMyState(State::Setings);
}

void IntMenager::BtnPlayGame(eng::GameObject* o) {
  // Swipes and code call it without a button; there is nothing to give feedback on then.
  if (o) ButtonFeedback(o);
  SetMyState(State::Gra);
}

void IntMenager::BtnIntro(eng::GameObject* o) {
  if (o) ButtonFeedback(o);
  Zciemnianie(1);
  SetMyState(State::NoweIntro);
}

void IntMenager::BtnStore(eng::GameObject* o) {
  if (o) ButtonFeedback(o);
  SetMyState(State::StoreFromOutSide);
}

void IntMenager::BtnPlayFromMenu(eng::GameObject* o) {
  if (WczytujeCZekaj) return;
  ButtonSounds(o);
  WlaczOdrazuGre = true;
  if (SpamWorld::instance) SpamWorld::instance->KasujBledneScenyZamki();
  SetMyState(State::Wyjscie_Z_wiezy);
}

void IntMenager::Btn_Wyjdz_Z_Wiezy(eng::GameObject* o) {
  if (WczytujeCZekaj) return;
  ButtonSounds(o);
  if (SpamWorld::instance) SpamWorld::instance->KasujBledneScenyZamki();
  SetMyState(State::Wyjscie_Z_wiezy);
}

void IntMenager::Btn_Next() {
  if (Is(State::KoniecGry)) SetMyState(State::Store);
}

void IntMenager::Btn_Skip(eng::GameObject* o) {
  if (o) ButtonFeedback(o);
  storyIntro_.Stop();
  StartSequence(SkipReset());
}

void IntMenager::ButtonSounds(eng::GameObject* o) {
  if (o) o->SetActive(false);
  if (AudioManager* a = AudioManager::instance) {
    a->Audio1FromString("imp_r_4", eng::Random::Range(0.89f, 1.22f), 1);
    a->Audio2FromString("Splash", eng::Random::Range(0.89f, 1.22f), 1);
  }
}

eng::Vec3 IntMenager::PrzyciskWSwiecie(const eng::GameObject& o) const {
  Master* m = Master::instance;
  if (!m || !m->GuiKamera || !m->WorldKameraREal) return o.transform().position();
  // Widgets are laid out in virtual units about the screen's centre; the interface
  // camera sees logical pixels, so the button is put on the screen first.
  const eng::Transform& t = o.transform();
  eng::Vec2 screen = eng::UISpace::For(t).LocalToScreen(t, {0, 0});
  eng::Vec3 viewport = m->GuiKamera->ScreenToViewportPoint({screen.x, screen.y, 0});
  return m->WorldKameraREal->ViewportToWorldPoint(viewport);
}

void IntMenager::ButtonFeedback(eng::GameObject* o) {
  if (Master* m = Master::instance; m && m->GuiKamera && m->WorldKameraREal) {
    eng::Vec3 w = PrzyciskWSwiecie(*o);
    m->BubleSpam(w, 50);
    m->SkrawkiSpam({w.x, w.y, 0}, 20, {0, 1, 0, 1});
  }
  ButtonSounds(o);
}

// ---- the back key ----

void IntMenager::ExitAndroid() {
  Master* m = Master::instance;
  bool paused = m && m->Pauza;
  if (WczytujeCZekaj) return;
  bool inStore = Is(State::StoreFromOutSide) || Is(State::Store);
  if (inStore && OknoOtwarte) {
    JesliPauza();
    ZamknijOkno();
    return;
  }
  if (Is(State::MenuGlowne)) {
    JesliPauza();
    OtworzOkno("Menu/WinTakNie");
    StartSequence(PytanieOWyjscieE());
    return;
  }
  if (Is(State::Gra)) {
    if (!paused) {
      Btn_Pauza();
      return;
    }
    Btn_PauzaOff();
    if (m) {
      m->WyjscieWymuszone = true;
      m->WyjscieZGry();
    }
    ZamknijOkno();
    return;
  }
  if (Is(State::KoniecGry)) {
    JesliPauza();
    SetMyState(State::Store);
    return;
  }
  if (Is(State::Setings)) {
    JesliPauza();
    BtnMenyGlowne(nullptr);
    return;
  }
  if (inStore) {
    JesliPauza();
    Btn_Wyjdz_Z_Wiezy(nullptr);
  }
}

eng::Sequence IntMenager::PytanieOWyjscieE() {
  co_await eng::NextFrame();
  OknoTakNie* okno = OknoTakNie::instance;
  if (!okno) co_return;
  if (okno->BtnTak)
    okno->BtnTak->SetOnClick([] {
      if (IntMenager::instance) IntMenager::instance->ExitGame();
    });
  if (okno->BtnNie)
    okno->BtnNie->SetOnClick([] {
      if (IntMenager::instance) IntMenager::instance->ZamknijOkno();
    });
  if (okno->Tytul) okno->Tytul->SetText(eng::Localization::Get("AreYouSure"));
  if (okno->Opis) okno->Opis->SetText(eng::Localization::Get("AreYouSure2"));
}

void IntMenager::ExitGame() {
  eng::Log::Debug("ExitGame");
  eng::Application::Quit();
}

// ---- swipes ----

void IntMenager::ListenForSwipes(bool on) {
  if (on == listeningForSwipes_) return;
  listeningForSwipes_ = on;
  if (on) {
    eng::Input::OnSwipeEnd().Add(this, &IntMenager::On_SwipeEnd);
  } else if (eng::Engine::Exists()) {
    eng::Input::OnSwipeEnd().Remove(this, &IntMenager::On_SwipeEnd);
  }
}

void IntMenager::On_SwipeEnd(const eng::Gesture& gesture) {
  if (gesture.swipe == eng::SwipeDirection::Left) {
    eng::Log::Debug("Left");
    if (Is(State::Setings)) BtnMenyGlowne(nullptr);
  } else if (gesture.swipe == eng::SwipeDirection::Right) {
    eng::Log::Debug("Right");
    if (Is(State::MenuGlowne)) BtnSetings(nullptr);
  }
}

// ---- start-up, menu castle, menu and settings ----

eng::Sequence IntMenager::StartE() {
  AnimujeKamere = true;
  ZamknijUIinGame();
  WlaczUIStore();
  ListenForSwipes(true);
  if (eng::FollowCamera2D* cam = FollowCam()) {
    if (Master::instance->KameraCel)
      cam->AddCameraTarget(Master::instance->KameraCel.get(), 1, 1, 0);
    cam->offsetX = 0;
    cam->offsetY = 0;
    cam->zoomToFit = false;
    cam->UpdateScreenSize(7, 0);
  }
  StartSway();
  WybranyMode = 0;
  zPrawej = true;
  if (AudioManager::instance) AudioManager::instance->LoadMusic("Muzyka/Halloween_Night");

  DataCr::PlayerData* pd = Profile();
  if (pd && !pd->Intro) {
    SetMyState(State::NoweIntro);
    co_return;
  }
  SetMyState(State::WczytujeScene);
  co_await eng::NextFrame();
  if (eng::FollowCamera2D* cam = FollowCam())
    cam->UpdateScreenSize(6, 1.5f, eng::CameraEase::EaseOut);
  co_await eng::WaitForSeconds(1);
  AnimujeKamere = false;
  Rozjasnianie();
}

eng::Sequence IntMenager::WczytujeSceneEE() {
  DataCr::PlayerData* pd = Profile();
  if (pd && pd->Outro) {
    SetMyState(State::Outro);
    pd->Outro = false;  // saved with the next save
    co_return;
  }
  LewelMenager* lm = LewelMenager::instance;
  if (lm) {
    lm->ZastosujKoloryF();
    lm->Reset();
  }
  ListenForSwipes(false);
  WczytujeCZekaj = true;
  SpamWorld* sw = SpamWorld::instance;
  if (sw && lm && pd) {
    std::string castle = lm->KtoryZamekFF(pd->WybranySwiat, pd->Zamek);
    eng::SeqHandle load = sw->StartSequence(sw->WczytajLewelZamekwMenu(castle));
    co_await load;
  } else {
    eng::Log::Error("IntMenager: no streamer, level manager or profile to load the menu castle");
  }
  co_await eng::NextFrame();
  if (LewelMenager::instance) LewelMenager::instance->ZastosujKoloryF();
  WczytujeCZekaj = false;
  SetMyState(State::MenuGlowne);
}

eng::Sequence IntMenager::MenuGlowneE() {
  if (eng::FollowCamera2D* cam = FollowCam()) {
    cam->verticalFollowSmoothness = 0.03f;
    cam->horizontalFollowSmoothness = 0.02f;
  }
  if (AudioManager::instance) AudioManager::instance->SnapNomral.TransitionTo(0.1f);
  if (!BujajKamera) StartSway();
  ListenForSwipes(true);
  co_await eng::WaitForSeconds(0.1);

  if (eng::FollowCamera2D* cam = FollowCam()) {
    cam->RemoveAllCameraTargets();
    cam->UpdateScreenSize(6, 0.5f, eng::CameraEase::EaseOut);
    if (Master::instance->KameraCel) cam->AddCameraTarget(Master::instance->KameraCel.get(), 1, 1);
  }
  if (MyMenuStart) eng::Destroy(MyMenuStart.get());

  // A menu without its castle has nothing to show; content always supplies one.
  while (!WczytanyLewel) {
    eng::Log::Debug("Brak LeweluZamku");
    co_await eng::NextFrame();
  }

  WlaczMenuStart();
  TweenKam1.Kill();
  if (KontCel) {
    eng::Tweens::KillAll(*KontCel);
    if (WczytanyLewel->KamCel1) {
      TweenKam1 = eng::Tween::Move(*KontCel, WczytanyLewel->KamCel1->position(), 0.8f)
                      .SetEase(eng::Ease::QuadInOut);
    }
  }
  co_await eng::NextFrame();

  UpdateAnchors();
  if (WlaczOdrazuGre) {
    SetMyState(State::Gra);
    WlaczOdrazuGre = false;
  }
}

eng::Sequence IntMenager::SetingsE() {
  co_await eng::WaitForSeconds(0.1);
  TweenKam1.Kill();
  if (KontCel && zamek::instance) {
    eng::Vec3 c = zamek::instance->transform().position();
    TweenKam1 =
        eng::Tween::Move(*KontCel, {c.x - 10, c.y + 4, 0}, 2).SetEase(eng::Ease::ElasticOut);
  }
  if (MySetingsBtn) eng::Destroy(MySetingsBtn.get());
  MySetingsBtn = MakeUnder(BtnSetingsName, AnchorCenter.get());
  if (MySetingsBtn) {
    if (auto* follow = MySetingsBtn->GetComponent<GuiFallowPoz>()) follow->Target = SetingsKont;
    MySetingsBtn->transform().SetLocalScale({0, 0, 0});
    eng::Tween::ScaleLocal(MySetingsBtn->transform(), 1.0f, 1).SetEase(eng::Ease::ElasticOut);
  }
  co_await eng::NextFrame();
}

void IntMenager::StartSway() {
  BujajKamera = true;
  StartSequence(Bujaj());
}

eng::Sequence IntMenager::Bujaj() {
  while (BujajKamera) {
    timeCounter += eng::Time::deltaTime() * BSpeed;
    if (KameraCelBujaj) {
      KameraCelBujaj->SetLocalPosition(
          {std::cos(timeCounter) * BWidth, std::sin(timeCounter) * BHeigh, 0});
    }
    co_await eng::NextFrame();
  }
}

eng::Sequence IntMenager::SkipReset() {
  Zciemnianie(1);
  co_await eng::WaitForSeconds(1.5);
  // The reload kills every tween as well; the old scene's must not reach the new one.
  eng::Tweens::KillAll();
  eng::Engine::Get().RequestMainSceneReload();
}

// ---- story scenes ----

eng::Sequence IntMenager::IntroE() { return StoryIntro::IntroE(this); }
eng::Sequence IntMenager::NoweIntroE() { return StoryIntro::NoweIntroE(this); }
eng::Sequence IntMenager::OutroE() { return StoryOutro::OutroE(this); }

// ---- run start and end, the store ----

bool IntMenager::WGrze() const { return Is(State::Gra); }

float IntMenager::MonznikBoostDla(int nitro) {
  static const float kTabela[] = {0.0095f, 0.01f,  0.012f, 0.013f, 0.014f, 0.015f,
                                  0.016f,  0.017f, 0.018f, 0.019f, 0.02f};
  if (nitro < 0 || nitro > 10) return 0.005f;
  return kTabela[nitro];
}

void IntMenager::UstawSmokaNaBieg() {
  PlayerManager* pm = PlayerManager::instance;
  DataCr::PlayerData* pd = Profile();
  if (!pm || !pd) return;
  const int d = Inventory::instance ? Inventory::instance->WybranySkomkId : 0;
  auto poziom = [d](const std::vector<int32_t>& lista) {
    return d >= 0 && d < static_cast<int>(lista.size()) ? lista[static_cast<size_t>(d)] : 0;
  };
  pm->LifeMaxSetup = static_cast<float>(poziom(pd->UgradeArmorDragon) + 1);
  pm->SetLife(pm->LifeMaxSetup);
  pm->MaxTimeUnderGround = static_cast<float>(poziom(pd->UgradeGroundDragon)) / 1.5f + 2.5f;
  pm->MonznikBoost = MonznikBoostDla(poziom(pd->UgradeNITRODragon));
}

// Each "if (!WGrze()) co_return;" is a checkpoint: a run start whose mode has gone
// ends there, keeping what it did so far.
eng::Sequence IntMenager::GraE() {
  zapisZgloszonyWBiegu_ = false;  // a save that fails in this run is told again
  if (AudioManager::instance) AudioManager::instance->SnapNomral.TransitionTo(0.1f);
  for (const char* pool : {"B", "C", "BL"}) {
    if (!eng::Pools().Exists(pool)) eng::Pools().Create(pool);
  }
  if (AndroidSkr* ads = AndroidSkr::instance; ads && !ads->IsRewardBasedAdReady()) {
    ads->RequestRewardNagrodaAd();
  }
  JestZarowkaEfekt = false;
  if (!WGrze()) co_return;

  BujajKamera = false;
  if (AudioManager::instance && AudioManager::instance->MusicSource) {
    AudioManager::instance->MusicSource->Stop();
  }
  ListenForSwipes(false);
  if (SpamWorld::instance) SpamWorld::instance->Reset();
  if (Inventory* inv = Inventory::instance) {
    inv->Reset();
    inv->Inicjalizee();
  } else {
    eng::Log::Warning("IntMenager: no inventory for the run");
  }
  if (PlayerManager::instance) PlayerManager::instance->Reset();
  if (Master::instance) StartSequence(Master::instance->SprawdzaCzySpZombi());
  if (Achivments::instance) Achivments::instance->StartGame();
  UstawSmokaNaBieg();

  DoSkasowania = eng::CreateGameObject("DoSkasowania");
  WlaczUIinGame();
  if (Master::instance) Master::instance->ResetGame();
  ListenForSwipes(false);
  SchowajMenuStart();

  std::shared_ptr<eng::Prefab> smok;
  if (Inventory::instance && Inventory::instance->WybSmokNaStale) {
    smok = eng::Engine::Get().resources().LoadPrefab(
        Inventory::instance->WybSmokNaStale->SciezkaDoDragona);
  }
  LewelMenager* lm = LewelMenager::instance;
  if (lm) lm->UstalPrzeciwnikowFFF();
  if (!WGrze()) co_return;

  if (zamek* z = zamek::instance; z && z->WiezaSkr && z->WiezaSkr->KsiezWwiezySkr) {
    z->WiezaSkr->KsiezWwiezySkr->RunDowiezy();
  }
  co_await eng::WaitForSeconds(0.9);
  if ((lm = LewelMenager::instance)) lm->UstaleniaNaPlayGry();
  if (!WGrze()) co_return;
  if (SpamWorld::instance) SpamWorld::instance->KasujBledneSceny();
  co_await eng::WaitForSeconds(0.2);

  float t = 0;
  for (int etap = 0; etap < 2; ++etap) {
    for (;;) {
      lm = LewelMenager::instance;
      if (!lm || !(etap == 0 ? lm->WczytujeLewele : lm->WczytujeCiezkie)) break;
      if (!WGrze()) co_return;
      co_await eng::NextFrame();
      t += eng::Time::deltaTime();
      if (t > 0.5f && ExtRandom<int>::SplitChance()) {
        t = 0;
        AudioManager* a = AudioManager::instance;
        if (a && Master::instance && Master::instance->AudioWWiezy) {
          if (eng::AudioSource* s = a->Audio2Source()) Master::instance->AudioWWiezy->Play(*s, 1);
        }
      }
    }
  }
  if (!WGrze()) co_return;

  if (SpamWorld::instance) SpamWorld::instance->WczytahLewelF();
  co_await eng::WaitForSeconds(0.4);
  if (AudioManager::instance) AudioManager::instance->LoadMusic("Muzyka/Halloween Twist");
  co_await eng::WaitForSeconds(0.8);

  if (WGrze()) WylotSmoka(smok);
  co_await eng::WaitForSeconds(3);

  if (WGrze()) {
    DataCr::PlayerData* pd = Profile();
    std::string swiat;
    if ((lm = LewelMenager::instance) && pd && pd->WybranySwiat >= 0 &&
        pd->WybranySwiat < static_cast<int>(lm->NazwySwiatowS.size())) {
      swiat = eng::Localization::Get(lm->NazwySwiatowS[static_cast<size_t>(pd->WybranySwiat)]);
    }
    int lewel = Inventory::instance ? Inventory::instance->LewelZdobytyT : 0;
    NapisPodwojny(eng::Localization::Get("Level") + " " + std::to_string(lewel), swiat, "Level");
  }
  smok.reset();
  co_await eng::WaitForSeconds(2);

  DataCr::PlayerData* pd = Profile();
  if (WGrze() && pd && !pd->Tutorial) {
    if (AudioManager::instance) AudioManager::instance->SnapShotPausa.TransitionTo(0.05f);
    if (Master* m = Master::instance) {
      m->Pauza = true;
      m->SlowMooo(0.001f, 0.1f);
    }
    OtworzOkno("Menu/WinTututorial");
    pd->Tutorial = true;  // saved with the next save
  }
}

// The dragon bursts out of the castle tower's hole and the game camera takes over.
void IntMenager::WylotSmoka(const std::shared_ptr<eng::Prefab>& smok) {
  eng::Vec3 p;
  Wieza* wieza = zamek::instance ? zamek::instance->WiezaSkr.get() : nullptr;
  if (wieza && wieza->Dziura) {
    wieza->Dziura->SetActive(true);
    p = wieza->Dziura->transform().position();
  } else if (eng::Camera* cam = eng::Camera::main()) {
    eng::Log::Warning("IntMenager: no castle tower to start from; the dragon starts in view");
    p = cam->transform().position();
  }
  p.z = 0;
  if (Master* m = Master::instance) {
    m->ExplodSpam(p, &transform());
    AudioManager* a = AudioManager::instance;
    if (a && m->ExploAudio) {
      if (eng::AudioSource* s = a->Audio2Source()) m->ExploAudio->Play(*s, 1);
    }
  }
  if (!smok) {
    eng::Log::Error("IntMenager: the chosen dragon's template did not load; no dragon this run");
    return;
  }
  eng::GameObject* o = eng::Instantiate(*smok, p, eng::Quat::identity());
  if (zamek::instance) zamek::instance->WyskokEfekt();
  if (!WGrze()) return;
  if (DoSkasowania) o->transform().SetParent(&DoSkasowania->transform(), true);
  if (SpamWorld::instance) SpamWorld::instance->StartPozX = o->transform().position().x;
  UstawienieKameryWGrzeStandarodwe();
}

eng::Sequence IntMenager::KoniecGryE() {
  WczytujeCZekaj = true;
  SetVisible(Tlo2, true);
  if (Master::instance) Master::instance->SlowMooo(1, 0.001f);
  if (OknoPupUpp) eng::Destroy(OknoPupUpp.get());
  ZamknijUIinGame();
  if (WynikZespanowany) eng::Destroy(WynikZespanowany.get());
  eng::RunSummary::Add(RunCounters::Runs, 1);
  if (SpamWorld::instance) {
    eng::RunSummary::Add(RunCounters::Distance, static_cast<int>(SpamWorld::instance->Dystans));
  }

  // The view rises into the sky.
  if (eng::FollowCamera2D* cam = FollowCam()) {
    cam->RemoveAllCameraTargets();
    if (KontCel) {
      eng::Vec3 c = cam->transform().position();
      KontCel->SetPosition({c.x, c.y, 0.2f});
    }
    cam->verticalFollowSmoothness = 0.08f;
    if (Master::instance->KameraCel)
      cam->AddCameraTarget(Master::instance->KameraCel.get(), 1, 1, 0);
    cam->offsetX = 0;
    cam->offsetY = 0;
    cam->zoomToFit = false;
  }
  TweenKam1.Kill();
  if (KontCel) {
    eng::Vec3 l = KontCel->localPosition();
    TweenKam1 = eng::Tween::MoveLocal(*KontCel, {l.x, 1000, 0.2f}, 0.4f).SetEase(eng::Ease::QuadIn);
  }

  if (JestZarowkaEfekt) {
    if (AudioManager::instance) AudioManager::instance->PlayJingleSound("0_Victory Fanfare", 0.7f);
    if (PanelGetZarowke) {
      PanelGetZarowke->transform().SetLocalPosition({0, 9000, 0});
      PanelGetZarowke->SetActive(true);
      eng::Tween::MoveLocal(PanelGetZarowke->transform(), {0, 0, 0}, 0.4f)
          .SetEase(eng::Ease::QuadOut);
    }
    co_await eng::WaitForSeconds(0.2);
    co_await eng::WaitForSeconds(0.2);
    WyczyscPoole();
    co_await eng::WaitForSeconds(4);
    if (PanelGetZarowke) {
      eng::Tween::MoveLocal(PanelGetZarowke->transform(), {0, -9000, 0}, 0.4f)
          .SetEase(eng::Ease::QuadIn)
          .SetDelay(0.2f);
    }
  }

  if (PanelTloInt) {
    PanelTloInt->transform().SetLocalPosition({0, 9000, 0});
    PanelTloInt->SetActive(true);
  }
  std::shared_ptr<eng::PrefabRequest> load =
      eng::Engine::Get().resources().LoadPrefabAsync("Interface/Wynik");
  while (!load->done) co_await eng::NextFrame();
  if (load->asset) {
    WynikZespanowany = eng::Instantiate(*load->asset, KonternerNaInt.get());
    WynikZespanowany->transform().SetLocalPosition({0, -2000, 0});
    WynikZespanowany->transform().SetLocalScale({1, 1, 1});
  }
  co_await eng::WaitForSeconds(0.2);

  if (PanelTloInt) {
    eng::Tween::MoveLocal(PanelTloInt->transform(), {0, 2000, 0}, 0.4f).SetEase(eng::Ease::QuadOut);
  }
  co_await eng::WaitForSeconds(0.5);

  if (JestZarowkaEfekt) {
    SetVisible(PanelGetZarowke, false);
  } else {
    WyczyscPoole();
  }
  co_await eng::WaitForSeconds(0.21);
  co_await eng::NextFrame();

  if (Master::instance && Master::instance->AnchorRight)
    Master::instance->AnchorRight->SetEnabled(true);
  // A results screen that did not load counts as a machine that is not ready: the next
  // and exit buttons are the only way on.
  if (!Wynik::instance || !Wynik::instance->MaszynaGotowa) {
    if (BtnNext) {
      BtnNext->transform().SetLocalPosition({200, -299, 0});
      BtnNext->SetActive(true);
      eng::Tween::MoveLocal(BtnNext->transform(), {-92, -299, 0}, 1.5f)
          .SetEase(eng::Ease::ElasticOut);
    }
    WlaczBrnExitToMenu();
  }
  if (KontCel) {
    eng::Vec3 l = KontCel->localPosition();
    KontCel->SetLocalPosition({0, l.y, l.z});
  }
  if (Master::instance) Master::instance->SlowMooo(1, 0.001f);
  WczytujeCZekaj = false;
  if (AudioManager::instance) AudioManager::instance->LoadMusic("Muzyka/Halloween_Night");
}

void IntMenager::SchowajPaneleWyniku() {
  if (WynikLSkr && WynikLSkr->activeInHierarchy()) {
    if (auto* l = WynikLSkr->GetComponent<WynikL>()) l->Schowaj();
  }
  if (WynikRSkr && WynikRSkr->activeInHierarchy()) {
    if (auto* r = WynikRSkr->GetComponent<WynikR>()) r->Schowaj();
  }
}

eng::Sequence IntMenager::StoreE() {
  WczytujeCZekaj = true;
  BujajKamera = false;
  ListenForSwipes(false);
  SchowajPaneleWyniku();
  if (BtnExitMenu) {
    eng::Tweens::KillAll(BtnExitMenu->transform());
    eng::Tween::MoveLocal(BtnExitMenu->transform(), {-200, -299, 0}, 0.5f)
        .SetEase(eng::Ease::QuadIn);
  }
  SetVisible(BtnNext, false);
  std::shared_ptr<eng::PrefabRequest> load =
      eng::Engine::Get().resources().LoadPrefabAsync("Interface/Store");
  while (!load->done) co_await eng::NextFrame();

  if (PanelTloInt) {
    eng::Tween::MoveLocal(PanelTloInt->transform(), {0, 0, 0}, 0.3f).SetEase(eng::Ease::QuadOut);
  }
  co_await eng::NextFrame();

  if (StoreZeSpamowany) eng::Destroy(StoreZeSpamowany.get());
  if (load->asset) StoreZeSpamowany = MakeUnder(*load->asset, KonternerNaInt.get());
  co_await eng::WaitForSeconds(0.3);

  UpdateAnchors();
  WlaczBtnWInt();
  if (WynikZespanowany) eng::Destroy(WynikZespanowany.get());
  WlaczUIStore();
  co_await eng::NextFrame();

  SetVisible(Tlo2, false);
  WczytujeCZekaj = false;
}

eng::Sequence IntMenager::StoreFromOutSideE() {
  WczytujeCZekaj = true;
  ListenForSwipes(false);
  if (SpamWorld::instance) SpamWorld::instance->Stop = true;
  SchowajMenuStart();
  std::shared_ptr<eng::PrefabRequest> load =
      eng::Engine::Get().resources().LoadPrefabAsync("Interface/Store");
  while (!load->done) co_await eng::NextFrame();

  if (load->asset) StoreZeSpamowany = MakeUnder(*load->asset, KonternerNaInt.get());
  SetVisible(Tlo2, false);
  co_await eng::WaitForSeconds(0.3);

  if (eng::FollowCamera2D* cam = FollowCam()) cam->verticalFollowSmoothness = 0.09f;
  TweenKam1.Kill();
  if (KontCel) {
    eng::Vec3 l = KontCel->localPosition();
    TweenKam1 = eng::Tween::MoveLocal(*KontCel, {l.x, 1000, 0.2f}, 0.5f).SetEase(eng::Ease::QuadIn);
  }
  co_await eng::WaitForSeconds(0.2);

  if (PanelTloInt) {
    PanelTloInt->transform().SetLocalPosition({0, 6000, 0});
    PanelTloInt->SetActive(true);
    eng::Tween::MoveLocal(PanelTloInt->transform(), {0, 0, 0}, 0.4f).SetEase(eng::Ease::QuadOut);
  }
  WlaczBtnWInt();
  WyczyscPoole();
  co_await eng::WaitForSeconds(0.4);
  co_await eng::WaitForSeconds(0.2);

  SetVisible(PartFire, false);
  WczytujeCZekaj = false;
  co_await eng::NextFrame();
}

// A plane's pool normally comes back one frame after the clean-up; one that never does
// is given up on after a while instead of holding the input lock for good.
eng::Sequence IntMenager::CzekajNaPule(std::string Nazwa, double Limit, bool* Jest) {
  double czekam = 0;
  while (!eng::Pools().Exists(Nazwa)) {
    if (czekam >= Limit) {
      eng::Log::Warning("IntMenager: background plane pool '", Nazwa, "' never came back; skipped");
      break;
    }
    co_await eng::NextFrame();
    czekam += eng::Time::unscaledDeltaTime();
    eng::Log::Debug("Blad w intmanager 995 linijka CR");
  }
  if (Jest) *Jest = eng::Pools().Exists(Nazwa);
}

eng::Sequence IntMenager::Wyjscie_Z_wiezyE() {
  WlaczUIStore();
  if (KontCel) {
    eng::Vec3 l = KontCel->localPosition();
    KontCel->SetLocalPosition({0, 300, l.z});
  }
  WczytujeCZekaj = true;
  UstawienieKameryWMenuStandarodwe();
  if (eng::FollowCamera2D* cam = FollowCam()) {
    cam->verticalFollowSmoothness = 0;
    cam->MoveCameraInstantlyToPosition({KontCel ? KontCel->position().x : 0, 400});
  }
  AnimujeKamere = true;
  if (Store* st = Store::instance; st && !st->Strony.empty() && st->Strony.front()) {
    SetVisible(st->Strony.front()->BtnL, false);
    SetVisible(st->Strony.front()->BtnR, false);
  }
  SchowajPaneleWyniku();
  SetVisible(BtnNext, false);

  // The background planes' spawners come with the backdrop; until then there is no pool
  // of theirs to wait for (CzekajNaPule).

  ZamknijBtnWInt();
  if (PanelTloInt) {
    eng::Tween::MoveLocal(PanelTloInt->transform(), {0, 6500, 0}, 0.855f)
        .SetEase(eng::Ease::QuadIn);
  }
  SetVisible(PartFire, true);
  if (SpamWorld* sw = SpamWorld::instance) sw->PozOfEnd = sw->PozStart;
  zPrawej = true;
  SetMyState(State::WczytujeScene);
  if (SpamWorld::instance) SpamWorld::instance->Stop = false;
  co_await eng::WaitForSeconds(0.2);
  co_await eng::WaitForSeconds(0.6);

  if (GradientBackground::instance) GradientBackground::instance->UpdateTloF();
  if (StoreZeSpamowany) eng::Destroy(StoreZeSpamowany.get());
  if (WynikZespanowany) eng::Destroy(WynikZespanowany.get());
  if (!Is(State::KoniecGry) && !Is(State::Store)) {
    SetVisible(PartFire, false);
    SetVisible(PanelTloInt, false);
  }
  UpdateAnchors();
  AnimujeKamere = false;
  if (SpamWorld* sw = SpamWorld::instance) StartSequence(sw->WczyscPamiec());
  WczytujeCZekaj = false;
}

void IntMenager::WyczyscPoole() { StartSequence(WyczyscPooleE()); }

eng::Sequence IntMenager::WyczyscPooleE() {
  KasujTeren1();
  co_await eng::NextFrame();
  eng::Log::Debug("Tworze Pole PoolP");
  auto& res = eng::Engine::Get().resources();
  const char* pula = "Pref/Pool";
  auto szablon = res.Exists(pula) ? res.LoadPrefab(pula) : nullptr;
  eng::GameObject* holder = nullptr;
  if (szablon) {
    holder = eng::Instantiate(*szablon);
  } else if (eng::SpawnPool* p =
                 eng::Pools().Exists("P") ? eng::Pools().Get("P") : eng::Pools().Create("P")) {
    holder = &p->gameObject();  // no holder template: a bare world pool does
  }
  if (Master::instance) Master::instance->PoolP = holder;
  eng::Log::Debug("Zaraz bede resetowal Plany");
  eng::Log::Debug("Zararesetowaelm");
}

void IntMenager::KasujTeren1() {
  TweenKam1.Kill();
  if (MyMenuStart) eng::Destroy(MyMenuStart.get());
  MyMenuStart = nullptr;
  eng::Log::Debug("KasujTeren1");
  if (Player* p = Player::instance) eng::Destroy(&p->gameObject());
  if (DoSkasowania) eng::Destroy(DoSkasowania.get());
  DoSkasowania = nullptr;
  if (SpamWorld::instance) SpamWorld::instance->KasujWszystkieTereny();
  if (eng::SpawnPool* gui = eng::Pools().Get("GUI")) gui->DespawnAll();
  if (eng::Pools().Exists("P")) eng::Pools().DestroyPool("P");
  if (eng::Pools().Exists("B")) eng::Pools().DestroyPool("B");
}

// ---- windows, pause, fades ----

void IntMenager::SetAlphaZaslepki(float v) {
  AlphaZaslTemp = v;
  if (Zaslepka) Zaslepka->SetColor({0, 0, 0, v});
}

void IntMenager::OtworzOkno(const std::string& Nazwa) {
  if (OknoOtwarte) {
    ZamknijOkno();
    return;
  }
  SetVisible(UI_Root_Win, true);
  OknoOtwarte = MakeUnder(Nazwa, PanelDlaWin.get());
}

void IntMenager::ZamknijOkno() {
  if (Zaslepka) Zaslepka->gameObject().SetActive(true);
  if (OknoOtwarte) {
    OknoOtwarte->SendMessage("Close");
    OknoOtwarte = nullptr;
  }
}

void IntMenager::OknoPrywatP() {
  // A second request would orphan the first window: the accept button removes only
  // the one it knows, and the first would cover the screen for good.
  if (OknoPolitPryw) {
    eng::Log::Warning("IntMenager: the privacy window is already open");
    return;
  }
  if (PanelDlaWinPolitykaP) PanelDlaWinPolitykaP->gameObject().SetActive(true);
  SetAlphaZaslepki(0);
  if (Zaslepka) Zaslepka->gameObject().SetActive(false);
  if (Master* m = Master::instance) {
    m->Pauza = true;
    m->SlowMooo(0.001f, 0.1f);
  }
  SetVisible(UI_Root_Win, true);
  OknoPolitPryw = MakeUnder("Menu/WinPolitykaP", PanelDlaWinPolitykaP.get());
}

void IntMenager::UsunOknoPolityPryw() {
  if (PanelDlaWinPolitykaP) PanelDlaWinPolitykaP->gameObject().SetActive(false);
  if (Zaslepka) Zaslepka->gameObject().SetActive(true);
  if (Master* m = Master::instance) {
    m->Pauza = false;
    m->SlowMooo(1, 0.06f);
  }
  if (OknoPolitPryw) eng::Destroy(OknoPolitPryw.get());
  SetAlphaZaslepki(1);
}

void IntMenager::Btn_Pauza() {
  if (AudioManager::instance) AudioManager::instance->SnapShotPausa.TransitionTo(0.05f);
  if (Master* m = Master::instance) {
    m->Pauza = true;
    m->SlowMooo(0.0001f, 0.2f);
  }
  if (SpamWorld* sw = SpamWorld::instance) StartSequence(sw->WczyscPamiecSzybko());
  OtworzOkno(OknoPauzaNazwa);
}

void IntMenager::Btn_PauzaOff() {
  if (AudioManager::instance) AudioManager::instance->SnapNomral.TransitionTo(0.05f);
  if (Master* m = Master::instance) {
    m->Pauza = false;
    m->SlowMooo(1, 0.06f);
  }
  ZamknijOkno();
  if (Dragon::instance) Dragon::instance->SetNurkuj(false);
}

void IntMenager::JesliPauza() {
  if (Master::instance && Master::instance->Pauza) Btn_PauzaOff();
}

// The fades run on real time: the game fades to black and back while it is paused.
void IntMenager::Rozjasnianie() {
  SetAlphaZaslepki(1);
  SetVisible(UI_Root_Win, true);
  eng::Tween::Property(*this, "AlphaZaslepki", 0, 1).SetUnscaled().OnComplete([this] {
    RozjasnKomp();
  });
}

void IntMenager::RozjasnKomp() {
  if (!OknoNaEkranie()) SetVisible(UI_Root_Win, false);
}

void IntMenager::Zciemnianie(float alpha) {
  SetAlphaZaslepki(0);
  SetVisible(UI_Root_Win, true);
  eng::Tween::Property(*this, "AlphaZaslepki", alpha, 0.5f).SetUnscaled();
}

// ---- camera presets ----

void IntMenager::UstawienieKameryWGrzeStandarodwe() {
  Centruje = false;
  eng::FollowCamera2D* cam = FollowCam();
  if (!cam) return;
  cam->RemoveAllCameraTargets(1);
  cam->offsetX = 0.5f;
  cam->offsetY = 0;
  cam->horizontalFollowSmoothness = 0.5f;
  cam->verticalFollowSmoothness = 0.2f;
  cam->zoomToFit = true;
  if (Master::instance->PomocnikPlayera) {
    cam->AddCameraTarget(Master::instance->PomocnikPlayera.get(), 0.6f, 0.7f, 1);
  }
  // The dragon's body sits on the same object as its movement.
  if (Dragon* d = Dragon::instance) cam->AddCameraTarget(&d->transform(), 1, 0.9f, 1);
  cam->UpdateScreenSize(11, 0.6f, eng::CameraEase::EaseInOut);
}

void IntMenager::UstawienieKameryWMenuStandarodwe() {
  Centruje = false;
  eng::FollowCamera2D* cam = FollowCam();
  if (!cam) return;
  cam->RemoveAllCameraTargets();
  cam->offsetX = 0;
  cam->offsetY = 0;
  cam->horizontalFollowSmoothness = 0.01f;
  cam->verticalFollowSmoothness = 0.02f;
  cam->zoomToFit = false;
  cam->UpdateScreenSize(6, 0.1f, eng::CameraEase::EaseInOut);
}

void IntMenager::CentrujKamereNa(float Time, eng::Transform* Obiekt, float Zoom) {
  Centruje = true;
  eng::FollowCamera2D* cam = FollowCam();
  if (!cam) return;
  cam->RemoveAllCameraTargets();
  cam->offsetX = 0;
  cam->offsetY = 0;
  cam->horizontalFollowSmoothness = 0.05f;
  cam->verticalFollowSmoothness = 0.05f;
  if (Obiekt) cam->AddCameraTarget(Obiekt, 1, 1, Time);
  cam->UpdateScreenSize(Zoom, 0.1f, eng::CameraEase::Linear);
}

void IntMenager::UstawKamereWMenu() {
  eng::FollowCamera2D* cam = FollowCam();
  if (!cam) return;
  cam->offsetX = 0;
  cam->offsetY = 0;
  cam->horizontalFollowSmoothness = 0.1f;
  cam->verticalFollowSmoothness = 0.1f;
}

// ---- captions ----

void IntMenager::NapisPodwojny(const std::string& NapisGora, const std::string& NapisDol,
                               const std::string& KtoreKoloryPaska) {
  eng::Log::Debug("Napis [", KtoreKoloryPaska, "] ", NapisGora, " / ", NapisDol);
  StartSequence(NapisE(NapisGora, NapisDol, KtoreKoloryPaska, true));
}

void IntMenager::NapisPojedynczyy(const std::string& Pojedynczy,
                                  const std::string& KtoreKoloryPaska) {
  eng::Log::Debug("Napis [", KtoreKoloryPaska, "] ", Pojedynczy);
  StartSequence(NapisE(Pojedynczy, "", KtoreKoloryPaska, false));
}

eng::Sequence IntMenager::NapisE(std::string Gora, std::string Dol, std::string KtoreKoloryPaska,
                                 bool Podwojny) {
  std::shared_ptr<eng::PrefabRequest> load =
      eng::Engine::Get().resources().LoadPrefabAsync("Interface/EfektNapis");
  while (!load->done) co_await eng::NextFrame();
  if (!load->asset) co_return;  // the loader has named the file
  if (!PanelDlaGUI) {
    eng::Log::Warning("IntMenager: no caption panel (PanelDlaGUI); caption '", Gora, "' dropped");
    co_return;
  }
  eng::GameObject* o = eng::Instantiate(*load->asset, PanelDlaGUI.get());
  o->transform().SetLocalPosition({0, 150, 0});
  o->transform().SetLocalScale({1, 1, 1});
  EfektNapis* napis = o->GetComponent<EfektNapis>();
  if (!napis) {
    eng::Log::Error("IntMenager: Interface/EfektNapis has no EfektNapis component");
    eng::Destroy(o);
    co_return;
  }
  // Other keys keep the template's own colours.
  if (KtoreKoloryPaska == "BossFight") {
    napis->SetupKoloryBossFight();
  } else if (KtoreKoloryPaska == "PowerUp") {
    napis->SetupKoloryPowerUp();
  } else if (KtoreKoloryPaska == "Level") {
    napis->SetupKoloryLewel();
  }
  if (Podwojny) {
    napis->SpawnNapisPodwojnyTekst(Gora, Dol);
  } else {
    napis->SpawnNapisPojedynczyTekst(Gora);
  }
}

// ---- menu widgets ----

void IntMenager::WlaczMenuStart() {
  MyMenuStart = MakeUnder(BtnStartPodlogoName, AnchorCenter.get());
  if (MyMenuStart) {
    auto* follow = MyMenuStart->GetComponent<GuiFallowPoz>();
    if (follow && WczytanyLewel) follow->Target = WczytanyLewel->PodLogoBtn;
    MyMenuStart->transform().SetLocalScale({0, 0, 0});
    eng::Tween::ScaleLocal(MyMenuStart->transform(), 1.0f, 2).SetEase(eng::Ease::ElasticOut);
  }
  if (LogoDragon) {
    LogoDragon->gameObject().SetActive(true);
    LogoDragon->SetLocalPosition({0, 4, 0});
    eng::Tween::MoveLocal(*LogoDragon, {0, 0, 0}, 2).SetEase(eng::Ease::ElasticOut);
  }
}

void IntMenager::SchowajMenuStart() {
  if (!MyMenuStart) return;
  eng::Tweens::KillAll(MyMenuStart->transform());
  if (LogoDragon) eng::Tweens::KillAll(*LogoDragon);
  eng::Tween::ScaleLocal(MyMenuStart->transform(), 0.0f, 0.3f);
  if (LogoDragon) {
    eng::Tween::MoveLocal(*LogoDragon, {0, 20, 0}, 0.5f)
        .SetEase(eng::Ease::QuadIn)
        .OnComplete([self = eng::Ref<IntMenager>(this)] {
          if (self) self->NaKoniecUsunBtn();
        });
  } else {
    NaKoniecUsunBtn();
  }
}

void IntMenager::NaKoniecUsunBtn() {
  if (LogoDragon) LogoDragon->gameObject().SetActive(false);
  if (MyMenuStart) eng::Destroy(MyMenuStart.get());
  if (MySetingsBtn) eng::Destroy(MySetingsBtn.get());
  MyMenuStart = nullptr;
  MySetingsBtn = nullptr;
}

const char* IntMenager::LogoDlaJezyka(const std::string& jezyk) {
  if (jezyk == "ChineseSimplified") return "Loga/Logo_cn_Simp";
  if (jezyk == "ChineseTraditional") return "Loga/Logo_cn_Trad";
  if (jezyk == "Korean") return "Loga/Logo_Korea";
  if (jezyk == "Japanese") return "Loga/Logo-JPN";
  return "Loga/logo-En";
}

eng::Transform* IntMenager::SprawdzLogo() {
  if (!LogoDragon) return nullptr;
  const std::string& lang = eng::Localization::language();
  auto prefab = eng::Engine::Get().resources().LoadPrefab(LogoDlaJezyka(lang));
  if (!prefab) return LogoDragon.get();
  eng::Transform& old = *LogoDragon;
  eng::GameObject* logo = eng::Instantiate(*prefab, old.position(), old.rotation(), old.parent());
  logo->transform().SetLocalScale(old.localScale());
  LogoDragon = &logo->transform();
  eng::Destroy(&old.gameObject());
  eng::Log::Debug("Logo ", lang);
  return LogoDragon.get();
}

void IntMenager::WlaczBrnExitToMenu() {
  if (!BtnExitMenu) return;
  BtnExitMenu->transform().SetLocalPosition({-200, -299, 0});
  BtnExitMenu->SetActive(true);
  eng::Tween::MoveLocal(BtnExitMenu->transform(), {92, -299, 0}, 1.5f)
      .SetEase(eng::Ease::ElasticOut);
}

void IntMenager::WlaczBtnWInt() {
  WlaczBrnExitToMenu();
  if (!BtnPlayFromStore) return;
  BtnPlayFromStore->transform().SetLocalPosition({200, -299, 0});
  BtnPlayFromStore->SetActive(true);
  eng::Tween::MoveLocal(BtnPlayFromStore->transform(), {-92, -299, 0}, 1.5f)
      .SetEase(eng::Ease::ElasticOut);
}

void IntMenager::ZamknijBtnWInt() {
  if (BtnExitMenu) {
    eng::Tween::MoveLocal(BtnExitMenu->transform(), {-200, -299, 0}, 0.5f)
        .SetEase(eng::Ease::QuadIn);
  }
  if (!BtnPlayFromStore) return;
  eng::Tween::MoveLocal(BtnPlayFromStore->transform(), {200, -299, 0}, 0.5f)
      .SetEase(eng::Ease::QuadIn)
      .OnComplete([self = eng::Ref<IntMenager>(this)] {
        if (!self) return;
        self->SetVisible(self->BtnExitMenu, false);
        self->SetVisible(self->BtnPlayFromStore, false);
      });
}

void IntMenager::UpdateAnchors() {
  Master* m = Master::instance;
  if (!m) return;
  if (m->AnchorRight) m->AnchorRight->SetEnabled(true);
  if (m->AnchorLeft) m->AnchorLeft->SetEnabled(true);
}

void IntMenager::WlaczUIinGame() {
  for (auto& o : UIinGame) SetVisible(o, true);
  for (auto& o : UIinMenu) SetVisible(o, false);
}

void IntMenager::ZamknijUIinGame() {
  for (auto& o : UIinGame) SetVisible(o, false);
}

void IntMenager::WlaczUIStore() {
  for (auto& o : UIinMenu) SetVisible(o, true);
}

void IntMenager::SetVisible(const eng::Ref<eng::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
