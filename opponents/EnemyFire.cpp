/*
 * Turns a call to Fire into one shot, played by the sequence FireE from whichever effects are set
 * up; an unset one is skipped. Awake mounts the particle gun beforehand, because FireE takes both
 * the burst and the shot sound from it. The visible rocket ties the rest together: FireE hides it
 * and starts PrzeladujE, which shows it again, and OnEnable starts the same reload for a rocket it
 * finds hidden.
 */
#include "opponents/EnemyFire.h"

#include "core/AudioLinks.h"
#include "core/RunCounters.h"
#include "opponents/PartKol.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"

REGISTER_COMPONENT(EnemyFire);

void EnemyFire::Fields(eng::FieldVisitor& v) {
  v("GunSound", GunSound);
  v("Lufa", Lufa);
  v("Pocisk", Pocisk);
  v("TimeToKillPocisk", TimeToKillPocisk);
  v("PartPocisk", PartPocisk);
  v("PartFireGunSciezka", PartFireGunSciezka);
  v("SkelAnimGun", SkelAnimGun);
  v("ObjToSendMessege", ObjToSendMessege);
  v("RakietaDoWylObj", RakietaDoWylObj);
  v("PartDym", PartDym);
  v("RigLufyDoImp", RigLufyDoImp);
  v("AnimGun", AnimGun);
  v("NazwaAnimGun", NazwaAnimGun);
  v("AudioGunAnim", AudioGunAnim);
}

void EnemyFire::Methods(eng::MethodTable& t) { t.Add("Fire", &EnemyFire::Fire); }

void EnemyFire::Awake() { ZamontujPartikle(); }

void EnemyFire::ZamontujPartikle() {
  // A particle gun that is already wired is kept; mounting needs both a muzzle and a template
  // path.
  if (!Lufa || PartFireGunSciezka.empty() || PartPocisk) return;
  auto szablon = eng::Engine::Get().resources().LoadPrefab(PartFireGunSciezka);
  if (!szablon) return;  // the load logged it; shots then sound the plain gun
  eng::GameObject* gun = eng::Instantiate(*szablon, Lufa->position(), Lufa->rotation(), Lufa.get());
  if (!gun) return;
  gun->transform().SetLocalScale({1, 1, 1});
  gun->transform().SetLocalEulerAngles({0, 0, -90});
  PartPocisk = gun->GetComponent<PartKol>();
}

void EnemyFire::OnEnable() {
  // FireE starts a reload only for a visible rocket, so one left hidden without a running reload
  // would stay hidden for good.
  if (RakietaDoWylObj && !RakietaDoWylObj->activeSelf()) StartSequence(PrzeladujE());
}

void EnemyFire::Fire() {
  eng::Log::Debug("Fire0");
  // Counted on the call, before the animation delay and whether or not a projectile is set.
  eng::RunSummary::Add(RunCounters::EnemyShots, 1);
  StartSequence(FireE());
}

eng::Sequence EnemyFire::FireE() {
  if (AnimGun) {
    eng::Log::Debug("Fire1");
    AnimGun->Play(NazwaAnimGun, 0, 0);
    if (!AudioGunAnim.empty()) AudioLinks::Audio1FromString(AudioGunAnim, 1, 1);
    // Only a gun with its own animation delays the shot; without one FireE runs through with no
    // wait.
    co_await eng::WaitForSeconds(kZwlokaAnimacji);
  }
  if (SkelAnimGun && SkelAnimGun->state()) SkelAnimGun->state()->SetAnimation(0, "Fire", false);
  std::string strzal = GunSound;
  if (PartPocisk && PartPocisk->part) {
    PartPocisk->part->Play();
    // The particle gun's sound replaces GunSound even when it is empty, in which case no shot
    // sound plays.
    strzal = PartPocisk->FireSound;
  }
  if (!strzal.empty() && AudioLinks::JestAudioManager())
    AudioLinks::Audio3FromString(strzal, eng::Random::Range(0.89f, 1.22f), 1);
  if (!Pocisk.empty() && Lufa) {
    if (eng::SpawnPool* pool = eng::Pools().Get("P")) {
      if (eng::GameObject* p = pool->Spawn(Pocisk, Lufa->position(), Lufa->rotation()))
        pool->Despawn(p, TimeToKillPocisk);
    }
    // Hiding the rocket depends on a set projectile and muzzle, not on a successful spawn. A shot
    // during the reload still sends a projectile but does not start a second reload.
    if (RakietaDoWylObj && RakietaDoWylObj->activeSelf()) {
      RakietaDoWylObj->SetActive(false);
      StartSequence(PrzeladujE());
    }
  }
  if (PartDym) PartDym->Play();
  if (RigLufyDoImp) RigLufyDoImp->AddForce({50, 0}, eng::ForceMode2D::Impulse);
  if (ObjToSendMessege) ObjToSendMessege->SendMessage("PlayAtak");
}

eng::Sequence EnemyFire::PrzeladujE() {
  co_await eng::WaitForSeconds(kPrzeladowanie);
  if (RakietaDoWylObj) RakietaDoWylObj->SetActive(true);
}
