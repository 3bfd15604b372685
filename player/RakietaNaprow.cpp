/*
 * Flies a rocket by turning it towards a wanted angle and pushing it along its own right axis.
 * PetlaE scripts the first turn with Stop set, then starts the search sequence. From then on
 * Update and Szukanie work through two shared fields: Update raises Szukaj while there is no
 * Target, and Szukanie lowers it when it finds colliders and may set Target.
 */
#include "player/RakietaNaprow.h"

#include <limits>

#include "core/AudioLinks.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/render/ParticleSystem.h"
#include "player/Player.h"

REGISTER_COMPONENT(RakietaNaprow);

void RakietaNaprow::Fields(eng::FieldVisitor& v) {
  v("Speed", Speed);
  v("speedAngle", speedAngle);
  v("Primien", Primien);
  v("period", period);
  v("Wrogowie", Wrogowie);
  v("PartSmoke", PartSmoke);
  v("PartFire", PartFire);
  v("PrzeyspAudio", PrzeyspAudio);
  v("Rig", Rig);
}

void RakietaNaprow::Awake() {
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
}

void RakietaNaprow::OnEnable() {
  SpeedTemp = Speed;
  Target = nullptr;
  if (eng::FollowCamera2D* cam = HubLinks::ProKam()) {
    cam->AddCameraTarget(&transform(), 0.1f, 0.4f, 1);
  }
  StartSequence(PetlaE());
}

// Undoes the camera target added in OnEnable, so the camera does not go on following a disabled
// rocket.
void RakietaNaprow::OnDisable() {
  if (eng::FollowCamera2D* cam = HubLinks::ProKam()) cam->RemoveCameraTarget(&transform(), 1);
}

// One full turn right after launch, before the rocket looks for anything.
eng::Sequence RakietaNaprow::PetlaE() {
  Stop = true;
  if (PartSmoke) PartSmoke->Play();
  if (PartFire) PartFire->Stop();
  Angle = AngleSmoth = 0;
  speedAngleTemp = speedAngle;
  // Double speed lasts for the first 0.6 s of the 1.3 s loop.
  SpeedTemp = 2 * Speed;
  co_await eng::WaitForSeconds(0.2);
  // The turn is fed in quarter steps because angle smoothing takes the shorter way round: a single
  // jump from 0 to 360 would be no turn at all.
  Angle = 90;
  co_await eng::WaitForSeconds(0.4);
  Angle = 180;
  SpeedTemp = Speed;
  co_await eng::WaitForSeconds(0.3);
  Angle = 270;
  co_await eng::WaitForSeconds(0.3);
  Angle = 360;
  co_await eng::WaitForSeconds(0.1);
  Stop = false;
  StartSequence(SzukajE());
}

eng::Sequence RakietaNaprow::SzukajE() {
  for (;;) {
    Szukanie();
    co_await eng::WaitForSeconds(0.5);
  }
}

// Both bounds are strict, and on equal distances the first collider found wins. With the player at
// x = -2, the edge at 10 and the rocket at 0, colliders at x = -3 and 12 are dropped and one at 4
// is chosen.
eng::Collider2D* RakietaNaprow::WybierzCel(std::span<eng::Collider2D* const> znalezione,
                                           eng::Vec3 z, float graczX, float prawaKrawedz) {
  eng::Collider2D* best = nullptr;
  float bestD = std::numeric_limits<float>::infinity();
  for (eng::Collider2D* k : znalezione) {
    if (!k) continue;
    const eng::Vec3 p = k->transform().position();
    if (p.x <= graczX || p.x >= prawaKrawedz) continue;
    const float d = eng::Vec3::Distance(p, z);
    if (d < bestD) {
      bestD = d;
      best = k;
    }
  }
  return best;
}

void RakietaNaprow::Szukanie() {
  if (!Szukaj) return;
  const eng::Vec3 p = transform().position();
  // Kol has room for 20 colliders, so a search weighs at most that many. With none found, Szukaj
  // stays set and the next half-second pass tries again.
  PotenTargets = eng::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, Primien, Kol, Wrogowie);
  if (PotenTargets == 0) return;
  Szukaj = false;
  const Player* gracz = Player::instance;
  const eng::Transform* prawa = LevelLinks::KrawedzObrazuR();
  // An infinite bound lets every position through on that side when the player or the screen edge
  // is absent.
  const float graczX =
      gracz ? gracz->transform().position().x : -std::numeric_limits<float>::infinity();
  const float prawaX = prawa ? prawa->position().x : std::numeric_limits<float>::infinity();
  eng::Collider2D* cel =
      WybierzCel(std::span<eng::Collider2D* const>(Kol.data(), static_cast<size_t>(PotenTargets)),
                 p, graczX, prawaX);
  Target = cel ? &cel->transform() : nullptr;
  if (PartSmoke) PartSmoke->Stop();
  if (PartFire) PartFire->Play();
  AudioLinks::Audio4FromString(PrzeyspAudio, eng::Random::Range(0.89f, 1.22f), 1);
}

void RakietaNaprow::Porzuc() {
  Target = nullptr;
  if (PartSmoke) PartSmoke->Play();
  if (PartFire) PartFire->Stop();
}

void RakietaNaprow::Update() {
  const float dt = eng::Time::deltaTime();
  TimeT += dt;
  if (TimeT > nextActionTime) {
    nextActionTime += period;
    // The wobble is a whole number of degrees added to the wanted angle, and becomes zero at the
    // next period once there is a target.
    RandKont = Target ? 0 : eng::Random::Range(-20, 20);
  }
  if (!Stop) {
    if (!Target) {
      Angle = 0;
      Szukaj = true;
    } else {
      SpeedTemp = 2 * Speed;
      // A shorter smoothing time turns the rocket more sharply during a chase: 0.5 becomes about
      // 0.17.
      speedAngleTemp = speedAngle / 3;
      // A target can be switched off without being destroyed, so a set ref alone does not mean it
      // is still in play.
      if (Target->gameObject().activeInHierarchy()) {
        const eng::Vec3 z =
            Rig ? eng::Vec3{Rig->position().x, Rig->position().y, 0} : transform().position();
        const eng::Vec3 d = Target->position() - z;
        // An offset of (3, 3) gives 45 degrees.
        Angle = eng::mathf::Atan2Deg(d.y, d.x);
        const Player* gracz = Player::instance;
        // A target more than 5 units behind the player is given up.
        if (gracz && Target->position().x < gracz->transform().position().x - 5) Porzuc();
      } else {
        Porzuc();
      }
    }
  }
  AngleSmoth = eng::mathf::SmoothDampAngle(AngleSmoth, Angle + static_cast<float>(RandKont), Vel,
                                           speedAngleTemp, dt);
  if (Rig) {
    // Velocity follows the rocket's present facing, not the wanted angle, so its path bends in a
    // curve.
    const eng::Vec3 w = transform().right();
    Rig->SetVelocity(eng::Vec2{w.x, w.y} * SpeedTemp);
    Rig->MoveRotation(AngleSmoth);
  }
}
