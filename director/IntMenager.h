#pragma once
// The game flow's face: the mode the whole game is in, the sequences that enter each
// mode, and the fields and buttons the scene data binds by name. The work is done by the
// parts it owns, one concern each: the mode machine (FlowModes), the pop-up window with
// pause (FlowWindows), the blocker's fades (FlowFades), the camera presets (FlowCamera),
// the captions (FlowCaptions) and the menu widgets (MenuWidgets). The mode sequences
// themselves are in FlowSequences.cpp.
//
// Run code reads the mode through FlowLinks; Gra (6) means a run is on.
#include <memory>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class GameObject;
class Prefab;
class Transform;
class UISprite;
struct Gesture;
}  // namespace eng
class Lewel;
class FlowModes;
class FlowWindows;
class FlowFades;
class FlowCamera;
class FlowCaptions;
class MenuWidgets;

class IntMenager : public eng::Component {
 public:
  IntMenager();
  ~IntMenager() override;

  using State = GameMode;
  // "Gra" for 6; "" for a value outside the table.
  static const char* StateName(int state);

  inline static eng::Ref<IntMenager> instance;

  eng::Ref<eng::Transform> LogoDragon;
  eng::Ref<eng::Transform> LogoKont;
  eng::Ref<eng::Transform> SetingsKont;
  eng::Ref<eng::Transform> KontCel;
  eng::Ref<eng::GameObject> BtnSkip;
  eng::Ref<eng::Transform> AnchorCenter;
  eng::Ref<eng::Transform> AnchorTop;
  eng::Ref<eng::Transform> KameraCelBujaj;
  float BSpeed = 5;
  float BWidth = 4;
  float BHeigh = 7;
  eng::Ref<eng::GameObject> Dragonn;
  bool ReklamaNaPocz = false;
  int MyStateT = static_cast<int>(State::Reset);
  bool BujajKamera = false;
  std::string BtnStartPodlogoName = "Menu/ButtonyPlay";
  std::string BtnSetingsName = "Menu/ButtonySetings";
  eng::Ref<eng::GameObject> MyMenuStart;
  eng::Ref<eng::GameObject> MySetingsBtn;
  eng::Ref<eng::Transform> KontIntroRzeczy;
  eng::Ref<eng::GameObject> StoreZeSpamowany;
  eng::Ref<eng::Transform> KonternerNaInt;
  eng::Ref<eng::GameObject> PanelTloInt;
  eng::Ref<eng::GameObject> Tlo1;
  eng::Ref<eng::GameObject> Tlo2;
  eng::TweenHandle TweenKam1;
  eng::Ref<Lewel> WczytanyLewel;
  float WybranyMode = 0;
  eng::Ref<eng::GameObject> PartFire;
  eng::Ref<eng::GameObject> PanelGetZarowke;
  eng::Ref<eng::GameObject> BtnExitMenu;
  eng::Ref<eng::GameObject> BtnPlayFromStore;
  eng::Ref<eng::GameObject> BtnNext;
  eng::Ref<eng::GameObject> BtnX2;  // the results' double-coins button
  std::vector<eng::Ref<eng::GameObject>> UIinGame;
  std::vector<eng::Ref<eng::GameObject>> UIinMenu;
  bool zPrawej = false;
  bool AnimujeKamere = false;
  eng::Ref<eng::Transform> PanelDlaGUI;
  eng::Ref<eng::Transform> PanelDlaWin;
  eng::Ref<eng::Transform> PanelDlaWinPolitykaP;
  std::string OknoPauzaNazwa;
  eng::Ref<eng::GameObject> OknoOtwarte;
  eng::Ref<eng::GameObject> OknoPupUpp;
  eng::Ref<eng::GameObject> OknoPolitPryw;
  eng::Ref<eng::GameObject> DoSkasowania;
  eng::Ref<eng::GameObject> WynikZespanowany;
  bool Testowanie = false;
  eng::Ref<eng::GameObject> WynikLSkr;
  eng::Ref<eng::GameObject> WynikRSkr;
  eng::Ref<eng::GameObject> TloWyniki;
  eng::Color KolorTlaWyniki;
  eng::Ref<eng::GameObject> UI_Root_;
  eng::Ref<eng::GameObject> UI_Root_Win;
  eng::Ref<eng::UISprite> Zaslepka;
  float AlphaZaslTemp = 0;
  bool WczytujeCZekaj = false;  // the input lock
  float timeCounter = 0;
  eng::Ref<eng::GameObject> BoxIntro;
  bool JestZarowkaEfekt = false;
  bool WlaczOdrazuGre = false;
  bool Centruje = false;

  // The mode. Setting the current mode again does nothing; a new one starts its
  // sequence (leaving the results first gives the ad service its chance).
  int MyState() const { return MyStateT; }
  void SetMyState(int v);
  void SetMyState(State v) { SetMyState(static_cast<int>(v)); }
  bool Is(State s) const { return MyStateT == static_cast<int>(s); }

  // Menu buttons; `o` is the pressed button, null from swipes and the back key.
  void BtnMenyGlowne(eng::GameObject* o);
  void BtnSetings(eng::GameObject* o);
  void BtnPlayGame(eng::GameObject* o);
  void BtnIntro(eng::GameObject* o);
  void BtnStore(eng::GameObject* o);
  // The store's play and exit buttons; dropped while the input lock is on.
  void BtnPlayFromMenu(eng::GameObject* o);
  void Btn_Wyjdz_Z_Wiezy(eng::GameObject* o);
  void Btn_Next();
  void Btn_Skip(eng::GameObject* o);
  // The system back key, by the first rule that applies.
  void ExitAndroid();
  void ExitGame();
  void On_SwipeEnd(const eng::Gesture& gesture);

  // Mode sequences.
  eng::Sequence StartE();
  eng::Sequence IntroE();
  eng::Sequence NoweIntroE();
  eng::Sequence OutroE();
  eng::Sequence MenuGlowneE();
  eng::Sequence GraE();
  eng::Sequence KoniecGryE();
  eng::Sequence SetingsE();
  eng::Sequence StoreFromOutSideE();
  eng::Sequence WczytujeSceneEE();
  eng::Sequence Wyjscie_Z_wiezyE();
  eng::Sequence StoreE();
  // The menu camera's sway, while BujajKamera is set.
  eng::Sequence Bujaj();
  // Fade to black and reload the main scene, with no tween of the old one surviving.
  eng::Sequence SkipReset();

  // The run start's parts: the dragon's values from its upgrade levels, the boost a
  // blue coin adds at a nitro level, and the dragon's burst out of the tower.
  void UstawSmokaNaBieg();
  static float MonznikBoostDla(int nitro);
  void WylotSmoka(const std::shared_ptr<eng::Prefab>& smok);
  bool WGrze() const;
  // Waits for a background plane's pool for at most `Limit` real seconds.
  eng::Sequence CzekajNaPule(std::string Nazwa, double Limit, bool* Jest);

  // The clean-up between runs.
  void WyczyscPoole();
  eng::Sequence WyczyscPooleE();
  void KasujTeren1();

  // The black blocker's alpha; the fades tween it by name.
  float AlphaZaslepki() const { return AlphaZaslTemp; }
  void SetAlphaZaslepki(float v);

  // One pop-up window at a time: opening while one is open only closes it.
  void OtworzOkno(const std::string& Nazwa);
  void ZamknijOkno();
  void OknoPrywatP();
  void UsunOknoPolityPryw();
  // A pop-up or the privacy window is up: the window layer must stay shown.
  bool OknoNaEkranie() const;

  void Btn_Pauza();
  void Btn_PauzaOff();
  void JesliPauza();

  void Rozjasnianie();
  void Zciemnianie(float alpha);

  // Camera presets on the run hub's follow camera.
  void UstawienieKameryWGrzeStandarodwe();
  void UstawienieKameryWMenuStandarodwe();
  void CentrujKamereNa(float Time, eng::Transform* Obiekt, float Zoom);
  void UstawKamereWMenu();

  // Captions: two lines or one, in the colours of "BossFight", "PowerUp" or "Level".
  void NapisPodwojny(const std::string& NapisGora, const std::string& NapisDol,
                     const std::string& KtoreKoloryPaska);
  void NapisPojedynczyy(const std::string& Pojedynczy, const std::string& KtoreKoloryPaska);
  eng::Sequence NapisE(std::string Gora, std::string Dol, std::string KtoreKoloryPaska,
                       bool Podwojny);

  // Menu widgets.
  void WlaczMenuStart();
  void SchowajMenuStart();
  eng::Transform* SprawdzLogo();
  // The logo template of a localisation language ("Loga/logo-En" for any other).
  static const char* LogoDlaJezyka(const std::string& jezyk);
  void WlaczBrnExitToMenu();
  void WlaczBtnWInt();
  void ZamknijBtnWInt();
  void UpdateAnchors();
  void WlaczUIinGame();
  void ZamknijUIinGame();
  void WlaczUIStore();

  // Where a pressed interface button stands in the world the main camera shows, through
  // the viewport of the interface camera; the bubbles and scraps of its feedback go there.
  eng::Vec3 PrzyciskWSwiecie(const eng::GameObject& o) const;

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<FlowModes> modes_;
  std::unique_ptr<FlowWindows> windows_;
  std::unique_ptr<FlowFades> fades_;
  std::unique_ptr<FlowCamera> camera_;
  std::unique_ptr<FlowCaptions> captions_;
  std::unique_ptr<MenuWidgets> widgets_;
};
