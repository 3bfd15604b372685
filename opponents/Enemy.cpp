/*
 * Moves, tilts and aims an enemy on foot. SetSpeedValue sets a wanted speed and facing, and Update
 * eases the body towards that speed, aims the weapon and leans the enemy to the slope. The slope
 * angle comes from GroundCheck, which a coroutine repeats at intervals, so the rays are not cast
 * every frame and Update smooths over the steps between probes.
 */
#include "opponents/Enemy.h"

#include <cmath>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "opponents/EnemyLife.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/IkConstraint.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(Enemy);

void Enemy::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("Anim_Idle", Anim_Idle);
  v("Anim_Run", Anim_Run);
  v("Anim_Celuje", Anim_Celuje);
  v("Anim_Fire", Anim_Fire);
  v("Anim_RunFire", Anim_RunFire);
  v("Anim_RunFireFront", Anim_RunFireFront);
  v("KierunekT", KierunekT);
  v("Anim", Anim);
  v("skeletonAnim", skeletonAnim);
  v("PartikleGun", PartikleGun);
  v("PodlozeMAska", PodlozeMAska);
  v("ObracajDoZiemi", ObracajDoZiemi);
  v("EnemyLifeSkr", EnemyLifeSkr);
  v("IkCelowania", IkCelowania);
}

void Enemy::Methods(eng::MethodTable& t) {
  t.Add("Fire", &Enemy::Fire);
  t.Add("Awale", &Enemy::Awale);
}

void Enemy::Awake() {
  trans = &transform();
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  if (!EnemyLifeSkr) EnemyLifeSkr = gameObject().GetComponent<EnemyLife>();
}

void Enemy::OnEnable() {
  Angle = 0;
  StartSequence(SondaE());
}

eng::Sequence Enemy::SondaE() {
  // The first probe waits a frame, so a position set right after enabling is the one measured.
  co_await eng::NextFrame();
  while (true) {
    GroundCheck();
    co_await eng::WaitForSeconds(kCoIleSonda);
  }
}

void Enemy::Update() {
  const float dt = eng::Time::deltaTime();
  // A frame with no time passed, as in a pause, leaves speed, aim and tilt alone.
  if (dt <= 0) return;
  SpeedSmoth = eng::mathf::SmoothDamp(SpeedSmoth, SpeedTemp, SpeedV, kCzasPredkosci, dt);
  // Only the horizontal speed is driven; the vertical one stays with physics, so the enemy still
  // falls.
  if (Rig) Rig->SetVelocity({SpeedSmoth, Rig->velocity().y});
  // Done before the tilt check, so enemies that stay upright aim too.
  Celuj();
  if (!ObracajDoZiemi) return;
  // The angle version goes the short way round: from 350 to 10 degrees it turns 20 forward, not
  // 340 back.
  AngleSmoth = eng::mathf::SmoothDampAngle(AngleSmoth, Angle, VelS, kCzasPochylenia, dt);
  eng::Vec3 e = trans->eulerAngles();
  trans->SetEulerAngles({e.x, e.y, AngleSmoth});
  // The body holds a rotation of its own, so it gets the same angle as the transform.
  if (Rig) Rig->SetRotation(AngleSmoth);
}

void Enemy::Celuj() {
  if (!skeletonAnim || IkCelowania.empty()) return;
  eng::Skeleton* sk = skeletonAnim->skeleton();
  eng::IkConstraint* ik = sk ? sk->FindIkConstraint(IkCelowania) : nullptr;
  if (!ik) return;
  const std::string& anim = skeletonAnim->currentAnimationName();
  const bool celuje =
      anim == Anim_Celuje || anim == Anim_Fire || anim == Anim_RunFire || anim == Anim_RunFireFront;
  eng::Transform* gracz = HubLinks::Gracz();
  // A mix of 0 leaves the limb to the animation and 1 pulls it fully to the target. It is 1 only
  // during the four aiming and firing animations and with a dragon present.
  ik->mix = celuje && gracz ? 1.0f : 0.0f;
  if (ik->mix <= 0) return;
  // Aimed ahead of a moving dragon, where the shot will meet it.
  eng::Vec3 cel = gracz->position();
  if (auto* rig = gracz->gameObject().GetComponent<eng::Rigidbody2D>()) {
    // Flight time is taken from the distance to where the dragon is now. If shots flew at 10 units
    // a second, a dragon 20 away moving at 3 would be aimed at 6 units ahead.
    const float t = (cel - transform().position()).magnitude() / kPredkoscStrzalu;
    const eng::Vec2 v = rig->velocity();
    cel += eng::Vec3{v.x, v.y, 0} * t;
  }
  ik->SetTargetPosition(skeletonAnim->WorldToSkeleton(cel));
}

// The sign picks the facing and the size picks the gait: -3 runs left, 0.8 walks right, and
// exactly 1 is still a walk. Zero keeps the last facing and probes the ground at once instead of
// waiting for the coroutine.
void Enemy::SetSpeedValue(float value) {
  SpeedTemp = value;
  // A direction of 0 counts as not yet chosen, so it turns either way, while a facing that already
  // fits is left alone.
  if (value < 0 && KierunekT >= 0) SetKierunek(-1);
  if (value > 0 && KierunekT <= 0) SetKierunek(1);
  bool run = false, walk = false;
  if (value == 0) {
    GroundCheck();
  } else if (std::fabs(value) > 1) {
    run = true;
  } else {
    walk = true;
  }
  if (Anim) {
    Anim->SetBool("Run", run);
    Anim->SetBool("Walk", walk);
  }
}

void Enemy::SetKierunek(int value) {
  KierunekT = value;
  // Other values are stored but do not turn the figure.
  if (value != -1 && value != 1) return;
  eng::Transform* obrot = Anim ? &Anim->transform() : nullptr;
  if (!obrot) return;
  const float x = obrot->localEulerAngles().x;
  // Turns only the animator's object, half a turn about y for right, so the tilt on the enemy's
  // own transform is not mirrored.
  obrot->SetLocalEulerAngles({x, value == 1 ? 180.0f : 0.0f, 0});
}

void Enemy::Fire() {
  eng::RunSummary::Add(RunCounters::EnemyShots, 1);
  // Without a gun point the shot leaves from the enemy's own position.
  eng::Transform* lufa = PartikleGun ? PartikleGun.get() : &transform();
  if (EffectService* e = EffectService::instance)
    e->FireEnemySpam(lufa->position(), lufa->eulerAngles());
  if (AudioLinks::JestAudioManager()) {
    PositionalSound* s = PositionalSound::instance;
    const eng::Vec3 p = transform().position();
    AudioLinks::Audio1FromString("Shot_Shel", eng::Random::Range(0.89f, 1.22f),
                                 s ? s->OdlVel(p) : 1.0f);
  }
}

eng::Vec3 Enemy::PozNeEkranie() const { return HubLinks::PozNeEkranie(transform().position()); }

float Enemy::DystOdPlayera() const {
  eng::Transform* gracz = HubLinks::Gracz();
  if (!gracz) return kBrakGracza;
  return (transform().position() - gracz->position()).magnitude();
}

bool Enemy::Promien(float dx, std::array<eng::RaycastHit2D, 1>& hit) const {
  const eng::Vec3 p = transform().position();
  // The ray starts half a unit above the enemy's position, so it still finds ground the feet have
  // sunk into slightly. The one-element array takes a single hit.
  return eng::Physics2D::RaycastNonAlloc({p.x + dx, p.y + 0.5f}, {0, -1}, hit, 20,
                                         PodlozeMAska.bits) > 0;
}

void Enemy::GroundCheck() {
  // The slope is the angle between two hits 0.2 apart: a right one 0.2 higher gives 45 degrees. If
  // either ray misses, the enemy goes back to upright.
  if (Promien(-0.1f, RayT) && Promien(0.1f, RayT2)) {
    Angle = eng::mathf::Atan2Deg(RayT2[0].point.y - RayT[0].point.y,
                                 RayT2[0].point.x - RayT[0].point.x);
  } else {
    Angle = 0;
  }
}

// Stands the enemy upright at once by clearing the smoothed angle as well. The speed still eases
// down to 0, and with ObracajDoZiemi on, Update leans it back to the slope.
void Enemy::Awale() {
  SetSpeedValue(0);
  AngleSmoth = 0;
  eng::Vec3 e = transform().eulerAngles();
  transform().SetEulerAngles({e.x, e.y, 0});
  if (Rig) Rig->SetRotation(0);
}

void Enemy::GrajSzkielet(const std::string& name, bool loop, const std::string& potem) {
  if (!skeletonAnim || name.empty()) return;
  eng::AnimationState* st = skeletonAnim->state();
  if (!st) {
    // The state may not exist before the skeleton is set up, so it is created here on demand.
    skeletonAnim->Initialize();
    st = skeletonAnim->state();
  }
  if (!st) return;
  st->SetAnimation(0, name, loop);
  // Queued on the same track, so it follows the first animation instead of replacing it, and then
  // loops.
  if (!potem.empty()) st->AddAnimation(0, potem, true, 0);
}
