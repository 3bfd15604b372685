#pragma once
// What the leaves read and call of the game flow: the mode, the input lock, the menu
// buttons, the pop-up window and pause, the fades, the camera centred on the dragon's
// death, the widgets the autoplay presses, and the objects a run's scene hands to the
// flow. Each reads as nothing (0, false, nullptr, no-op) while there is no game flow.
#include <string>

#include "core/GameMode.h"
#include "platform/core/Math.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace FlowLinks {

// The current mode as its number, Reset (0) without a flow; and whether it is `mode`.
int Stan();
bool Is(GameMode mode);
void SetMyState(GameMode mode);
// The input lock: set while a mode sequence must not be interrupted.
bool WczytujeCZekaj();
void UstawWczytujeCZekaj(bool on);
// The flow is moving the camera to a preset (the run's start, the way to the menu).
bool AnimujeKamere();

// The menu buttons; `o` is the pressed button.
void BtnMenyGlowne(eng::GameObject* o);
void BtnSetings(eng::GameObject* o);
void BtnPlayGame(eng::GameObject* o);
void BtnIntro(eng::GameObject* o);
void BtnStore(eng::GameObject* o);

// The pop-up window and pause.
void Btn_PauzaOff();
void ZamknijOkno();
// False when there is no flow to take the privacy window down.
bool UsunOknoPolityPryw();
eng::GameObject* OknoOtwarte();
eng::GameObject* OknoPupUpp();
// Hides the window layer unless a pop-up or the privacy window still needs it.
void SchowajWarstweOkien();

// The black blocker and its fade in.
void SetAlphaZaslepki(float v);
void Rozjasnianie();
void CentrujKamereNa(float Time, eng::Transform* Obiekt, float Zoom);

// Widgets of the menu and the results.
eng::GameObject* BtnNext();
eng::GameObject* BtnExitMenu();
eng::GameObject* MyMenuStart();
// The settings buttons beside the castle; null while they are not made.
eng::GameObject* MySetingsBtn();
void UsunMySetingsBtn();
void PokazBtnSkip(bool on);
void SchowajUIinMenu();
// Where a pressed interface button stands in the world; false without a flow.
bool PrzyciskWSwiecie(const eng::GameObject& o, eng::Vec3& w);

// Objects a scene hands to the flow.
void UstawLogoKont(eng::Transform* logo, eng::Transform* setingsKont);
// The holder of the run's objects, cleared between runs; null outside a run.
eng::Transform* DoSkasowania();
void UstawJestZarowkaEfekt(bool on);
// The interface's centre anchor; null without the flow.
eng::Transform* AnchorCenter();
// The two-line caption with the bar colours of `KtoreKoloryPaska`.
void NapisPodwojny(const std::string& NapisGora, const std::string& NapisDol,
                   const std::string& KtoreKoloryPaska);
// The clean-up between runs.
void WyczyscPoole();

// ---- the results screen, its windows and the time machine ----
// Opens a window by its template name; with one open, only closes that one.
void OtworzOkno(const std::string& nazwa);
eng::GameObject* WynikLSkr();
eng::GameObject* WynikRSkr();
eng::GameObject* TloWyniki();
eng::GameObject* BtnX2();
eng::GameObject* WynikZespanowany();
void WlaczBrnExitToMenu();
void Zciemnianie(float alpha);
// Leaves the tower as if from the store, with no button pressed.
void Btn_Wyjdz_Z_Wiezy();
// The menu logo of the current language.
void SprawdzLogo();

}  // namespace FlowLinks
