/*
 * Fires a gun in timed series. MojUpdate polls about once a second and starts FireF when the gun
 * is on screen and idle; FireF warns, waits, calls Strzal for each shot and then pauses. The
 * inFire flag is the lock between the two sequences. Strzal handles particles, projectile, recoil
 * and sound independently, so a gun with some of them unset still does the rest.
 */
#include "opponents/RoboStrzeladlo.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/LevelLinks.h"
#include "core/RunCounters.h"
#include "opponents/PartKol.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"

REGISTER_COMPONENT(RoboStrzeladlo);

void RoboStrzeladlo::Fields(eng::FieldVisitor& v) {
  v("IleStrzalowWseri", IleStrzalowWseri);
  v("PrzerwaWSeri", PrzerwaWSeri);
  v("PrzerwaMiedzyStrzelaneiem", PrzerwaMiedzyStrzelaneiem);
  v("TimeOffset", TimeOffset);
  v("TimeBeforeShot", TimeBeforeShot);
  v("EfektStrzalu", EfektStrzalu);
  v("EfektStan", EfektStan);
  v("Lufa", Lufa);
  v("PartFire", PartFire);
  v("PartFireGunSciezka", PartFireGunSciezka);
  v("PociskRig", PociskRig);
  v("RigImpakt", RigImpakt);
  v("MocImpaktu", MocImpaktu);
  v("AudioStart", AudioStart);
  v("PartLight", PartLight);
}

// The robot's gun points the other way round from an enemy's: its mount turns +90.
void RoboStrzeladlo::Awake() {
  // A gun assigned beforehand is kept; one is built only when there is both a mount and a path.
  if (!Lufa || PartFireGunSciezka.empty() || PartFire) return;
  auto szablon = eng::Engine::Get().resources().LoadPrefab(PartFireGunSciezka);
  if (!szablon) return;
  eng::GameObject* gun = eng::Instantiate(*szablon, Lufa->position(), Lufa->rotation(), Lufa.get());
  if (!gun) return;
  gun->transform().SetLocalScale({1, 1, 1});
  // Set after Instantiate, so this local angle replaces the world rotation passed there and the
  // gun follows the barrel at a fixed 90 degrees.
  gun->transform().SetLocalEulerAngles({0, 0, 90});
  PartFire = gun->GetComponent<PartKol>();
}

void RoboStrzeladlo::OnEnable() {
  // A series cut short by disabling would leave this true, and MojUpdate would then never start
  // another.
  inFire = false;
  if (PartLight) PartLight->Pause();
  StartSequence(MojUpdate());
}

bool RoboStrzeladlo::NaEkranie(float x) {
  eng::Transform* l = LevelLinks::KrawedzObrazuL();
  eng::Transform* r = LevelLinks::KrawedzObrazuR();
  return l && r && x > l->position().x && x < r->position().x;
}

eng::Sequence RoboStrzeladlo::MojUpdate() {
  co_await eng::WaitFrames(2);
  while (true) {
    co_await eng::WaitForSeconds(1);
    // The screen is checked only here, so a series that has begun runs to its end even if the gun
    // leaves the view.
    if (!inFire && NaEkranie(transform().position().x)) StartSequence(FireF());
  }
}

eng::Sequence RoboStrzeladlo::FireF() {
  eng::RunSummary::Add(RunCounters::RobotSeries, 1);
  if (Lufa) {
    if (EffectService* e = EffectService::instance) e->PokazWykrzyknik(Lufa.get());
  }
  // Set before the first wait and cleared after the closing pause, so no poll can start a second
  // series over this one.
  inFire = true;
  if (PartLight) PartLight->Play();
  co_await eng::WaitForSeconds(eng::Random::Range(0.0f, 0.5f) + TimeOffset);
  if (AudioStart) {
    if (eng::AudioSource* s = AudioLinks::Audio1Source()) AudioStart->Play(*s, 1);
  }
  // Shots are TimeBeforeShot + PrzerwaWSeri apart. With the defaults five shots take 5 * 0.2 = 1 s
  // and the 4 s pause follows; a count of 0 gives the warning and the pause without a shot.
  for (int i = 0; i < IleStrzalowWseri; ++i) {
    if (EfektStrzalu) EfektStrzalu->Play(EfektStan, -1, 0);
    co_await eng::WaitForSeconds(TimeBeforeShot);
    Strzal();
    co_await eng::WaitForSeconds(PrzerwaWSeri);
  }
  if (PartLight) PartLight->Stop();
  co_await eng::WaitForSeconds(PrzerwaMiedzyStrzelaneiem);
  inFire = false;
}

void RoboStrzeladlo::Strzal() {
  if (PartFire && PartFire->part) {
    // A lone shot plays the whole particle effect; in a series each shot emits a single particle
    // instead of starting the effect again.
    if (IleStrzalowWseri < 2) {
      PartFire->part->Play();
    } else {
      PartFire->part->Emit(1);
    }
  }
  eng::Transform* wylot = Lufa ? Lufa.get() : &transform();
  if (!PociskRig.empty()) {
    if (eng::SpawnPool* pool = eng::Pools().Get("P")) {
      if (eng::GameObject* p = pool->Spawn(PociskRig, wylot->position(), wylot->rotation())) {
        if (auto* rig = p->GetComponent<eng::Rigidbody2D>()) {
          // The projectile leaves against the barrel's right axis at speed 10: an unturned barrel
          // gives (-10, 0), one turned by 90 degrees gives (0, -10).
          const eng::Vec3 v = wylot->right() * -10.0f;
          rig->SetVelocity({v.x, v.y});
        }
      }
    }
  }
  if (RigImpakt) {
    const eng::Vec3 p = wylot->position();
    // The push is along x whatever the barrel's angle. It acts at the muzzle, so it can turn the
    // body as well as shove it.
    RigImpakt->AddForceAtPosition({MocImpaktu, 0}, {p.x, p.y}, eng::ForceMode2D::Impulse);
  }
  // The sound's name comes from the mounted gun, so without PartFire the shot is silent.
  if (PartFire && !PartFire->FireSound.empty() && AudioLinks::JestAudioManager())
    AudioLinks::Audio2FromString(PartFire->FireSound, eng::Random::Range(0.89f, 1.22f), 1);
}
