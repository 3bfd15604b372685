/*
 * Gives other code free functions that reach the game flow without its header. A call looks up
 * IntMenager::instance, passes its arguments on and, with no flow, does nothing or returns a plain
 * default such as false or null. No state is kept here, so the flow remains the one owner of the
 * modes, windows and buttons handed out.
 */
#include "core/FlowLinks.h"

#include "director/IntMenager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

// Looked up again for each call, so no pointer to the flow is held here from one call to the next.
IntMenager* Flow() { return IntMenager::instance.get(); }

}  // namespace

namespace FlowLinks {

// Without a flow this reads as Reset, yet Is(GameMode::Reset) is false then, so the two calls are
// not interchangeable.
int Stan() { return Flow() ? Flow()->MyState() : static_cast<int>(GameMode::Reset); }

bool Is(GameMode mode) { return Flow() && Flow()->Is(mode); }

void SetMyState(GameMode mode) {
  if (IntMenager* f = Flow()) f->SetMyState(mode);
}

bool WczytujeCZekaj() { return Flow() && Flow()->WczytujeCZekaj; }

bool AnimujeKamere() { return Flow() && Flow()->AnimujeKamere; }

void UstawWczytujeCZekaj(bool on) {
  if (IntMenager* f = Flow()) f->WczytujeCZekaj = on;
}

void BtnMenyGlowne(eng::GameObject* o) {
  if (IntMenager* f = Flow()) f->BtnMenyGlowne(o);
}

void BtnSetings(eng::GameObject* o) {
  if (IntMenager* f = Flow()) f->BtnSetings(o);
}

void BtnPlayGame(eng::GameObject* o) {
  if (IntMenager* f = Flow()) f->BtnPlayGame(o);
}

void BtnIntro(eng::GameObject* o) {
  if (IntMenager* f = Flow()) f->BtnIntro(o);
}

void BtnStore(eng::GameObject* o) {
  if (IntMenager* f = Flow()) f->BtnStore(o);
}

void Btn_PauzaOff() {
  if (IntMenager* f = Flow()) f->Btn_PauzaOff();
}

void ZamknijOkno() {
  if (IntMenager* f = Flow()) f->ZamknijOkno();
}

// The result tells whether there was a flow to ask, not whether a window was open or removed.
bool UsunOknoPolityPryw() {
  IntMenager* f = Flow();
  if (f) f->UsunOknoPolityPryw();
  return f != nullptr;
}

eng::GameObject* OknoOtwarte() { return Flow() ? Flow()->OknoOtwarte.get() : nullptr; }

eng::GameObject* OknoPupUpp() { return Flow() ? Flow()->OknoPupUpp.get() : nullptr; }

void SchowajWarstweOkien() {
  IntMenager* f = Flow();
  // The windows share this layer, so it stays up while one of them is still on the screen.
  if (f && !f->OknoNaEkranie() && f->UI_Root_Win) f->UI_Root_Win->SetActive(false);
}

void SetAlphaZaslepki(float v) {
  if (IntMenager* f = Flow()) f->SetAlphaZaslepki(v);
}

void Rozjasnianie() {
  if (IntMenager* f = Flow()) f->Rozjasnianie();
}

void CentrujKamereNa(float Time, eng::Transform* Obiekt, float Zoom) {
  if (IntMenager* f = Flow()) f->CentrujKamereNa(Time, Obiekt, Zoom);
}

eng::GameObject* BtnNext() { return Flow() ? Flow()->BtnNext.get() : nullptr; }

eng::GameObject* BtnExitMenu() { return Flow() ? Flow()->BtnExitMenu.get() : nullptr; }

eng::GameObject* MyMenuStart() { return Flow() ? Flow()->MyMenuStart.get() : nullptr; }
eng::GameObject* MySetingsBtn() { return Flow() ? Flow()->MySetingsBtn.get() : nullptr; }

void UsunMySetingsBtn() {
  IntMenager* f = Flow();
  if (f && f->MySetingsBtn) eng::Destroy(f->MySetingsBtn.get());
}

void PokazBtnSkip(bool on) {
  IntMenager* f = Flow();
  if (f && f->BtnSkip) f->BtnSkip->SetActive(on);
}

void SchowajUIinMenu() {
  IntMenager* f = Flow();
  if (!f) return;
  for (auto& o : f->UIinMenu) {
    // Empty entries are skipped, and the rest are still hidden.
    if (o) o->SetActive(false);
  }
}

// On false, w keeps the value the caller gave it, so the result has to be checked before w is
// used.
bool PrzyciskWSwiecie(const eng::GameObject& o, eng::Vec3& w) {
  IntMenager* f = Flow();
  if (!f) return false;
  w = f->PrzyciskWSwiecie(o);
  return true;
}

void UstawLogoKont(eng::Transform* logo, eng::Transform* setingsKont) {
  IntMenager* f = Flow();
  if (!f) return;
  f->LogoKont = logo;
  // SetingsE hands this transform to the settings button as the target it follows, so it has to be
  // set before that mode is entered.
  f->SetingsKont = setingsKont;
}

// Null outside a run as well: GraE makes this holder and KasujTeren1 destroys it and clears the
// field.
eng::Transform* DoSkasowania() {
  IntMenager* f = Flow();
  return f && f->DoSkasowania ? &f->DoSkasowania->transform() : nullptr;
}

void UstawJestZarowkaEfekt(bool on) {
  // GraE clears this flag at the start of a run and KoniecGryE reads it to choose the victory
  // panel, so it counts when set between the two.
  if (IntMenager* f = Flow()) f->JestZarowkaEfekt = on;
}

eng::Transform* AnchorCenter() { return Flow() ? Flow()->AnchorCenter.get() : nullptr; }

void NapisPodwojny(const std::string& NapisGora, const std::string& NapisDol,
                   const std::string& KtoreKoloryPaska) {
  if (IntMenager* f = Flow()) f->NapisPodwojny(NapisGora, NapisDol, KtoreKoloryPaska);
}

void WyczyscPoole() {
  // This starts a sequence that waits a frame before it makes the new pools, so they are not there
  // yet when the call returns.
  if (IntMenager* f = Flow()) f->WyczyscPoole();
}

// ---- the results screen, its windows and the time machine ----

void OtworzOkno(const std::string& nazwa) {
  if (IntMenager* f = Flow()) f->OtworzOkno(nazwa);
}
eng::GameObject* WynikLSkr() { return Flow() ? Flow()->WynikLSkr.get() : nullptr; }
eng::GameObject* WynikRSkr() { return Flow() ? Flow()->WynikRSkr.get() : nullptr; }
eng::GameObject* TloWyniki() { return Flow() ? Flow()->TloWyniki.get() : nullptr; }
eng::GameObject* BtnX2() { return Flow() ? Flow()->BtnX2.get() : nullptr; }
eng::GameObject* WynikZespanowany() { return Flow() ? Flow()->WynikZespanowany.get() : nullptr; }
void WlaczBrnExitToMenu() {
  if (IntMenager* f = Flow()) f->WlaczBrnExitToMenu();
}
void Zciemnianie(float alpha) {
  if (IntMenager* f = Flow()) f->Zciemnianie(alpha);
}
void Btn_Wyjdz_Z_Wiezy() {
  if (IntMenager* f = Flow()) f->Btn_Wyjdz_Z_Wiezy(nullptr);
}
void SprawdzLogo() {
  if (IntMenager* f = Flow()) f->SprawdzLogo();
}

}  // namespace FlowLinks
