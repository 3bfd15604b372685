#pragma once
// The run hub every run-time object consults: the time factor with slow motion and
// pause, the frame-rate estimate, the end of a life (revive or results), and the
// cameras, anchors and effect emitters other parts reach through it.
//
// This is the part the game flow needs now: the time factor, pause, the end of a life
// and the back key. The run's loops, the look-ahead, bosses and the effect service
// come with the run itself.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Camera;
class FollowCamera2D;
class Transform;
class GameObject;
class UIAnchor;
}  // namespace eng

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

  // Game over and revive.
  bool GameOverB = false;
  int IleRazyPytamORevive = 1;
  int ReviveLiczba = 0;
  bool WyjscieWymuszone = false;
  eng::Vec3 OstaniaPozycja;

  // Run state read by other parts.
  bool intro = false;
  int MyTime = 0;
  int TimeInGame = 0;

  // Scene references other parts use through the hub.
  eng::Ref<eng::FollowCamera2D> ProKam;
  eng::Ref<eng::Camera> GuiKamera;
  eng::Ref<eng::Camera> WorldKamera;
  eng::Ref<eng::Camera> WorldKameraREal;
  eng::Ref<eng::Transform> KameraCel;
  eng::Ref<eng::Transform> PomocnikPlayera;
  eng::Ref<eng::UIAnchor> AnchorRight;
  eng::Ref<eng::UIAnchor> AnchorLeft;
  eng::Ref<eng::Transform> LogoObiekt;
  eng::Ref<eng::GameObject> PoolP;

  float _time() const { return _timeT; }
  // Engine time scale, the physics step (never below 2 ms) and, later, the pitch of
  // the three slowed sound banks follow the factor.
  void Set_time(float v);

  // Slow motion toward `TimeToSlow` over `_Time` seconds; while paused, toward 0.0001.
  void SlowMooo(float TimeToSlow, float _Time);
  // The end of a life: the results when no revive is held or the end is forced,
  // otherwise a held revive is spent.
  void WyjscieZGry();
  void Odradzanie();
  void GameOver();
  eng::Sequence GameOverE();
  void ResetGame();

  // Effect requests of the hub's effect service.
  void BubleSpam(eng::Vec3 Poz, int Ilosc);
  void SkrawkiSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  static void Methods(eng::MethodTable& t);
};
