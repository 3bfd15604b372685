#pragma once
// The run hub every run-time object consults. It keeps here the time factor with slow
// motion and pause, the frame-rate estimate, the speed allowance by distance, the
// camera's look-ahead and the run's reset; every other concern is a service of its own
// that the hub owns and forwards to, and whose state is the hub's public fields:
//   HubLoops        the 3-second loop (run time, spawn checks, removal of passed
//                   segments, the off-screen clean-up) and the 8-second zombie loop;
//   GameOverRevive  the end of a life (revive pop-up, held revive or results), the revive;
//   BossRegistry    the fighting and waiting bosses and the mega boss held back;
//   EffectService   particles, pooled effects, captions and coin fly-ins (core/);
//   PositionalSound the enemy sounds and the volume by distance (core/).
// Leaves reach the two core services directly and the rest through core/HubLinks.h.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "core/EffectService.h"
#include "core/Layers.h"
#include "core/PositionalSound.h"
#include "core/WeaponClass.h"
#include "director/BossRegistry.h"
#include "director/GameOverRevive.h"
#include "director/HubLoops.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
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
class ParticleSystem;
class SpawnPool;
class UIAnchor;
class UISprite;
}  // namespace eng

class BossCar;
class Plan_Spam;

class Master : public eng::Component, public EffectServiceFields, public PositionalSoundFields {
 public:
  inline static eng::Ref<Master> instance;

  Master();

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
  eng::LayerMask LayerGround = Layers::Ground | Layers::Ground2;  // what the look-ahead ray hits
  eng::Ref<eng::FollowCamera2D> ProKam;
  // The follow camera's shake, played by preset name; the follow camera itself when unset.
  eng::Ref<eng::FollowCamera2D> ProKamShake;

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
  eng::LayerMask LayerGdzieSieNieOdra =
      Layers::Bricks | Layers::BricksPlain | Layers::Buildings | Layers::Poison;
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
  eng::LayerMask LayerPoison = Layers::Poison;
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

  // Breakable props: the safe a window may drop (its wall-scrap decal SVG_skrawek is
  // among the effect templates).
  eng::TemplateRef SejfBOnus{"P/SejfBOnus"};
  // The far background layers' streamers, reset between runs by the game flow.
  std::vector<eng::Ref<Plan_Spam>> PLANY;

  // ---- time ----
  float _time() const { return _timeT; }
  // Engine time scale, the physics step (never below 2 ms) and the pitch of the three
  // slowed sound banks all follow the factor.
  void Set_time(float v);
  // Slow motion toward `TimeToSlow` over `_Time` seconds of game time; while paused,
  // toward 0.0001; while the finger dragon is out (and not paused), back to 1. A later
  // call always replaces an earlier one.
  // The tween runs on scaled game time, the very time it changes, so it chases itself:
  // a slow-down draws itself out as the factor falls and a return to 1 starts slowly.
  // In real time a linear move from a to b over T lasts T ln(a / b) / (a - b): 0.1 over
  // 0.08 s about 0.2 s, a pause over 0.2 s about 1.8 s. The game's slow motions were
  // tuned with that feel.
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
  // Whether the run is being played (the game flow's state `Gra`).
  static bool StanGra();

  // ---- effect and positional-sound service ----
  // Hits, kills, breakages and pickups ask for what is seen and heard of them; the hub
  // carries the fields (EffectServiceFields, PositionalSoundFields) and forwards to its
  // two services, which anything may call without the hub.

  // Debris. Positions are world points; most effects put the burst at z -1, in front.
  void IskrySpam(eng::Vec3 Poz, int Ilosc);
  void IskryDirSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc);
  void KamienieSpam(eng::Vec3 Poz, eng::Vec3 otherPoz, int Ilosc, eng::Color Kolor);
  void KamienieCeglaSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor);
  void SkrawkiSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor);
  void WoodSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc, eng::Color Kolor);
  void LiscieSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc, eng::Color Kolor);
  void DymSpam(eng::Vec3 Poz, int Ilosc, float wielkosc, eng::Color Kolor);
  void BubleSpam(eng::Vec3 Poz, int Ilosc);
  void RadioActivSpamPlusk(eng::Vec3 Poz);
  void FireEnemySpam(eng::Vec3 Poz, eng::Vec3 Angular);
  void BombPartSpam(eng::Vec3 Poz, float skala, float Time);

  // Pooled effects in the world. `Obiekt` of the explosions is not used.
  void ExplodSpam(eng::Vec3 Poz, eng::Transform* Obiekt = nullptr);
  void ExplodSpamSmall(eng::Vec3 Poz, eng::Transform* Obiekt = nullptr);
  void ExplSpamSmallFlat(eng::Vec3 Poz);
  void SpamCartoonSmoke(eng::Vec3 Poz);
  void SpamPekniecie(eng::Vec3 Poz, float Wielkosc);
  void SplashPlamaSpam(eng::Vec3 Poz, float Size);
  void SpamCzaf(eng::Vec3 Poz, float Size);
  // Smoke that sticks to `Obiekt` for `JakDlugo` seconds.
  void SpamFireSmoke(eng::Vec3 Poz, eng::Transform* Obiekt, float JakDlugo);
  void SpamSkrzyniaRig(eng::Vec3 Poz);
  void SpamKasownik(eng::Vec3 Poz, int Layerr = 0);
  // A blast growing to `Wielkosc` over `Time` seconds.
  void BombaSpam(eng::Vec3 Pozz, float Wielkosc, float Time);
  void SpamBombDragon(eng::Vec3 Poz, float Moc);
  void WylBombeD();

  // The interface layer.
  void CoinColekterd(eng::Vec3 Poz);
  void CoinBlueAnim(eng::Vec3 Poz);
  // A kill: the brain caption and one brain for the run.
  void SpamComboGui(eng::Vec3 Poz);
  void SpamCombJump(eng::Vec3 Poz);
  void SpamComboPickUpefekt(eng::Transform* Obiekt, eng::Vec3 Poz, const std::string& R_efekt);
  void SpamComboGuiHitF(eng::Transform* Obiekt, float Ammount, eng::Vec3 Poz);
  void AddScore(int Scoreee, eng::Vec3 Poz);
  void PokazWykrzyknik(eng::Transform* trans);
  // A world point seen by the game camera, as a position of the interface object `hud`
  // (z 0): where a caption or fly-in stands over that point.
  eng::Vec3 PozNaGui(eng::Vec3 Poz, const eng::Transform& hud) const;

  // Sounds. The pickers never give the clip they gave last time; null for an empty list.
  eng::AudioClipPtr AtakEnemySound();
  eng::AudioClipPtr DethEnemySound();
  // Volume by distance: 5 / distance to the dragon (to the follow camera without one),
  // full volume (1) at 5 units and closer, never above it.
  float OdlVel(eng::Vec3 Poz) const;
  float OdlOdPlayera(eng::Vec3 Poz) const;
  void AudioZombieAtakPlay(eng::Vec3 Poz);
  void AudioFryyPlay(eng::Vec3 Poz);
  void AudioMetalImpPlay(eng::Vec3 Poz);

  eng::Sequence SmokeE(float jakDlugo);
  void SetParentBack(eng::Transform* Obiekt);
  eng::Sequence SetParentBackE(eng::Ref<eng::Transform> Obiekt);

  // Binds the scene's effect objects by name (children of the root "Efekty"), leaving
  // whatever the scene set itself; the creation step calls it.
  void PodepnijEfekty();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  static void Methods(eng::MethodTable& t);

 private:
  void LookAhead(eng::Transform& gracz);
  PositionalSound::Hub HubDzwiekow();
  EffectService::Hub HubEfektow();
  // The services the hub forwards to; they read the fields above.
  PositionalSound dzwieki_;
  EffectService efekty_;
  HubLoops petle_;
  GameOverRevive zycie_;
  BossRegistry bossy_;
};
