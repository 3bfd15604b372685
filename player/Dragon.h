#pragma once
// The dragon's movement, the heart of the game's feel. One finger steers it: while a
// finger is held the dragon dives, when it is lifted the dragon rises. Each physics step
// it runs along the surface, dives into the ground, digs while its dig timer grows,
// rises once the finger is up and bursts out of the ground in a jump that grows with
// the time spent digging, flies and falls back. The same step keeps the speed within
// its limits, turns the body along its flight, digs through buildings, pushes loose
// bodies aside and drives the ground sounds and the smoke trail. The metal dragon
// gets a forward boost after each dig.
//
// Sits on every dragon template beside the dragon's body (Player). One dragon at a
// time, in Dragon::instance.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Layers.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Animator;
class AudioSource;
class CircleCollider2D;
class Collision2D;
class Collider2D;
class GameObject;
class ParticleSystem;
class Renderer;
class Rigidbody2D;
class TrailRenderer;
struct Gesture;
}  // namespace eng
class KsiezAnim;
class LawaBoost;

class Dragon : public eng::Component {
 public:
  enum class RodzajeSmoka : int { Red = 0, Metalowy = 1, Czarny = 2 };

  inline static eng::Ref<Dragon> instance;

  eng::Ref<eng::Animator> AnimGlowa;  // may be absent
  std::string AnimGlowaName;
  RodzajeSmoka KtorySmok = RodzajeSmoka::Red;
  std::vector<eng::Ref<eng::ParticleSystem>> PartDopalacze;
  std::vector<eng::Ref<eng::GameObject>> EfektDopalacze;
  std::string BoostSound;  // sound names, loaded when the dragon is made
  eng::Ref<eng::TrailRenderer> TrailPodstawowyZiemi, TrailBoostZiemi;
  eng::Ref<eng::Renderer> MaskaKolka;
  eng::Ref<eng::TrailRenderer> SmokeTraill, BoostTraill;  // their emitting flag is the switch
  eng::Ref<eng::GameObject> Maska, LawaBoostSprajty;
  eng::Ref<eng::AudioSource> AudioTrail;
  eng::Ref<eng::CircleCollider2D> myKol;
  eng::Ref<eng::CircleCollider2D> myKol2;
  eng::Ref<eng::Rigidbody2D> Rig;
  float VelX = 0;
  float Vel = 0;
  int Kierunek = 1;

  // Tuning. The first four have no default: every dragon template sets them. Forces
  // are in newtons on the dragon's body (mass 2 on every template, so a force of 2 is
  // 1 unit/s² of acceleration), speeds in units per second, times in seconds. Factors
  // act once per physics step (see LimityPredkosci).
  float Speed = 0;      // N, the push along Kierunek: full on the surface, half underground
  float MaxSpeedY = 0;  // units/s: below it vertical speed is damped
  float MaxSpeedX = 0;  // units/s: horizontal limit; underground pushes stop 5 above it
  float MinSpeedX = 0;  // units/s: the least forward speed
  float Force_PodZiemia_Nurkuj_False = 50;  // N up underground, finger up
  float Force_PodZiemia_Nurkuj_True = -20;  // N per unit/s: diving underground, -this × |3 vx| up
  float Force_WGorze_Nurkuj_False = -20;    // N up in the air while rising, finger up
  float Force_WGorze_Nurkuj_True = -40;     // N up in the air, diving
  float JumpFromGroundForce = 10;           // N·s, the base of the jump's impulse
  float ForcePoKrawedzi = 100;              // N forward while running on the surface
  float SpowalniaczWlocie = 1;              // factor per step on vx while rising in the air
  float MinSpeedXPodZiem = 10;              // units/s underground; also its push in N
  float ExtraSpeedUnderGr = 10;             // N forward underground, finger up
  float Skocznosc = 0.99f;                  // factor per step on vy while rising faster than 2

  bool ZZiemiaKrawedz = false;  // the body touches a ground layer
  bool UnderGroundT = false;
  // What the dragon digs through, and the loose bodies it pushes aside.
  eng::LayerMask ZiemiaLayer =
      Layers::Bricks | Layers::BricksPlain | Layers::Ground | Layers::Buildings | Layers::Ground2;
  eng::LayerMask RigidLayer = Layers::LooseBodies;
  bool ZRigidBody = false;  // a loose body overlaps the dragon this step
  float TimeG = 0;          // the dig timer: 40 a second underground
  std::array<eng::Collider2D*, 1> KoliTemp{};
  std::array<eng::Collider2D*, 1> KoliTemp3{};
  eng::Ref<eng::AudioSource> Audio;
  std::string SnowSound, CeglySound, GroundLoopAudio;
  std::string LoopAudio;  // the surface loop now; contacts switch it
  std::vector<std::string> WyskokiAudio;
  eng::Ref<eng::ParticleSystem> PartikleGround;
  eng::Ref<KsiezAnim> KsiezAnimSkr;
  bool BylPodZiemia = false;  // underground since the top of the last jump
  int RodzajeBoost = 0;       // 0: the finger boost may run
  bool MetalSmokBosst = false;
  bool TouchDown = false;  // a held-finger report since the last frame
  bool InBoostFinger = false;
  bool NurkujT = false;
  bool JestemWLocie = false;  // airborne
  bool NaKrawedziT = false;
  bool ZZiemiaKol = false;  // the dragon's centre is inside ground this step
  eng::Vec3 LastPlamaPoz;
  float TimeNurkPodzT = 0.7f;  // diving underground, the factor per step on fast sinking

  // Diving: the main collider off and the second one out of everything's way.
  bool Nurkuj() const { return NurkujT; }
  void SetNurkuj(bool v);
  bool UnderGround() const { return UnderGroundT; }
  void SetUnderGround(bool v);
  bool NaKrawedzi() const { return NaKrawedziT; }
  void SetNaKrawedzi(bool v);

  void On_TouchStart(const eng::Gesture& g);
  void On_TouchDown(const eng::Gesture& g);
  void On_TouchUp(const eng::Gesture& g);
  // Not subscribed by the dragon itself: scene configuration routes swipes here.
  void On_SwipeEnd(const eng::Gesture& g);

  // Pieces of the physics step and the boosts (LimityPredkosci is also called by name).
  void LimityPredkosci();
  void wBudynku();
  void SpamowanieWBudynku();
  eng::Sequence MetalBoostE();
  eng::Sequence InBoostFingerE_0(eng::Vec2 Wektor);
  eng::Sequence StartE();

  // The digging sound's pitch at speed |v| while off the surface.
  static float WysokoscDzwieku(float v);
  // The size of the impulse of a jump out of the ground after a dig of `timeG`; 0 for
  // digs too short to give one.
  float SilaWyskoku(float timeG) const;

  // The collision rules the dive relies on: the second collider, on either of its
  // layers, never stands on ground; the dive only works if the main collider is all
  // that holds the dragon up.
  static void UstawWarstwy(uint32_t ziemia);

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;

 private:
  // Where the ground probe and the loose-body probe look this step.
  struct Probe {
    eng::Vec2 at;
    float radius;
  };

  // The physics step, in the order the feel depends on: each step reads the velocity
  // the one before it left.
  void DiveCycle();
  void LimitSpeedAndTurn();
  Probe ProbeGround();
  void EnterOrLeaveGround();
  void FeelSurface();
  void PushLooseBodies(const Probe& probe);
  void RunOnSurface();
  void Fly();
  void Dig();
  void BurstOut();
  // The tunnel (the dark disc and the trail) is drawn over the ground's fill, so it
  // shows only where it lies inside the ground: the disc once all of it is under the
  // surface, the trail while all of its width is.
  void PokazTunel();
  bool WZiemi(eng::Vec2 p) const;
  void PlayWyskok();
  void ZmienPetle(const std::string& clip);
  void SetWarstwaKol2(int layer);
  int WarstwaKol2() const;
  bool Kol1Wlaczony() const;

  eng::AudioClipPtr boostClip_;
  bool subscribed_ = false;
};
