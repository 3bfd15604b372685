#pragma once
// The run hub every run-time object consults: the time factor with slow motion and
// pause, the frame-rate estimate, the speed allowance by distance and the camera's
// look-ahead, the 3-second loop (run time, spawn checks, removal of passed segments,
// the off-screen clean-up) and the 8-second zombie loop, the end of a life (revive
// pop-up, held revive or results), the revive itself, the run's reset, and the lists
// of fighting and waiting bosses that decide when a castle is conquered.
//
// It also carries the effect and positional-sound requests that everything sends
// (grouped below) and the public fields other parts read and write directly.
#include <array>
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "core/WeaponClass.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Camera;
class Collider2D;
class FollowCamera2D;
class Transform;
class GameObject;
class UIAnchor;
class UISprite;
}  // namespace eng

class BossCar;

class Master : public eng::Component {
 public:
  inline static eng::Ref<Master> instance;

  // Time and pace.
  float _timeT = 1;
  eng::TweenHandle _tweenSloMo;
  bool Pauza = false;
  bool FingerDragon = false;
  float avg = 1.0f / 60.0f;
  float AvrFps = 60;
  float Przyspieszenie = 0;  // extra speed allowance, grows with the distance run
  float S = 0, V = 0;        // look-ahead distance and its smoothing velocity
  float S2 = 0, V2 = 0;      // camera offset and its smoothing velocity
  std::array<eng::RaycastHit2D, 1> Hit{};
  eng::Ref<eng::Transform> PomocnikPlayera;  // the look-ahead point the game camera follows
  uint32_t LayerGround = (1u << 13) | (1u << 30);
  eng::Ref<eng::FollowCamera2D> ProKam;

  // Run counters.
  int MyTime = 0;      // seconds of the run in steps of 3, up to 180
  int TimeInGame = 0;  // seconds in steps of 3, counted in every mode
  bool TimeSprawdzone = false;
  int ScoreT = 0;
  int SprawdzeniaZombi = 0;  // zombie checks of the 8-second loop so far

  // Game over and revive.
  bool GameOverB = false;
  int IleRazyPytamORevive = 1;  // revive offers left in this run
  int ReviveLiczba = 0;         // revives held; not saved, not reset by a run start
  bool WyjscieWymuszone = false;
  eng::Vec3 OstaniaPozycja;
  // Where the dragon may not come back to life: buildings, bricks and poison.
  uint32_t LayerGdzieSieNieOdra = (1u << 10) | (1u << 11) | (1u << 14) | (1u << 22);
  std::array<eng::Collider2D*, 1> Kol{};  // the revive probe's buffer, used within one call
  eng::AssetRef<AudioEvent> ExploAudio{"Data/Sounds/ExploAudio"};

  // Bosses fighting now, bosses waiting their turn, and the mega boss held back.
  std::vector<eng::Ref<BossCar>> ListaBosow;
  std::vector<eng::Ref<BossCar>> ListaBosowOczekujacych;
  eng::Ref<eng::GameObject> BossPrzchowywany;

  // Pooled objects returned to the world pool once far off screen; each is listed once.
  std::vector<eng::Ref<eng::Transform>> MojaPoolaObj_;

  // Run state read by other parts.
  bool MamMagnez = false;
  bool intro = false;
  std::vector<eng::Ref<eng::Component>> ZobiIntro;  // the story's crowd zombies
  eng::Vec2 offsFluid;

  // Death hand-off: written by a killer just before it spawns the corpse.
  std::string DethSkinName;
  int DethKierunek = 0;

  // Scene references other parts use through the hub.
  // The guns; entry 0 is never chosen.
  std::vector<eng::AssetRef<WeaponClass>> Weapons{
      eng::AssetRef<WeaponClass>("Data/Guns/Gun0"), eng::AssetRef<WeaponClass>("Data/Guns/Gun1"),
      eng::AssetRef<WeaponClass>("Data/Guns/Gun2"), eng::AssetRef<WeaponClass>("Data/Guns/Gun3"),
      eng::AssetRef<WeaponClass>("Data/Guns/Gun4"), eng::AssetRef<WeaponClass>("Data/Guns/Gun5"),
      eng::AssetRef<WeaponClass>("Data/Guns/Gun6"), eng::AssetRef<WeaponClass>("Data/Guns/Gun7")};
  eng::Ref<eng::Camera> GuiKamera;
  eng::Ref<eng::Camera> WorldKamera;
  eng::Ref<eng::Camera> WorldKameraREal;
  eng::Ref<eng::Transform> KameraCel;
  eng::Ref<eng::Transform> LogoObiekt;
  eng::Ref<eng::Transform> CoinTopRight;
  std::vector<float> ParlalaxaDane{1.0f, 1.0f};  // one scale per background plane
  eng::Ref<eng::GameObject> PoolP;
  eng::Ref<eng::UISprite> LifeSprite;
  eng::Ref<eng::UIAnchor> AnchorRight;
  eng::Ref<eng::UIAnchor> AnchorLeft;
  uint32_t LayerPoison = 1u << 22;
  std::vector<eng::Ref<eng::Transform>> ListaWrogow;
  std::vector<eng::Ref<eng::GameObject>> KillerItemList;
  int ListaMaterialowFluid = 0;
  eng::AssetRef<AudioEvent> AudioWWiezy{"Data/Sounds/AudioWWiezy"};
  eng::AssetRef<AudioEvent> AudioGround{"Data/Sounds/AudioGround"};
  eng::AssetRef<AudioEvent> AudioMetal{"Data/Sounds/AudioMetal"};
  eng::AssetRef<AudioEvent> AudioKsiezAtak{"Data/Sounds/AudioKsiezAtak"};
  eng::AssetRef<AudioEvent> AudioZombiSmiech{"Data/Sounds/AudioZombiSmiech"};
  eng::AssetRef<AudioEvent> EnemyRyk{"Data/Sounds/EnemyRyk"};
  eng::AssetRef<AudioEvent> ZombiJump{"Data/Sounds/ZombiJump"};

  // ---- time ----
  float _time() const { return _timeT; }
  // Engine time scale, the physics step (never below 2 ms) and the pitch of the three
  // slowed sound banks all follow the factor.
  void Set_time(float v);
  // Slow motion toward `TimeToSlow` over `_Time` seconds of game time; while paused,
  // toward 0.0001; while the finger dragon is out (and not paused), back to 1. A later
  // call always replaces an earlier one.
  void SlowMooo(float TimeToSlow, float _Time);
  void WasHit();
  eng::Sequence WasHitE();

  // ---- the end of a life ----
  void GameOver();
  eng::Sequence GameOverE();
  // The results when no revive is held or the end is forced, otherwise a held revive.
  void WyjscieZGry();
  void Odradzanie();
  void WlaczRevivePopUp();
  void ResetGame();

  // ---- loops ----
  eng::Sequence SprawdzamMojaPoole();
  // The zombie check every 8 s; the run start starts it on the flow manager.
  eng::Sequence SprawdzaCzySpZombi();
  // Lists a pooled object for the off-screen clean-up (once, however often it asks).
  void ZapiszObiektPooli(eng::Transform& t);

  // ---- bosses ----
  void BossPokonany(BossCar* boss);
  void PrzechowajBosa(eng::GameObject* BossDoPrzech);
  eng::Sequence PrzechowalniaBossa(eng::Ref<eng::GameObject> boss);
  void PrzeniesObiekt(eng::GameObject* obiektGO, eng::Vec3 NewPoz);

  // The main camera's screen point of `Poz` as shares of the screen: (x / width, y / height, 0).
  eng::Vec3 PozNeEkranie(eng::Vec3 Poz) const;
  void EfektNapis(int KtoryNapis);

  // The dragon of the run, or null when there is none (or it is switched off).
  static eng::Transform* Gracz();

  // ---- effect and positional-sound service ----
  // Only what the hub and the opponents ask for so far, with the least behaviour; the
  // particles, pooled effects and captions fill these in.
  eng::AssetRef<AudioEvent> AudioBrick{"Data/Sounds/AudioBrick"};
  eng::AssetRef<AudioEvent> AudioZombieAtak{"Data/Sounds/AudioZombieAtak"};
  eng::AssetRef<AudioEvent> AudioFryy{"Data/Sounds/AudioFryy"};
  eng::AssetRef<AudioEvent> AudioMetalImpakt{"Data/Sounds/AudioMetalImpakt"};
  eng::Vec3 PozCombo;     // hand-off: the caption's world position
  float SizeBomb = 0;     // hand-off: the blast's final scale
  float TimeBomb = 0;     // hand-off: the blast's growth time
  float MocBonbDrag = 0;  // the power of the dragon's bomb
  void BombaSpam(eng::Vec3 Pozz, float Wielkosc, float Time);
  void ExplodSpam(eng::Vec3 Poz, eng::Transform* Obiekt);
  void ExplodSpamSmall(eng::Vec3 Poz, eng::Transform* Obiekt);
  void BubleSpam(eng::Vec3 Poz, int Ilosc);
  void SkrawkiSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor);
  // A kill: one brain for the run (the caption itself comes with the captions).
  void SpamComboGui(eng::Vec3 Poz);
  // 5 / distance to the dragon (to the follow camera when there is none).
  float OdlVel(eng::Vec3 Poz) const;
  float OdlOdPlayera(eng::Vec3 Poz) const;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  static void Methods(eng::MethodTable& t);

 private:
  void LookAhead(eng::Transform& gracz);
  void KrokPetli();
  void CzyscPoole();
  bool ZrobRevivePopUp();
  eng::Vec3 PunktOdrodzenia();
  eng::Vec3 PozaEkranemPrawoGora() const;
  static bool StanGra();
  int ZywychBosow() const;
};
