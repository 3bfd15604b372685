#pragma once
// The engine of a small dragon: the dragon's dive, dig and jump in a reduced form. It
// differs from the dragon's own step in a few rows: the speed and the turn are taken
// before the limits, the limits always apply and never the world's pace, the surface is
// felt by a short ray down, the dig rises with at least 50, the jump is 20 plus a
// twentieth of the dig, building marks lie 0.3 apart, and there are no sounds, timers
// or rider. It starts off at (30, 30).
#include <array>

#include "core/Layers.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class AudioSource;
class CircleCollider2D;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace eng

class DragEngin : public eng::Component {
 public:
  int Kierunek = 1;
  float Speed = 0, MaxSpeedY = 0, MaxSpeedX = 0, MinSpeedX = 0;
  float Force_PodZiemia_Nurkuj_False = 50;
  float Force_PodZiemia_Nurkuj_True = -20;
  float Force_WGorze_Nurkuj_False = -20;
  float Force_WGorze_Nurkuj_True = -40;
  float MinSpeedXPodZiem = 10;
  float ExtraSpeedUnderGr = 10;
  float Skocznosc = 0.99f;
  eng::Ref<eng::Rigidbody2D> Rig;
  bool ZRigidBody = false, NurkujT = false, ZZiemiaKol = false, UnderGroundT = false;
  bool ZZiemiaKrawedz = false, NaKrawedzi = false, JestemWLocie = false, BylPodZiemia = false;
  eng::LayerMask ZiemiaLayer =
      Layers::Bricks | Layers::BricksPlain | Layers::Ground | Layers::Buildings | Layers::Ground2;
  eng::LayerMask RigidLayer = Layers::LooseBodies;
  eng::Ref<eng::CircleCollider2D> myKol, myKol2;
  std::array<eng::Collider2D*, 1> KoliTemp{}, KoliTemp3{};
  eng::Ref<eng::ParticleSystem> PartikleGround;
  eng::Ref<eng::AudioSource> Audio;
  float TimeG = 0;
  float VelX = 0, Vel = 0;
  eng::Vec3 LastPlamaPoz;

  static constexpr float kOdstepSladow = 0.3f;  // building marks apart
  static constexpr eng::Vec2 kStart{30, 30};

  bool Nurkuj() const { return NurkujT; }
  void SetNurkuj(bool v);
  bool UnderGround() const { return UnderGroundT; }
  void SetUnderGround(bool v);
  // The jump's impulse after a dig of `timeG`; 0 for digs too short to give one.
  static float SilaWyskoku(float timeG) { return timeG > 10 ? 20 + timeG / 20 : 0; }
  // The upward force of a rising dig.
  float SilaWznoszenia(float timeG, float vx) const {
    return Force_PodZiemia_Nurkuj_False + std::max(timeG, 50.0f) + 3 * vx;
  }

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // One physics step, row by row.
  void Cykl();

 private:
  void PredkoscIObrot();
  void Limity();
  void Sonda();
  void Powierzchnia();
  void LuzneCiala();
  void Bieg();
  void Lot();
  void Kopanie();
  void Wyskok();
};
