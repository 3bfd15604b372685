/*
 * Runs a mounted pickup gun from StartGun until its time is up. StartGun launches two sequences
 * side by side: CoKlatkeE opens a burst whenever the dragon is above ground and none is running,
 * and KoniecE counts down the gun's life. StrzelanieE paces the burst and starts a separate
 * StrzalE per shot; InFire is what keeps bursts from overlapping.
 */
#include "player/GunBehav1.h"

#include "core/AudioLinks.h"
#include "core/RunCounters.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Assets.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "player/Dragon.h"
#include "player/GunAnim.h"
#include "player/KsiezAnim.h"
#include "player/OnTrigerGun.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(GunBehav1);

namespace {
// With no dragon in the scene this counts as above ground, so the gun still fires.
bool PodZiemia() { return Dragon::instance && Dragon::instance->UnderGroundT; }

float Ton() { return eng::Random::Range(0.89f, 1.22f); }

// Null for an unnamed sound or when there is no audio manager; callers test the result before
// playing it.
eng::AudioClipPtr Klip(const std::string& nazwa) {
  if (nazwa.empty() || !AudioLinks::JestAudioManager()) return nullptr;
  return eng::AudioSystem::Get().LoadClip(nazwa);
}
}  // namespace

void GunBehav1::Fields(eng::FieldVisitor& v) {
  v("GunAnimSkr", GunAnimSkr);
  v("HowLong", HowLong);
  v("TimePrzerwa", TimePrzerwa);
  v("AngleFire", AngleFire);
}

void GunBehav1::Methods(eng::MethodTable& t) { t.Add("StartGun", &GunBehav1::StartGun); }

void GunBehav1::Awake() {
  if (!GunAnimSkr) GunAnimSkr = GetComponent<GunAnim>();
}

void GunBehav1::StartGun() {
  eng::RunSummary::Add(RunCounters::PickupGuns, 1);
  StartSequence(CoKlatkeE());
  StartSequence(KoniecE());
}

eng::Sequence GunBehav1::CoKlatkeE() {
  if (GunAnimSkr) GunAnimSkr->SetGun();
  while (true) {
    if (!PodZiemia() && !InFire) StartSequence(StrzelanieE());
    co_await eng::NextFrame();
  }
}

eng::Sequence GunBehav1::StrzelanieE() {
  // Set before the first wait, so CoKlatkeE does not open another burst on the following frames.
  InFire = true;
  KsiezAnim* rider = GunAnimSkr ? GunAnimSkr->KsiezAnimSkr.get() : nullptr;
  if (rider) rider->Angle = AngleFire;
  co_await eng::WaitForSeconds(kDoPierwszegoStrzalu);
  while (InFire) {
    // Diving is noticed only between shots, up to TimePrzerwa late. Clearing InFire lets CoKlatkeE
    // open a new burst after surfacing, again with the 0.3 second lead-in.
    if (PodZiemia()) {
      InFire = false;
      break;
    }
    StartSequence(StrzalE());
    co_await eng::WaitForSeconds(TimePrzerwa);
  }
}

eng::Sequence GunBehav1::StrzalE() {
  GunAnim* g = GunAnimSkr.get();
  if (!g) co_return;
  eng::RunSummary::Add(RunCounters::Shots, "pickup", 1);
  if (g->LuskaPart) g->LuskaPart->Emit(1);
  KsiezAnim* rider = g->KsiezAnimSkr.get();
  if (rider && rider->Anim) rider->Anim->Play(g->AnimFire, 2, 0);
  if (auto clip = Klip(g->AudioFire)) AudioLinks::Audio4S(clip, Ton(), 1.7f);
  if (g->GunMuzzle) g->GunMuzzle->Play();
  co_await eng::NextFrame();
  // Fetched again because the GunAnim may have gone during the awaited frame.
  g = GunAnimSkr.get();
  if (!g) co_return;
  if (g->GunPart) g->GunPart->Emit(1);
  if (!g->PociskPref.empty()) WystawPocisk(g->PociskPref, g->Lufa.get());
  // Templates and barrels pair up by index and the shorter list sets the count: three templates
  // with two barrels give two bullets.
  for (size_t i = 0; i < g->PociskiPref.size() && i < g->Lufy.size(); ++i) {
    if (!g->PociskiPref[i].empty()) WystawPocisk(g->PociskiPref[i], g->Lufy[i].get());
  }
}

// The bullet keeps its own clock: it outlives the gun that fired it.
void GunBehav1::WystawPocisk(const eng::TemplateRef& szablon, eng::Transform* lufa) {
  eng::SpawnPool* pool = PomocnikEfektow::WorldPool();
  // With no barrel the bullet leaves from the gun's own position and rotation.
  eng::Transform& skad = lufa ? *lufa : transform();
  if (!pool) return;
  eng::GameObject* pocisk = pool->Spawn(szablon, skad.position(), skad.rotation());
  if (!pocisk) return;
  // A bullet with OnTrigerGun times its own return; any other is handed to the pool with the same
  // seven-second delay.
  if (auto* t = pocisk->GetComponent<OnTrigerGun>()) {
    t->WrocPo(kPowrotPocisku);
  } else {
    pool->Despawn(pocisk, kPowrotPocisku);
  }
}

// A gun already replaced by another one in the rider's hands ends quietly, so that
// it never takes the new one away.
eng::Sequence GunBehav1::KoniecE() {
  co_await eng::WaitForSeconds(HowLong);
  if (GunAnimSkr) {
    if (auto clip = Klip(GunAnimSkr->AudioKoniecBroni)) AudioLinks::Audio1S(clip, Ton(), 1.7f);
  }
  KsiezAnim* rider = GunAnimSkr ? GunAnimSkr->KsiezAnimSkr.get() : nullptr;
  // The gun goes only if the rider still holds this very object; UsunBron then destroys it.
  if (rider && rider->GunKontener.get() == &gameObject()) rider->UsunBron();
}
