/*
 * Flies the dragon along a course of its own and turns taps into strikes. Lot advances PozX and
 * the wanted height PoxY in the physics step, Update smooths PoxY into SmothY each frame, and the
 * next Lot moves the body there. Taps arrive through the input event, become a world point and end
 * in Uderz, which uses up the limited strikes.
 */
#include "player/Dragon_Finger.h"

#include "core/AudioLinks.h"
#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunCounters.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Gesture.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "player/Player.h"

REGISTER_COMPONENT(Dragon_Finger);

void Dragon_Finger::Fields(eng::FieldVisitor& v) {
  v("LayerCOmozBZiemia", LayerCOmozBZiemia);
  v("OgonKoniec", OgonKoniec);
  v("Rig", Rig);
  v("Piorun_", Piorun_);
}

void Dragon_Finger::Awake() {
  trans = &transform();
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
}

void Dragon_Finger::OnEnable() {
  // Each enable refills the strikes, even when the handler is already attached.
  LiczbaStrzalow = kStrzaly;
  if (subscribed_) return;
  subscribed_ = true;
  eng::Input::OnTouchStart().Add(this, &Dragon_Finger::On_TouchStart);
}

void Dragon_Finger::OnDisable() {
  if (subscribed_ && eng::Engine::Exists()) {
    eng::Input::OnTouchStart().Remove(this, &Dragon_Finger::On_TouchStart);
  }
  subscribed_ = false;
}

void Dragon_Finger::Start() {
  PozX = transform().position().x;
  // The wanted and the smoothed height start equal, so the flight begins without a jump.
  PoxY = SmothY = transform().position().y;
  StartSequence(PodpowiedzE());
}

// The hint, once per profile: saved at once, so a crash does not show it again.
eng::Sequence Dragon_Finger::PodpowiedzE() {
  co_await eng::WaitForSeconds(1);
  PlayerData* dane = ProfileLinks::InstDataKlas();
  if (!dane || dane->Tutorial3) co_return;
  // Set before the save, so that the saved profile already holds it.
  dane->Tutorial3 = true;
  ProfileLinks::SaveZmienne();
  AudioLinks::SnapShotPausa(0.05f);
  HubLinks::UstawPauza(true);
  HubLinks::SlowMooo(0.0001f, 0.001f);
  eng::Log::Debug("Dragon_Finger: the first finger dragon of this profile, the hint opens");
  FlowLinks::OtworzOkno("Menu/WinTutFinger");
}

void Dragon_Finger::FixedUpdate() { Lot(eng::Time::fixedDeltaTime()); }

void Dragon_Finger::Lot(float dt) {
  PozX += 10 * dt;
  const eng::Vec2 z =
      Rig ? Rig->position() : eng::Vec2{transform().position().x, transform().position().y};
  // The ray starts 5 ahead of the body, so the dragon reacts to a slope before it is over it.
  const int n =
      eng::Physics2D::RaycastNonAlloc({z.x + 5, z.y}, {0, -1}, RayWynik, 2000, LayerCOmozBZiemia);
  if (n > 0) {
    // There is no level flight: the wanted height sinks at 10 per second from a distance of 20.5
    // and climbs at the same rate from 20 or less. The smoothing in Update softens the constant
    // switching.
    PoxY += (RayWynik[0].distance > kWysokosc ? -10 : 10) * dt;
  } else {
    // With no ground within 2000 below, it rises at half that rate.
    PoxY += 5 * dt;
  }
  float kat = transform().eulerAngles().z;
  if (OgonKoniec) {
    const eng::Vec3 d = OgonKoniec->position() - transform().position();
    // The angle points from the tail end to the body. A tail end at (-4, -4) gives -135 + 180 =
    // 45, nose up.
    kat = eng::mathf::Atan2Deg(d.y, d.x) + 180;
  }
  if (Rig) {
    Rig->MoveRotation(kat);
    Rig->MovePosition({PozX, SmothY});
  } else {
    transform().SetEulerAngles({0, 0, kat});
    transform().SetPosition({PozX, SmothY, transform().position().z});
  }
}

void Dragon_Finger::Update() {
  SmothY = eng::mathf::SmoothDamp(SmothY, PoxY, SmothVe, 0.1f, eng::Time::deltaTime());
}

void Dragon_Finger::On_TouchStart(const eng::Gesture& g) {
  eng::Camera* cam = HubLinks::WorldKameraREal();
  if (!cam) cam = eng::Camera::main();
  if (!cam) return;
  eng::Vec3 w = cam->ScreenToWorldPoint({g.position.x, g.position.y, 10});
  w.z = -10;
  Uderz(w);
}

void Dragon_Finger::Uderz(eng::Vec3 swiat) {
  // The ray goes straight down from the tap, so a tap above the ground strikes the surface below
  // it. RayWynik is shared with Lot, so the hit must be read before another cast overwrites it.
  const int n = eng::Physics2D::RaycastNonAlloc({swiat.x, swiat.y}, {0, -1}, RayWynik, 1000,
                                                LayerCOmozBZiemia);
  if (n == 0) return;  // a tap into the sky costs nothing
  const eng::Vec2 p = RayWynik[0].point;
  eng::SpawnPool* pool = eng::Pools().Get("P");
  // Without a pool or a template no bolt appears, but the strike is still counted and used up.
  if (pool && Piorun_) {
    // The bolt has done its work well before two seconds are out.
    if (eng::GameObject* b = pool->Spawn(Piorun_, {p.x, p.y, 0}, eng::Quat::identity())) {
      pool->Despawn(b, 2);
    }
  }
  eng::RunSummary::Add(RunCounters::Strikes, 1);
  --LiczbaStrzalow;
  Player* gracz = Player::instance;
  // The test for exactly zero hands control back once, on the twentieth strike, and not again when
  // the count goes below zero.
  if (LiczbaStrzalow == 0 && gracz && gracz->Finger_) {
    eng::Log::Debug("Dragon_Finger: last strike, the player's dragon comes back");
    gracz->WylaczSmoka();
  }
}
