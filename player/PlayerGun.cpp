/*
 * Runs the gunner as a state machine fed by trigger contacts, inventory notices and the dragon's
 * digging. OnEnable starts two endless loops: CoKlatkeE aims every frame and decides whether the
 * angle allows firing, while StrzelanieE polls that result and shoots. They meet in shared fields:
 * targetCel, StrzelamDobryKont, OnFire and the state. A new gun must pass through ZmianaBroni and
 * then a reload on surfacing before SprawdzCel accepts a target.
 */
#include "player/PlayerGun.h"

#include <cmath>

#include "core/AudioLinks.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Ease.h"
#include "player/Dragon.h"
#include "player/Player.h"

REGISTER_COMPONENT(PlayerGun);

namespace {
constexpr int kWarstwaPojazdow = 29;
constexpr float kBlokada = 0.2f;
constexpr float kPrzerwaPetli = 0.05f;

const char* Nazwa(PlayerGun::State s) {
  // Indexed by the enum's number, so the names must stay in the order of State.
  static const char* nazwy[] = {"Start",       "BrakCelu", "BrakBroni",
                                "ZmianaBroni", "Strzelam", "Laduje"};
  return nazwy[static_cast<int>(s)];
}

// Asks the current player's own dragon first and falls back to Dragon::instance only when there is
// no player or it has no dragon.
bool SmokPodZiemia() {
  if (Player* p = Player::instance.get()) {
    if (Dragon* d = p->DragonSkr.get()) return d->UnderGroundT;
  }
  return Dragon::instance && Dragon::instance->UnderGroundT;
}

bool JestAuto(const eng::GameObject& o) {
  return o.layer() == kWarstwaPojazdow && o.CompareTag("Car");
}
}  // namespace

void PlayerGun::Fields(eng::FieldVisitor& v) {
  v("SkelAnim", SkelAnim);
  v("GunLufa", GunLufa);
  v("Part", Part);
  v("MuzzlePart", MuzzlePart);
  v("LayersKiedyNieStrzela", LayersKiedyNieStrzela);
  v("AudioSound", AudioSound);
}

void PlayerGun::Methods(eng::MethodTable& t) { t.Add("BrakCelu", &PlayerGun::BrakCelu); }

void PlayerGun::Awake() {
  // One slot is enough, as Zablokowany only asks whether anything overlaps at all.
  KoliTemp.assign(1, nullptr);
  if (!SkelAnim) SkelAnim = GetComponentInChildren<eng::SkeletonAnimation>();
}

void PlayerGun::OnEnable() {
  SetMyState(State::Start);
  StartSequence(CoKlatkeE());
  StartSequence(StrzelanieE());
  // The callback captures this, so OnDisable has to unsubscribe it. Subscribing here rather than
  // in Awake restores the link after each disable.
  RunLinks::SluchajZmianyBroni(this, [this](bool b) { JestZmiana(b); });
}

void PlayerGun::OnDisable() { RunLinks::PrzestanSluchacZmianyBroni(this); }

void PlayerGun::Start() { StartSequence(PierwszaKlatkaE()); }

eng::Sequence PlayerGun::PierwszaKlatkaE() {
  co_await eng::NextFrame();
  Tor(0, "On_Idle", true);
}

void PlayerGun::SetMyState(State value) {
  eng::Log::Debug("state    ---  ", Nazwa(value));
  // Entry actions run only on a real change. A repeated BrakCelu does not restart its fade, and
  // surfacing twice without leaving Laduje reloads once.
  if (value == myStateT) return;
  eng::Log::Debug("PlayerGun ", Nazwa(myStateT), " -> ", Nazwa(value));
  myStateT = value;
  switch (value) {
    case State::Start:
      OnFire = false;
      break;
    case State::BrakCelu:
      OnFire = false;
      StartSequence(BrakCeluE());
      break;
    case State::BrakBroni:
      OnFire = false;
      StartSequence(BrakBroniE());
      break;
    case State::ZmianaBroni:
      OnFire = false;
      StartSequence(ZmianaBroniE());
      break;
    case State::Strzelam:
      // Finishes a running fade first, so the rise to 1 starts from that fade's end value and not
      // from somewhere in between.
      ZatrzymajTween(true);
      Tween =
          eng::Tween::FloatTo(
              *this, [this] { return BoneAlphaT; }, [this](float a) { SetBoneAlpha(a); }, 1, 0.3f)
              .SetEase(eng::Ease::QuadInOut);
      OnFire = true;
      break;
    case State::Laduje:
      OnFire = false;
      Laduj();
      break;
  }
}

// With dokoncz the value jumps to the tween's end before the kill; without it the value stays
// where it was, and the next fade goes on from there.
void PlayerGun::ZatrzymajTween(bool dokoncz) {
  if (!Tween.IsRunning()) return;
  if (dokoncz) Tween.Complete();
  Tween.Kill();
}

// Track 0 carries the rider's own poses and track 1 the gun's animations, so a shot does not
// interrupt the pose.
void PlayerGun::Tor(int track, const std::string& anim, bool loop) {
  if (anim.empty() || !SkelAnim || !SkelAnim->state()) return;
  SkelAnim->state()->SetAnimation(track, anim, loop);  // always from its start
}

eng::Sequence PlayerGun::BrakCeluE() {
  OnFire = false;
  eng::Log::Debug("PlayerGun: no target");
  ZatrzymajTween(false);
  Tween = eng::Tween::FloatTo(
              *this, [this] { return BoneAlphaT; }, [this](float a) { SetBoneAlpha(a); }, 0, 0.3f)
              .SetEase(eng::Ease::QuadInOut);
  if (WeaponClass* w = RunLinks::WybranaBron()) Tor(1, w->AnimWeponIdle, true);
  // Dropping the target lets CoKlatkeE swing the barrel back to 0 degrees.
  targetCel = nullptr;
  co_return;
}

eng::Sequence PlayerGun::BrakBroniE() {
  BronGotowa = false;
  eng::Log::Debug("PlayerGun: no weapon");
  for (int i = 0; i < 3; ++i) co_await eng::NextFrame();
  // A gun that turns up within these three frames counts as a swap, and the empty-handed idle is
  // skipped.
  if (RunLinks::WybranaBron()) co_return;
  BronGotowa = false;
  Tor(0, "On_Idle", true);
  eng::Log::Debug("PlayerGun: empty hands");
}

// The new gun is ready after a moment, but he takes up a target only once the next
// surfacing has reloaded it.
eng::Sequence PlayerGun::ZmianaBroniE() {
  OnFire = false;
  BronGotowa = false;
  WybranaBron = RunLinks::WybranaBron();
  if (WybranaBron) Tor(1, WybranaBron->AnimWeponIdle, true);
  co_await eng::WaitForSeconds(0.2);
  // If another state took over during the wait, the gun stays not ready and this sequence leaves
  // that state's animation alone.
  if (myStateT != State::ZmianaBroni) co_return;
  // Read again because SetMyState ignores a second change notice while already in ZmianaBroni, so
  // a gun swapped during the wait is picked up here.
  WybranaBron = RunLinks::WybranaBron();
  if (WybranaBron) {
    Tor(1, WybranaBron->AnimWeponIdle, true);
    BronGotowa = true;
  }
}

void PlayerGun::Laduj() {
  eng::Log::Debug("PlayerGun: reload");
  OnFire = false;
  eng::RunSummary::Add(RunCounters::Reloads, 1);
  RunLinks::LadujMagazunek();
}

void PlayerGun::JestZmiana(bool CzyJestBron) {
  eng::Log::Debug("tutaj", CzyJestBron ? "True" : "False");
  SetMyState(CzyJestBron ? State::ZmianaBroni : State::BrakBroni);
}

void PlayerGun::BrakCelu() { SetMyState(State::BrakCelu); }

void PlayerGun::SprawdzCel(eng::GameObject& o) {
  if (!JestAuto(o) || !RunLinks::WybranaBron()) return;
  // Start, BrakCelu and Laduje remain as the states from which a new target can be taken. A burst
  // under way keeps its car even when another one enters.
  if (myStateT == State::BrakBroni || myStateT == State::ZmianaBroni || myStateT == State::Strzelam)
    return;
  if (!BronGotowa || SmokPodZiemia() || OnFire) return;
  OnFire = true;
  targetCel = &o.transform();
  SetMyState(State::Strzelam);
}

void PlayerGun::OnTriggerEnter2D(eng::Collider2D& other) { SprawdzCel(other.gameObject()); }

// Any car leaving his sight ends the burst, the target or not.
void PlayerGun::OnTriggerExit2D(eng::Collider2D& other) {
  if (JestAuto(other.gameObject()) && myStateT == State::Strzelam && targetCel)
    SetMyState(State::BrakCelu);
}

void PlayerGun::SetBylPodZiemia(bool pod) {
  // Called every frame, so only the moment of diving or surfacing gets past this line.
  if (pod == BylPodZiemiaT) return;
  BylPodZiemiaT = pod;
  if (!pod) {
    eng::Log::Debug("PowinienLadowac");
    // Surfacing before the new gun is ready does not reload it; the gunner then waits in
    // ZmianaBroni for the next surfacing.
    if (RunLinks::WybranaBron() && BronGotowa) SetMyState(State::Laduje);
    Tor(0, "On_Jump", false);
  } else {
    Tor(0, "On_Under", true);
  }
}

// Wraps the difference into -180 to 180 before smoothing. From 350 to 10 the raw -340 becomes 20,
// so it heads for 370 rather than back through 180; from 10 to 350 it becomes -20. The result may
// therefore leave 0 to 360, which a rotation tolerates.
float PlayerGun::SmoothAngle(float current, float target, float& vel, float smoothTime, float dt) {
  float d = target - current;
  d -= 360.0f * std::floor(d / 360.0f);
  d = std::clamp(d, 0.0f, 360.0f);
  if (d > 180) d -= 360;
  return eng::mathf::SmoothDamp(current, current + d, vel, smoothTime, dt);
}

eng::Sequence PlayerGun::CoKlatkeE() {
  while (true) {
    // A target that fails SameLife or has left the vehicle layer is given up before this frame's
    // aiming.
    if (targetCel && (!targetCel.SameLife() || targetCel->gameObject().layer() != kWarstwaPojazdow))
      SetMyState(State::BrakCelu);
    SetBylPodZiemia(Dragon::instance && SmokPodZiemia());
    eng::Transform& lufa = GunLufa ? *GunLufa : transform();
    const float dt = eng::Time::deltaTime();
    if (eng::Transform* cel = targetCel.SameLife() ? targetCel.get() : nullptr) {
      const eng::Vec3 d = cel->position() - lufa.position();
      float a = eng::mathf::Atan2Deg(d.y, d.x);
      // Atan2Deg gives negative angles below the horizontal, while WOknieStrzalu expects 0 to 360:
      // -45 becomes 315 and is allowed, and -160 becomes 200 and is refused.
      if (a < 0) a += 360;
      Angle = a;
      if (WOknieStrzalu(a)) {
        StrzelamDobryKont = true;
        AngleSmoth = SmoothAngle(AngleSmoth, a, VelS, 0.05f, dt);
      } else {
        // Out of the window the target is kept but firing pauses, and the barrel returns to rest
        // more slowly than it aims, with 0.1 against 0.05.
        StrzelamDobryKont = false;
        Angle = 0;
        AngleSmoth = SmoothAngle(AngleSmoth, 0, VelS, 0.1f, dt);
      }
    } else {
      AngleSmoth = SmoothAngle(AngleSmoth, 0, VelS, 0.1f, dt);
    }
    lufa.SetRotation(eng::Quat::Euler(0, 0, AngleSmoth));
    co_await eng::NextFrame();
  }
}

// True when a collider on the LayersKiedyNieStrzela layers lies within 0.2 of the gunner himself,
// not of the barrel's end.
bool PlayerGun::Zablokowany() {
  const eng::Vec3 p = transform().position();
  return eng::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, kBlokada, KoliTemp,
                                               LayersKiedyNieStrzela) > 0;
}

eng::Sequence PlayerGun::StrzelanieE() {
  while (true) {
    co_await eng::WaitForSeconds(kPrzerwaPetli);
    if (!(StrzelamDobryKont && myStateT == State::Strzelam && OnFire)) continue;
    WeaponClass* w = RunLinks::WybranaBron();
    if (w && w->Wmagazynku >= 1 && BronGotowa && myStateT == State::Strzelam && !Zablokowany()) {
      Tor(1, w->AnimFire, false);
      if (!AudioSound.empty() && AudioLinks::JestAudioManager())
        AudioLinks::Audio3S(eng::AudioSystem::Get().LoadClip(AudioSound),
                            eng::Random::Range(0.89f, 1.22f), 1);
      if (MuzzlePart) MuzzlePart->Emit(20);
      if (Part) Part->Emit(1);
      eng::RunSummary::Add(RunCounters::Shots, "gunner", 1);
      eng::Log::Debug("PlayerGun shot ", eng::RunSummary::Get(RunCounters::Shots, "gunner"), " at ",
                      eng::Time::time());
      RunLinks::Strzelam();
    }
    // The gun's interval is also waited out when the magazine is empty or the shot is blocked. It
    // adds to the loop's own pause: a Czestotliwosc of 0.1 gives about 0.15 seconds between shots.
    co_await eng::WaitForSeconds(w ? w->Czestotliwosc : 0);
  }
}
