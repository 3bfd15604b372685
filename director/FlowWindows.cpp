/*
 * Opens and closes the pop-up windows and pauses the run behind the pause and privacy ones.
 * Opening puts a template under its panel and stores the result in an IntMenager field, and
 * closing reads that same field back, so no window state lives in this class. A pause sets
 * Master's flag and slows the clock almost to zero before the window opens; resuming restores the
 * flag, the clock and the sound snapshot.
 */
#include "director/FlowWindows.h"

#include "director/AudioManager.h"
#include "director/FlowParts.h"
#include "director/IntMenager.h"
#include "director/Master.h"
#include "director/SpamWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UISprite.h"
#include "player/Dragon.h"

using FlowParts::MakeUnder;
using FlowParts::SetVisible;

bool FlowWindows::OknoNaEkranie() const { return flow_.OknoOtwarte || flow_.OknoPolitPryw; }

void FlowWindows::OtworzOkno(const std::string& Nazwa) {
  if (flow_.OknoOtwarte) {
    ZamknijOkno();
    return;
  }
  SetVisible(flow_.UI_Root_Win, true);
  flow_.OknoOtwarte = MakeUnder(Nazwa, flow_.PanelDlaWin.get());
}

void FlowWindows::ZamknijOkno() {
  // Runs even when no window is open, so a call to close also brings the cover back.
  if (flow_.Zaslepka) flow_.Zaslepka->gameObject().SetActive(true);
  if (flow_.OknoOtwarte) {
    flow_.OknoOtwarte->SendMessage("Close");
    // Dropped at once, without waiting for the window to react to Close, so OknoNaEkranie stops
    // counting it and the next OtworzOkno opens a window instead of closing one.
    flow_.OknoOtwarte = nullptr;
  }
}

void FlowWindows::OknoPrywatP() {
  // A second request would orphan the first window: the accept button removes only
  // the one it knows, and the first would cover the screen for good.
  if (flow_.OknoPolitPryw) {
    eng::Log::Warning("IntMenager: the privacy window is already open");
    return;
  }
  if (flow_.PanelDlaWinPolitykaP) flow_.PanelDlaWinPolitykaP->gameObject().SetActive(true);
  // The cover is made clear and then switched off. UsunOknoPolityPryw has to undo both, the active
  // flag and the alpha.
  flow_.SetAlphaZaslepki(0);
  if (flow_.Zaslepka) flow_.Zaslepka->gameObject().SetActive(false);
  if (Master* m = Master::instance) {
    m->Pauza = true;
    m->SlowMooo(0.001f, 0.1f);
  }
  SetVisible(flow_.UI_Root_Win, true);
  flow_.OknoPolitPryw = MakeUnder("Menu/WinPolitykaP", flow_.PanelDlaWinPolitykaP.get());
}

void FlowWindows::UsunOknoPolityPryw() {
  if (flow_.PanelDlaWinPolitykaP) flow_.PanelDlaWinPolitykaP->gameObject().SetActive(false);
  if (flow_.Zaslepka) flow_.Zaslepka->gameObject().SetActive(true);
  if (Master* m = Master::instance) {
    m->Pauza = false;
    m->SlowMooo(1, 0.06f);
  }
  if (flow_.OknoPolitPryw) eng::Destroy(flow_.OknoPolitPryw.get());
  flow_.SetAlphaZaslepki(1);
}

void FlowWindows::Btn_Pauza() {
  if (AudioManager::instance) AudioManager::instance->SnapShotPausa.TransitionTo(0.05f);
  if (Master* m = Master::instance) {
    m->Pauza = true;
    m->SlowMooo(0.0001f, 0.2f);
  }
  if (SpamWorld* sw = SpamWorld::instance) flow_.StartSequence(sw->WczyscPamiecSzybko());
  OtworzOkno(flow_.OknoPauzaNazwa);
}

void FlowWindows::Btn_PauzaOff() {
  if (AudioManager::instance) AudioManager::instance->SnapNomral.TransitionTo(0.05f);
  if (Master* m = Master::instance) {
    m->Pauza = false;
    m->SlowMooo(1, 0.06f);
  }
  ZamknijOkno();
  if (Dragon::instance) Dragon::instance->SetNurkuj(false);
}

// Guarded because Btn_PauzaOff also closes whatever window is open, which a running game must
// keep.
void FlowWindows::JesliPauza() {
  if (Master::instance && Master::instance->Pauza) Btn_PauzaOff();
}

void FlowWindows::PauzaDoSamouczka() {
  if (AudioManager::instance) AudioManager::instance->SnapShotPausa.TransitionTo(0.05f);
  if (Master* m = Master::instance) {
    m->Pauza = true;
    m->SlowMooo(0.001f, 0.1f);
  }
}
