/*
 * Acts as the single front door to the game flow: buttons, code and calls by name arrive here and
 * are passed to helpers for modes, windows, fades, camera, captions and menu widgets. The helpers
 * are built with a reference to this object, and shared state such as the open window stays in its
 * fields. A button typically gives feedback first and then asks for a new mode through SetMyState,
 * which FlowModes carries out. Awake prepares the screen and publishes the instance before Start
 * hands over to the modes.
 */
#include "director/IntMenager.h"

#include "core/RunCounters.h"
#include "director/FlowCamera.h"
#include "director/FlowCaptions.h"
#include "director/FlowFades.h"
#include "director/FlowModes.h"
#include "director/FlowParts.h"
#include "director/FlowWindows.h"
#include "director/MenuWidgets.h"
#include "director/SpamWorld.h"
#include "platform/core/Application.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RunSummary.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/TweenProperties.h"
#include "platform/ui/UISprite.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

REGISTER_COMPONENT(IntMenager);

namespace {

// The registration happens as a side effect of initialising this constant, so a tween can drive
// the cover's alpha by name. Values written that way pass through SetAlphaZaslepki and so through
// the fades helper, not straight into a field.
const bool kTweenables = eng::TweenProperties::Register<IntMenager>(
    "AlphaZaslepki", &IntMenager::AlphaZaslepki, &IntMenager::SetAlphaZaslepki);

using State = IntMenager::State;
using FlowParts::SetVisible;

}  // namespace

// The helpers exist from construction on, which is why Awake can already use the fades. They
// receive this object while it is still being built, so their constructors may keep the reference
// but should not rely on the flow being ready.
IntMenager::IntMenager()
    : modes_(std::make_unique<FlowModes>(*this)),
      windows_(std::make_unique<FlowWindows>(*this)),
      fades_(std::make_unique<FlowFades>(*this)),
      camera_(std::make_unique<FlowCamera>(*this)),
      captions_(std::make_unique<FlowCaptions>(*this)),
      widgets_(std::make_unique<MenuWidgets>(*this)) {}

// Defaulted here, where the helper headers are included, because a unique_ptr can delete its
// object only where the full type is known.
IntMenager::~IntMenager() = default;

const char* IntMenager::StateName(int state) { return GameModeName(state); }

// Each field is offered to the visitor under a fixed string. Renaming only the member leaves that
// string, and whatever looks the field up by it, unchanged; changing the string breaks the match.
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
  // Parent of the revive pop-up that GameOverRevive creates.
  v("PanelDlaGUI", PanelDlaGUI);
  v("PanelDlaWin", PanelDlaWin);
  // Kept apart from PanelDlaWin because it is switched on and off together with the privacy
  // window, which must not affect an ordinary one.
  v("PanelDlaWinPolitykaP", PanelDlaWinPolitykaP);
  // The template name Btn_Pauza hands to OtworzOkno, so the pause window is chosen by data and not
  // in code.
  v("OknoPauzaNazwa", OknoPauzaNazwa);
  // While this is true, HubLoops does not start the removal of passed level segments.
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

// Methods listed here can be called by name. Those left out, such as NapisPodwojny or
// CentrujKamereNa, are reachable only from code, and a changed string cuts off callers that use
// the old name.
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
  // Unlike the parts above, the window root starts switched on.
  SetVisible(UI_Root_Win, true);
  // Code that runs before this line may still find no instance, which is one reason callers such
  // as GameOverRevive test it for null.
  instance = this;
  // The mode the flow is created in counts as reached.
  eng::RunSummary::Add(RunCounters::Modes, StateName(MyStateT));
}

// Left to Start so that the instance is already published when the modes begin their work.
void IntMenager::Start() { modes_->Start(); }

void IntMenager::Update() { captions_->PowiadomONieudanymZapisie(); }

// Without this, swipes could go on changing modes through On_SwipeEnd while the component is
// disabled.
void IntMenager::OnDisable() { modes_->ListenForSwipes(false); }

void IntMenager::OnDestroy() {
  // The tween is held by this object and must not go on running after it is destroyed.
  TweenKam1.Kill();
  // A newer flow may already have put itself here in its Awake. Clearing only its own entry keeps
  // the old one from wiping out its successor.
  if (instance.get() == this) instance = nullptr;
}

// ---- the mode ----

void IntMenager::SetMyState(int v) { modes_->SetMyState(v); }

// ---- buttons ----

void IntMenager::BtnMenyGlowne(eng::GameObject* o) {
  if (o) widgets_->ButtonFeedback(o);
  SetMyState(State::MenuGlowne);
}

void IntMenager::BtnSetings(eng::GameObject* o) {
  if (o) widgets_->ButtonFeedback(o);
  SetMyState(State::Setings);
}

void IntMenager::BtnPlayGame(eng::GameObject* o) {
  // Swipes and code call it without a button; there is nothing to give feedback on then.
  if (o) widgets_->ButtonFeedback(o);
  SetMyState(State::Gra);
}

void IntMenager::BtnIntro(eng::GameObject* o) {
  if (o) widgets_->ButtonFeedback(o);
  // Alpha 1 is full cover, the value Awake starts with. The mode is changed in the same call,
  // without waiting for a fade to finish.
  Zciemnianie(1);
  SetMyState(State::NoweIntro);
}

void IntMenager::BtnStore(eng::GameObject* o) {
  if (o) widgets_->ButtonFeedback(o);
  SetMyState(State::StoreFromOutSide);
}

void IntMenager::BtnPlayFromMenu(eng::GameObject* o) {
  // While this flag is set the press is dropped whole: no sound, no clean-up and no change of
  // mode.
  if (WczytujeCZekaj) return;
  widgets_->ButtonSounds(o);
  // Has to be set before SetMyState so that the mode change can already see it. This flag is the
  // one difference from Btn_Wyjdz_Z_Wiezy, which leads to the same mode.
  WlaczOdrazuGre = true;
  if (SpamWorld::instance) SpamWorld::instance->KasujBledneScenyZamki();
  SetMyState(State::Wyjscie_Z_wiezy);
}

void IntMenager::Btn_Wyjdz_Z_Wiezy(eng::GameObject* o) {
  if (WczytujeCZekaj) return;
  widgets_->ButtonSounds(o);
  // Done before the mode changes, so the exit begins after this clean-up call has been made.
  if (SpamWorld::instance) SpamWorld::instance->KasujBledneScenyZamki();
  SetMyState(State::Wyjscie_Z_wiezy);
}

void IntMenager::Btn_Next() {
  // Works only from the results. After a first press has moved the flow to the store, a second one
  // finds another mode and does nothing.
  if (Is(State::KoniecGry)) SetMyState(State::Store);
}

void IntMenager::Btn_Skip(eng::GameObject* o) {
  if (o) widgets_->ButtonFeedback(o);
  // The story is stopped before the reset starts, so the two do not work on the same screen at
  // once.
  modes_->StopStory();
  StartSequence(SkipReset());
}

void IntMenager::ExitAndroid() { modes_->ExitAndroid(); }

// Quits the application directly, while ExitAndroid leaves the decision to the modes.
void IntMenager::ExitGame() {
  eng::Log::Debug("ExitGame");
  eng::Application::Quit();
}

void IntMenager::On_SwipeEnd(const eng::Gesture& gesture) { modes_->On_SwipeEnd(gesture); }

// Only hands the sequence back; the caller has to start it, as Btn_Skip does with its own.
eng::Sequence IntMenager::Bujaj() { return camera_->Bujaj(); }

// ---- windows and pause ----

void IntMenager::OtworzOkno(const std::string& Nazwa) { windows_->OtworzOkno(Nazwa); }
void IntMenager::ZamknijOkno() { windows_->ZamknijOkno(); }
void IntMenager::OknoPrywatP() { windows_->OknoPrywatP(); }
void IntMenager::UsunOknoPolityPryw() { windows_->UsunOknoPolityPryw(); }
// True for either kind of window, the ordinary one or the privacy one.
bool IntMenager::OknoNaEkranie() const { return windows_->OknoNaEkranie(); }
void IntMenager::Btn_Pauza() { windows_->Btn_Pauza(); }
// Also closes the open window and restores the clock, so it is more than the reverse of a flag.
// JesliPauza is the form to call when the game may not be paused.
void IntMenager::Btn_PauzaOff() { windows_->Btn_PauzaOff(); }
void IntMenager::JesliPauza() { windows_->JesliPauza(); }

// ---- fades ----

void IntMenager::SetAlphaZaslepki(float v) { fades_->SetAlphaZaslepki(v); }
void IntMenager::Rozjasnianie() { fades_->Rozjasnianie(); }
// The alpha is the cover's target: 1 hides the screen and 0 leaves it clear.
void IntMenager::Zciemnianie(float alpha) { fades_->Zciemnianie(alpha); }

// ---- camera presets ----

void IntMenager::UstawienieKameryWGrzeStandarodwe() { camera_->UstawienieKameryWGrzeStandarodwe(); }
void IntMenager::UstawienieKameryWMenuStandarodwe() { camera_->UstawienieKameryWMenuStandarodwe(); }
void IntMenager::CentrujKamereNa(float Time, eng::Transform* Obiekt, float Zoom) {
  camera_->CentrujKamereNa(Time, Obiekt, Zoom);
}
void IntMenager::UstawKamereWMenu() { camera_->UstawKamereWMenu(); }

// ---- captions ----

void IntMenager::NapisPodwojny(const std::string& NapisGora, const std::string& NapisDol,
                               const std::string& KtoreKoloryPaska) {
  captions_->NapisPodwojny(NapisGora, NapisDol, KtoreKoloryPaska);
}

void IntMenager::NapisPojedynczyy(const std::string& Pojedynczy,
                                  const std::string& KtoreKoloryPaska) {
  captions_->NapisPojedynczyy(Pojedynczy, KtoreKoloryPaska);
}

// The strings are taken by value and moved on because a sequence can outlive the call that made
// it; references to a caller's temporary strings would dangle after the first wait.
eng::Sequence IntMenager::NapisE(std::string Gora, std::string Dol, std::string KtoreKoloryPaska,
                                 bool Podwojny) {
  return captions_->NapisE(std::move(Gora), std::move(Dol), std::move(KtoreKoloryPaska), Podwojny);
}

// ---- menu widgets ----

void IntMenager::WlaczMenuStart() { widgets_->WlaczMenuStart(); }
void IntMenager::SchowajMenuStart() { widgets_->SchowajMenuStart(); }
eng::Transform* IntMenager::SprawdzLogo() { return widgets_->SprawdzLogo(); }
// Calls a static function of the helper, so it depends on the language alone and not on the state
// of the flow.
const char* IntMenager::LogoDlaJezyka(const std::string& jezyk) {
  return MenuWidgets::LogoDlaJezyka(jezyk);
}
void IntMenager::WlaczBrnExitToMenu() { widgets_->WlaczBrnExitToMenu(); }
void IntMenager::WlaczBtnWInt() { widgets_->WlaczBtnWInt(); }
void IntMenager::ZamknijBtnWInt() { widgets_->ZamknijBtnWInt(); }
void IntMenager::UpdateAnchors() { widgets_->UpdateAnchors(); }
// Also called by GameOverRevive when a life begins again, so it has to work in the middle of a run
// as well as at its start.
void IntMenager::WlaczUIinGame() { widgets_->WlaczUIinGame(); }
void IntMenager::ZamknijUIinGame() { widgets_->ZamknijUIinGame(); }
void IntMenager::WlaczUIStore() { widgets_->WlaczUIStore(); }
eng::Vec3 IntMenager::PrzyciskWSwiecie(const eng::GameObject& o) const {
  return widgets_->PrzyciskWSwiecie(o);
}
