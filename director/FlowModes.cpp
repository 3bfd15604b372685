/*
 * Keeps the game's current mode and starts the sequence that belongs to a new one. SetMyState is
 * the centre: start-up, the back key and the swipes lead to it, directly or through the flow's
 * button handlers. The mode number lives in the flow, where running sequences can test it to see
 * whether they are still wanted. The swipe listener and the story's handle are the state kept
 * here.
 */
#include "director/FlowModes.h"

#include <string>

#include "core/RunCounters.h"
#include "director/IntMenager.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "frontend/OknoTakNie.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RunSummary.h"
#include "platform/input/Input.h"
#include "platform/text/Localization.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "services/MyIronSource.h"

using State = GameMode;

void FlowModes::Start() {
  if (LewelMenager::instance) LewelMenager::instance->ZastosujKoloryF();
  // SetMyState ignores the mode already set, so going through Reset makes Start count as a change
  // whatever the field held before.
  SetMyState(static_cast<int>(State::Reset));
  SetMyState(static_cast<int>(State::Start));
}

void FlowModes::SetMyState(int v) {
  // Tested while the old mode is still in place, since after the assignment below nothing tells
  // that the results are being left.
  if (v != static_cast<int>(State::KoniecGry) && flow_.Is(State::KoniecGry)) {
    // Best effort: the mode changes whether or not an ad is allowed or ready.
    if (MyIronSource* ads = MyIronSource::instance) {
      if (ads->CzyMozeBycInterstitial()) ads->ShowInterstitial();
      // Asked after the showing, so a fresh ad is requested if none is ready for the next time.
      if (!ads->isInterstitialReady()) ads->LoadIntersitial();
    }
  }
  if (v == flow_.MyStateT) return;
  // Written before the sequence starts, so the sequence finds its own mode set when it asks. The
  // sequence of the mode just left is not stopped here, which is why GraE keeps checking WGrze.
  flow_.MyStateT = v;
  const char* name = GameModeName(v);
  // A mode without a name is counted under its number.
  eng::RunSummary::Add(RunCounters::Modes, *name ? std::string(name) : std::to_string(v));
  if (v == static_cast<int>(State::MenuGlowne) && Master::instance) Master::instance->intro = false;
  // A value such as 0 or 13 is stored and counted but starts no sequence.
  if (v < 1 || v > 12) return;
  eng::SeqHandle h = flow_.StartSequence(SequenceFor(static_cast<State>(v)));
  if (v == static_cast<int>(State::NoweIntro)) storyIntro_ = h;
}

// Which sequence enters each mode.
eng::Sequence FlowModes::SequenceFor(State s) {
  switch (s) {
    case State::Start:
      return flow_.StartE();
    case State::Intro:
      return flow_.IntroE();
    case State::NoweIntro:
      return flow_.NoweIntroE();
    case State::Outro:
      return flow_.OutroE();
    case State::MenuGlowne:
      return flow_.MenuGlowneE();
    case State::Gra:
      return flow_.GraE();
    case State::KoniecGry:
      return flow_.KoniecGryE();
    case State::Setings:
      return flow_.SetingsE();
    case State::StoreFromOutSide:
      return flow_.StoreFromOutSideE();
    case State::WczytujeScene:
      return flow_.WczytujeSceneEE();
    case State::Wyjscie_Z_wiezy:
      return flow_.Wyjscie_Z_wiezyE();
    case State::Store:
      return flow_.StoreE();
    case State::Reset:
      break;
  }
  return {};
}

// ---- the back key ----

void FlowModes::ExitAndroid() {
  Master* m = Master::instance;
  bool paused = m && m->Pauza;
  // The input lock comes before every rule, so the key does nothing while a scene or screen is
  // being put in place.
  if (flow_.WczytujeCZekaj) return;
  bool inStore = flow_.Is(State::StoreFromOutSide) || flow_.Is(State::Store);
  // In the store the first press closes an open window; with none open, the last rule below leaves
  // the store.
  if (inStore && flow_.OknoOtwarte) {
    flow_.JesliPauza();
    flow_.ZamknijOkno();
    return;
  }
  if (flow_.Is(State::MenuGlowne)) {
    flow_.JesliPauza();
    flow_.OtworzOkno("Menu/WinTakNie");
    flow_.StartSequence(PytanieOWyjscieE());
    return;
  }
  if (flow_.Is(State::Gra)) {
    // In a run the first press pauses, and a press while paused ends the run.
    if (!paused) {
      flow_.Btn_Pauza();
      return;
    }
    flow_.Btn_PauzaOff();
    if (m) {
      // Set first, so the flag is already up when WyjscieZGry runs.
      m->WyjscieWymuszone = true;
      m->WyjscieZGry();
    }
    flow_.ZamknijOkno();
    return;
  }
  if (flow_.Is(State::KoniecGry)) {
    flow_.JesliPauza();
    SetMyState(static_cast<int>(State::Store));
    return;
  }
  if (flow_.Is(State::Setings)) {
    flow_.JesliPauza();
    flow_.BtnMenyGlowne(nullptr);
    return;
  }
  if (inStore) {
    flow_.JesliPauza();
    flow_.Btn_Wyjdz_Z_Wiezy(nullptr);
  }
}

eng::Sequence FlowModes::PytanieOWyjscieE() {
  // The window was opened just before this sequence started, so it gets a frame to set itself up
  // before its instance is read.
  co_await eng::NextFrame();
  OknoTakNie* okno = OknoTakNie::instance;
  if (!okno) co_return;
  if (okno->BtnTak)
    okno->BtnTak->SetOnClick([] {
      // The flow is looked up at the click, so the handler holds no pointer to it.
      if (IntMenager::instance) IntMenager::instance->ExitGame();
    });
  if (okno->BtnNie)
    okno->BtnNie->SetOnClick([] {
      if (IntMenager::instance) IntMenager::instance->ZamknijOkno();
    });
  if (okno->Tytul) okno->Tytul->SetText(eng::Localization::Get("AreYouSure"));
  if (okno->Opis) okno->Opis->SetText(eng::Localization::Get("AreYouSure2"));
}

// ---- swipes ----

void FlowModes::ListenForSwipes(bool on) {
  // Several sequences ask for the same setting, GraE even twice, so repeats are dropped and the
  // flow is added to the event once.
  if (on == listeningForSwipes_) return;
  listeningForSwipes_ = on;
  if (on) {
    eng::Input::OnSwipeEnd().Add(&flow_, &IntMenager::On_SwipeEnd);
  } else if (eng::Engine::Exists()) {
    eng::Input::OnSwipeEnd().Remove(&flow_, &IntMenager::On_SwipeEnd);
  }
}

void FlowModes::On_SwipeEnd(const eng::Gesture& gesture) {
  if (gesture.swipe == eng::SwipeDirection::Left) {
    eng::Log::Debug("Left");
    // Left leads from the settings to the menu and right from the menu to the settings; in other
    // modes a swipe changes nothing.
    if (flow_.Is(State::Setings)) flow_.BtnMenyGlowne(nullptr);
  } else if (gesture.swipe == eng::SwipeDirection::Right) {
    eng::Log::Debug("Right");
    if (flow_.Is(State::MenuGlowne)) flow_.BtnSetings(nullptr);
  }
}
