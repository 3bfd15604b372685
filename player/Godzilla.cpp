/*
 * Marches a giant at a fixed sideways speed, fires its gun on a clock while a finger is down, and
 * makes it jump. Input handlers only set flags or start jumps, while Update does the marching, the
 * ground test, the shooting and the aiming. Both jumps set JumpB and start LadowanieE, which waits
 * for the ground and calls Ladowanie to clear the flag. The big leap also switches the collider
 * off until the giant starts to fall.
 */
#include "player/Godzilla.h"

#include <cmath>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/RunCounters.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Gesture.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(Godzilla);

namespace {
constexpr eng::Color kZoltyPyl{1, 0.92156863f, 0.015686275f, 1};
// Halves go to the even side, as the aim and the stuck test count whole numbers.
int Zaokraglij(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void Godzilla::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("WeaponSoind", WeaponSoind);
  v("LayersGround", LayersGround);
  v("Pivot", Pivot);
  v("BoneKregoslup", BoneKregoslup);
  v("Anim", Anim);
  v("GunCelBone", GunCelBone);
  v("BoomOZiemie", BoomOZiemie);
  v("MaxAngle", MaxAngle);
  v("MinAngle", MinAngle);
  v("Kierunek", Kierunek);
  v("PartGun", PartGun);
  v("PartMuzze", PartMuzze);
  v("period", period);
  v("MyKol", MyKol);
}

void Godzilla::Methods(eng::MethodTable& t) {
  // Looked up by text, so a renamed method must keep its entry here.
  t.Add("Jump", &Godzilla::Jump);
  t.Add("SuperJump", &Godzilla::SuperJump);
}

void Godzilla::Awake() {
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  if (!Anim) Anim = gameObject().GetComponentInChildren<eng::Animator>();
}

void Godzilla::OnEnable() {
  if (subscribed_) return;
  subscribed_ = true;
  eng::Input::OnTouchStart().Add(this, &Godzilla::On_TouchStart);
  eng::Input::OnTouchDown().Add(this, &Godzilla::On_TouchDown);
  eng::Input::OnTouchUp().Add(this, &Godzilla::On_TouchUp);
  eng::Input::OnSwipe().Add(this, &Godzilla::On_Swipe);
}

void Godzilla::OnDisable() {
  // The recoil animation moves a bone of this figure and must not run on after the disable.
  Tweennn.Kill();
  if (subscribed_ && eng::Engine::Exists()) {
    eng::Input::OnTouchStart().Remove(this, &Godzilla::On_TouchStart);
    eng::Input::OnTouchDown().Remove(this, &Godzilla::On_TouchDown);
    eng::Input::OnTouchUp().Remove(this, &Godzilla::On_TouchUp);
    eng::Input::OnSwipe().Remove(this, &Godzilla::On_Swipe);
  }
  subscribed_ = false;
}

// It comes in with a leap, clear of whatever it was spawned into.
void Godzilla::Start() {
  if (MyKol) MyKol->SetEnabled(true);
  SuperJump();
  StartSequence(PierwszaKlatkaE());
}

eng::Sequence Godzilla::PierwszaKlatkaE() {
  const eng::Vec3 p = transform().position();
  eng::Log::Debug("newDragon2 ", p.x, ", ", p.y);
  co_await eng::NextFrame();
  const eng::Vec3 q = transform().position();
  eng::Log::Debug("newDragon3 ", q.x, ", ", q.y);
}

void Godzilla::Update() {
  const float dt = eng::Time::deltaTime();
  if (Rig) {
    // Read before the march speed overwrites it, so it shows what physics left of the last push. A
    // giant held up by an obstacle has a low x here, which On_TouchStart looks for.
    MyREalVel = Rig->velocity();
    Rig->SetVelocity({kMarsz, MyREalVel.y});
  }
  Grounded = IsGrounded();
  Strzelaj(dt);
  Celuj(dt);
}

bool Godzilla::IsGrounded() const {
  if (!Pivot) return false;
  const eng::Vec3 p = Pivot->position();
  // Ground counts only within 1 below the pivot.
  return static_cast<bool>(eng::Physics2D::Raycast({p.x, p.y}, {0, -1}, 1, LayersGround));
}

void Godzilla::Strzelaj(float dt) {
  TimeT += dt;
  if (TimeT <= nextActionTime) return;
  // The clock runs without a finger too, so a new touch waits for the next tick. The period must
  // be above zero, or the loop below would not end. With a period of 0.5, a due time of 1 and a
  // clock at 2.2, the due time moves to 2.5 and one shot is fired.
  nextActionTime += period;
  // A long frame owes several periods; the clock catches up without a burst of shots.
  while (nextActionTime < TimeT) nextActionTime += period;
  if (!Dotyk) return;
  ++Strzaly;
  if (GunCelBone) {
    // Ends the last recoil and puts the bone back at its start, so that quick shots do not add up
    // to a drift.
    Tweennn.Kill();
    GunCelBone->SetLocalPosition({0.78f, -0.84f, 0});
    Tweennn =
        eng::Tween::MoveLocal(*GunCelBone, {0.47f, -0.33f, 0}, 0.1f).SetEase(eng::Ease::Punch);
  }
  if (PartGun) PartGun->Emit(1);
  if (PartMuzze) PartMuzze->Emit(1);
  AudioLinks::Audio1FromString(WeaponSoind, eng::Random::Range(0.89f, 1.22f), 1);
}

void Godzilla::Celuj(float dt) {
  if (!BoneKregoslup) return;
  const float kat = BoneKregoslup->localEulerAngles().z;
  float cel = kat;
  // A finger down pulls the spine to MinAngle at 40 degrees per second. Once it is lifted, the
  // spine swings to MaxAngle, then back to 0 at 30 per second, and so on between the two.
  if (Dotyk) {
    Kierunek = 1;
    if (kat != MinAngle) cel = eng::mathf::MoveTowardsAngle(kat, MinAngle, 40 * dt);
  } else if (Kierunek == 1) {
    // Whole degrees are compared, so 29.6 has reached a MaxAngle of 30. The spine's angle is
    // wrapped first, so MaxAngle has to be given between 0 and 360 too.
    if (Zaokraglij(eng::mathf::Repeat(kat, 360)) != Zaokraglij(MaxAngle)) {
      cel = eng::mathf::MoveTowardsAngle(kat, MaxAngle, 40 * dt);
    } else {
      Kierunek = -1;
    }
  } else {
    // The remainder catches an angle just short of a full turn: 359.7 rounds to 360 and counts as
    // 0.
    if (Zaokraglij(eng::mathf::Repeat(kat, 360)) % 360 != 0) {
      cel = eng::mathf::MoveTowardsAngle(kat, 0, 30 * dt);
    } else {
      Kierunek = 1;
    }
  }
  AngleNew = cel;
  BoneKregoslup->SetLocalEulerAngles({0, 0, cel});
}

void Godzilla::On_TouchStart(const eng::Gesture&) {
  // A touch frees a giant that is stuck: a speed of 3.4 rounds to 3 and leaps, 3.5 rounds to 4 and
  // does not. SuperJumpB blocks a second leap until the first one starts to fall.
  if (Zaokraglij(MyREalVel.x) < 4 && !SuperJumpB) SuperJump();
}

void Godzilla::On_TouchDown(const eng::Gesture&) { Dotyk = true; }

void Godzilla::On_TouchUp(const eng::Gesture&) {
  Dotyk = false;
  Swipe = false;
}

void Godzilla::On_Swipe(const eng::Gesture& g) {
  if (g.swipe != eng::SwipeDirection::Up || Swipe) return;
  if (Grounded) Jump();
  // Set even when the giant was in the air, so one touch gives at most one jump and the finger
  // must lift before the next.
  Swipe = true;
}

void Godzilla::Zaslon(bool on) {
  if (Anim) Anim->SetBool("Jump", on);
}

void Godzilla::SuperJump() {
  eng::Log::Debug("Super Skok");
  SuperJumpB = true;
  // Without its collider the giant can rise through whatever holds it.
  if (MyKol) MyKol->SetEnabled(false);
  JumpB = true;
  StartSequence(LadowanieE());
  Zaslon(true);
  if (Rig) Rig->AddForce(kSuperSkok, eng::ForceMode2D::Impulse);
}

void Godzilla::Jump() {
  // One jump at a time: JumpB stays set until the landing.
  if (JumpB) return;
  JumpB = true;
  StartSequence(LadowanieE());
  Zaslon(true);
  if (Rig) Rig->AddForce(kSkok, eng::ForceMode2D::Impulse);
}

eng::Sequence Godzilla::LadowanieE() {
  // Right after take-off the ground is still within reach of the ray, so an earlier check would
  // take the start for a landing.
  co_await eng::WaitForSeconds(1);
  const uint32_t ziemia = HubLinks::LayerGround();
  eng::Vec3 p = transform().position();
  // Lifts a giant that is inside the ground in steps of 4, at most 50 of them or 200 in all. A
  // zero mask skips the search.
  for (int i = 0; i < 50 && ziemia && eng::Physics2D::OverlapPoint({p.x, p.y}, ziemia); ++i) {
    p.y += 4;
  }
  if (Rig) {
    Rig->SetPosition({p.x, p.y});
  } else {
    transform().SetPosition(p);
  }
  while (JumpB) {
    // A negative vertical speed means the top is passed, and the collider must be back to catch
    // the fall.
    if (SuperJumpB && Rig && Rig->velocity().y < 0) {
      SuperJumpB = false;
      if (MyKol) MyKol->SetEnabled(true);
    }
    // Landing clears JumpB, which ends this loop after one more frame.
    if (Grounded && (!Anim || Anim->GetBool("Jump"))) Ladowanie();
    co_await eng::NextFrame();
  }
}

void Godzilla::Ladowanie() {
  if (!JumpB) return;
  Zaslon(false);
  JumpB = false;
  if (BoomOZiemie) {
    if (eng::AudioSource* s = AudioLinks::Audio3Source()) BoomOZiemie->Play(*s, 1);
  }
  const eng::Vec3 at = Pivot ? Pivot->position() : transform().position();
  // The blast goes off 3 to the right of the pivot, not right under it.
  const eng::Vec3 p{at.x + 3, at.y, 0};
  eng::RunSummary::Add(RunCounters::GiantBlasts, 1);
  if (EffectService* fx = EffectService::instance) {
    fx->BombaSpam(p, 16, 0.7f);
    fx->DymSpam(p, 4, 15, kZoltyPyl);
  }
  HubLinks::ProKamShake("Boom2");
}
