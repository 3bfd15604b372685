/*
 * Steers a pooled pickup by smoothed velocity. A slow sequence picks the target speeds and the
 * vertical direction, Update eases the current speeds towards them, and FixedUpdate hands the
 * result to the rigidbody. OnEnable resets the state and restarts both sequences, since the same
 * object can be spawned again.
 */
#include "player/PowerUpFly.h"

#include <cmath>

#include "core/LevelLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(PowerUpFly);

void PowerUpFly::Fields(eng::FieldVisitor& v) {
  v("Part", Part);
  v("SpeedY", SpeedY);
  v("GroundLayer", GroundLayer);
  v("MyKol", MyKol);
}

void PowerUpFly::OnEnable() {
  if (MyKol) MyKol->SetEnabled(false);
  Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  trans = &transform();
  Vel1 = Vel2 = 0;
  GoraDol = 1;
  Stop = false;
  gameObject().SetTag("PickFly");
  StartSequence(SterujE());
  StartSequence(UzbrojE());
  if (Part) Part->Play();
}

// OnEnable switches the collider off, so nothing can touch the pickup through it during its first
// second.
eng::Sequence PowerUpFly::UzbrojE() {
  co_await eng::WaitForSeconds(1);
  if (MyKol) MyKol->SetEnabled(true);
}

void PowerUpFly::Sonda() {
  const eng::Vec3 p = transform().position();
  PodZiemia = eng::Physics2D::OverlapPoint({p.x, p.y}, GroundLayer) != nullptr;
  if (PodZiemia) {
    if (std::fabs(p.y - PozZiemiY) > 1) GoraDol = 1;
    return;
  }
  eng::RaycastHit2D hit = eng::Physics2D::Raycast({p.x, p.y}, {0, -1}, 5000, GroundLayer);
  if (!hit.collider) return;
  OdlOdZiemi = hit.distance;
  PozZiemiY = hit.point.y;
  if (OdlOdZiemi > 1) GoraDol = -1;
}

eng::Sequence PowerUpFly::SterujE() {
  SpeedX = 30;
  SmothX = 60;
  SmothY = 10;
  co_await eng::WaitForSeconds(0.01);
  for (;;) {
    if (Dragon::instance) SpeedX = Dragon::instance->VelX / 2;
    Sonda();
    co_await eng::WaitForSeconds(0.6);
    eng::Transform* l = LevelLinks::KrawedzObrazuL();
    if (l && transform().position().x < l->position().x) {
      Usun();
      co_return;
    }
  }
}

void PowerUpFly::Update() {
  if (Stop) return;
  const float dt = eng::Time::deltaTime();
  // Vel2 and Vel1 carry SmoothDamp's state between frames, so each axis needs its own.
  SmothY = eng::mathf::SmoothDamp(SmothY, SpeedY * static_cast<float>(GoraDol), Vel2, 0.7f, dt);
  SmothX = eng::mathf::SmoothDamp(SmothX, SpeedX, Vel1, 0.5f, dt);
}

void PowerUpFly::FixedUpdate() {
  if (Stop || !Rig) return;
  Rig->SetVelocity({SmothX, SmothY});
}

void PowerUpFly::Usun() {
  eng::SpawnPool* p = eng::Pools().Get("P");
  if (p && p->IsSpawned(&gameObject())) {
    p->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}
