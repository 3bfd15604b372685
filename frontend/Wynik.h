#pragma once
// The results screen. The moment it is made it banks the run into the profile (coins,
// lifetime coins, the world's bulbs capped at six, brains, the three records), reports
// the records to the leaderboards, saves and copies the profile to the cloud, and tests
// the time machine; then it plays the run back: the coin total, the bulbs flying into
// the machine, the brains pouring into the fuel gauge, the score, coins and perfect
// jumps, the record badges, the double-coins offer and two one-time tutorials.
//
// The side panels (WynikL, WynikR) belong to the main scene and outlive each screen.
// Every sequence runs on the screen and stops with it; the coin doubling runs on the ad
// service and reaches the screen only through `instance`.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Animator;
class GameObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace eng
class WynikL;
class WynikR;

class Wynik : public eng::Component {
 public:
  // The last results screen; reads empty once it is gone.
  inline static eng::Ref<Wynik> instance;

  // ---- references of the template ----
  eng::Ref<eng::UILabel> WorldNameL;
  eng::Ref<eng::UILabel> PoziomLabel;
  eng::Ref<eng::UILabel> NextWorldNameL;
  eng::Ref<eng::UILabel> ProcMozgow;  // the fuel gauge's percentage
  eng::Ref<eng::Transform> PoziomPlynu;
  eng::Ref<eng::Animator> AnimKsiezniczna;           // the princess's states, when she has a rig
  eng::Ref<eng::GameObject> KsiezniczkaRend;         // the princess's drawing
  eng::Ref<eng::Transform> Ksiezniczka;              // where she stands
  std::vector<eng::Ref<eng::Transform>> AnimsPlysk;  // splashes played in turn
  std::vector<eng::Ref<eng::Transform>> Dorr;
  eng::Ref<eng::Transform> ZarokwoDoAnim;          // the bulb that flies into the machine
  std::vector<eng::Ref<eng::Transform>> Zarowki;   // the machine's six bulb slots
  std::vector<eng::Ref<eng::Transform>> Zaslepki;  // the covers over the gauge
  eng::Ref<eng::UISprite> PrelMozgi;               // the gauge's fill
  eng::Ref<eng::Transform> BtnStartMachine;
  eng::Ref<eng::Transform> TloBtn;
  eng::Ref<eng::Transform> Blik;
  eng::Ref<eng::Transform> ZegarKolo;
  eng::Ref<eng::Transform> CenterZegr;
  eng::Ref<eng::GameObject> LightOnFloor;

  // ---- run time ----
  int MozgiNaliczanieTemp = 0;
  bool MaszynaGotowa = false;  // the time machine became ready on this screen
  bool MamPaliwo = false;      // the world's brain quota is reached
  int TempZebraneMozgi = 0;
  int IleMamJuzZarowek = 0;
  bool SprawdzamCZyGotowa = false;
  bool RekordPerfJumpB = false;
  bool RekordCoinColectB = false;
  bool RekordHighScoreB = false;
  eng::TweenHandle ZarowkaAnim;
  int x = 0;  // the next splash
  bool MAszynaOn = false;
  bool CzyODblokowaneWszystkie = false;
  // What the screen has shown, for the tests: the skin the princess wears, the princess
  // state last played, how often the cheer, the reveal and the full-gauge effect began.
  std::string SkoraKsiezniczki;
  std::string StanKsiezniczki;
  int IleRazyOkrzyk = 0;
  int IleRazyOdsloniecie = 0;
  int IleRazyPaliwo = 0;
  bool NaliczanieSkonczone = false;

  // RunScore: the run's brains and ten for each perfect jump.
  static int RunScore(int mozgi, int perfectJumps) { return mozgi + 10 * perfectJumps; }
  // The count-up step for a run of n brains with c counted.
  static int KrokNaliczania(int n, int c);

  // ---- sequences of the results ----
  eng::Sequence StartWyniki();
  eng::Sequence ZaczynamyAnimacje();
  eng::Sequence HighScoreE();
  eng::Sequence RekordyE();
  // The double-coins reward, run by the ad service; safe once the screen is gone.
  static eng::Sequence PodwojenieWyniku();
  void PublikujWyniki();

  // ---- the moving picture ----
  void UpdateInfo();
  void UpdateNawaMiasta(int World);
  void OdswiezIleDoZebrZarowek(int ileJuzJestZebranych);
  void SetupKluczy();
  void RefreshPrels(int ZebraneMozgi);
  void MamPaliwoF();
  eng::Sequence PaliwoZapewnioneEfekt();
  eng::Sequence AnimujCoins();
  eng::Sequence AnimacjaZarowki();
  eng::Sequence SpamowanieMozgow();
  int MozgiNaliczanie() const { return MozgiNaliczanieTemp; }
  void SetMozgiNaliczanie(int v);
  eng::Sequence NapiszIleMozgow(int ile);
  eng::Sequence EfektRekordow(eng::Transform* RekordObj);
  void SetSkinPrincesS();
  void WlaczKsiezniczke();

  // ---- the time machine ----
  void SprawdzCzyMaszyngaGotowa();
  void WlaczKolejnySwiat();
  eng::Sequence MaszynaGotowaE();
  void BlokujPrzejscieDalej();
  eng::Sequence EfektMaszynyLoop();
  eng::Sequence ZarowkiLoop();
  eng::Sequence IskryLoop();
  void StartTimeTravel();
  eng::Sequence EfektPrzeniesienia();
  eng::Sequence LightsOnFlorOn();
  eng::Sequence BlyskNieba();
  void CzyMaBycOutro();
  void EfektNaKolejnySwiat();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnDestroy() override;

 private:
  WynikL* PanelL() const;
  WynikR* PanelR() const;
  // The princess crosses to a results state on her layer.
  void Stan(const char* state);
  eng::Sequence ZamykajZaslepki(float czas, float odstep, float krok, bool zakryj);
  eng::Sequence OknoOpisWypelnij(std::string tytul, std::string tekst, std::string obrazek);
  bool zapisuje_ = false;        // this screen banks the run (the first for it)
  bool zapisanyKoniec_ = false;  // the count-up's last save has been made
  float pitch_ = 1;              // the covers' rising or falling pitch
  float katZegara_ = 0;
  bool wTravel_ = false;
};
