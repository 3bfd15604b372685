/*
 * Keeps the princess's gun on one target at a time. The trigger callbacks pick and drop TargetCel,
 * CoKlatkeE turns its position into her aim each frame, and SetFire passes the firing state to her
 * animator. Shots come in through StrzelamE, which is also registered by name, and StrzalE plays
 * each one out over two frames. StartE has to come first: it publishes the instance, sets her
 * weapon layers and starts the frame loop.
 */
#include "player/Gun.h"

#include <cmath>

#include "core/AudioLinks.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "player/CelTarget.h"
#include "player/Dragon.h"
#include "player/KsiezAnim.h"

REGISTER_COMPONENT(Gun);

namespace {
constexpr int kWarstwaPojazdow = 29;
// Degrees. KsiezAnim::ObracenieGunem wraps it to 315, so with no target she points forward and
// down.
constexpr float kKatBezCelu = -45;
}  // namespace

void Gun::Fields(eng::FieldVisitor& v) {
  v("CelTargetSkr", CelTargetSkr);
  v("GunPart", GunPart);
  v("GunMuzzle", GunMuzzle);
  v("WybranaBron", WybranaBron);
  v("KasiazAnimSkr", KasiazAnimSkr);
  v("MyKollider", MyKollider);
}

void Gun::Methods(eng::MethodTable& t) { t.Add("StrzelamE", &Gun::StrzelamE); }

void Gun::Start() {
  if (!KasiazAnimSkr) KasiazAnimSkr = GetComponent<KsiezAnim>();
  StartSequence(StartE());
}

// Clears the shared reference only if it still points here, so a newer Gun that has taken it over
// keeps it.
void Gun::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Gun::SetFire(bool on) {
  FireT = on;
  KsiezAnim* k = KasiazAnimSkr.get();
  if (k && k->Anim) k->Anim->SetBool("Fire", on);
}

// Only `false` does more than set the flag. The reload counter goes up only if RunLinks has a
// weapon chosen, while the magazine is loaded either way.
void Gun::SetBylPodZiemia(bool pod) {
  BylPodZiemiaT = pod;
  if (pod) return;
  if (RunLinks::WybranaBron()) eng::RunSummary::Add(RunCounters::Reloads, 1);
  RunLinks::LadujMagazunek();
  UsunCel();
}

eng::Sequence Gun::StartE() {
  instance = this;
  PokazZnacznik(false);
  SetFire(false);
  myStateT = State::Start;
  co_await eng::NextFrame();
  co_await eng::NextFrame();
  myStateT = State::SzukamCelu;
  WeaponClass* bron = WybranaBron.get();
  KsiezAnim* k = KasiazAnimSkr.get();
  // Without a rider, an animator or a weapon only the pose is skipped; the frame loop below still
  // starts.
  if (k && k->Anim && bron) {
    k->Anim->SetLayerWeight(0, 0);
    k->Anim->SetLayerWeight(1, 1);
    k->Anim->SetLayerWeight(2, 1);
    k->Anim->Play(bron->AnimWeponSet, 2, 0);
  }
  eng::Log::Debug("!!!!!!!!!!!!!!!!", bron ? bron->AnimWeponSet : std::string(), "     +");
  StrzelamE();
  StartSequence(CoKlatkeE());
}

// Layer and tag must both match: a "Car" on another layer is no target.
bool Gun::JestCelem(const eng::GameObject& o) {
  return o.layer() == kWarstwaPojazdow && (o.CompareTag("Car") || o.CompareTag("Lata"));
}

// The latest arrival wins: a second target replaces the first, whose later exit is then ignored
// because OnTriggerExit2D compares transforms.
void Gun::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  if (!JestCelem(o)) return;
  TargetCel = &o.transform();
  if (CelTargetSkr) CelTargetSkr->Target = TargetCel;
  PokazZnacznik(true);
  myStateT = State::Strzelam;
  SetFire(true);
}

void Gun::OnTriggerExit2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  if (JestCelem(o) && TargetCel && TargetCel.get() == &o.transform()) UsunCel();
}

eng::Sequence Gun::CoKlatkeE() {
  while (true) {
    KsiezAnim* k = KasiazAnimSkr.get();
    if (eng::Transform* cel = TargetCel.SameLife() ? TargetCel.get() : nullptr) {
      const eng::Vec3 d = cel->position() - transform().position();
      if (k) {
        k->SetBoneAlpha(1);
        // Degrees from the gun to the target: 3 right and 3 up gives 45, 3 right and 3 down gives
        // -45.
        k->Angle = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
      }
      const eng::GameObject& o = cel->gameObject();
      // A target switched off or moved to another layer is dropped here, without waiting for a
      // trigger exit.
      if (!o.activeInHierarchy() || o.layer() != kWarstwaPojazdow) UsunCel();
    } else {
      if (TargetCel) UsunCel();  // gone back to its pool and out again: not ours any more
      if (k) k->Angle = kKatBezCelu;
      SetFire(false);
    }
    if (Dragon* d = Dragon::instance) {
      // BylPodZiemiaT holds the state last seen, so the reload happens once per surfacing and not
      // on each frame above ground.
      if (!d->UnderGroundT && BylPodZiemiaT) {
        SetBylPodZiemia(false);
      } else if (d->UnderGroundT && !BylPodZiemiaT) {
        BylPodZiemiaT = true;
      }
    }
    co_await eng::NextFrame();
  }
}

void Gun::UsunCel() { StartSequence(UsunCelE()); }

// Switching the sight off and on again makes whatever still stands in it enter afresh.
eng::Sequence Gun::UsunCelE() {
  // Cleared before the collider goes off, so that an exit raised by the switch finds no target and
  // starts no second removal.
  TargetCel = nullptr;
  if (MyKollider) MyKollider->SetEnabled(false);
  SetFire(false);
  PokazZnacznik(false);
  co_await eng::NextFrame();
  if (MyKollider) MyKollider->SetEnabled(true);
}

void Gun::PokazZnacznik(bool on) {
  if (CelTargetSkr) CelTargetSkr->gameObject().SetActive(on);
}

void Gun::StrzelamE() { StartSequence(StrzalE()); }

eng::Sequence Gun::StrzalE() {
  eng::RunSummary::Add(RunCounters::Shots, "princess", 1);
  WeaponClass* bron = WybranaBron.get();
  KsiezAnim* k = KasiazAnimSkr.get();
  if (bron && k && k->Anim) k->Anim->Play(bron->AnimFire, 2, 0);
  if (bron && !bron->AudioFire.empty() && AudioLinks::JestAudioManager()) {
    // The integer range leaves out its upper end: with three clips the index is 0, 1 or 2.
    const std::string& nazwa =
        bron->AudioFire[eng::Random::Range(0, static_cast<int>(bron->AudioFire.size()))];
    AudioLinks::Audio1S(eng::AudioSystem::Get().LoadClip(nazwa), eng::Random::Range(0.89f, 1.22f),
                        0.7f);
  }
  if (GunMuzzle) GunMuzzle->Emit(20);
  // The bullet particle and RunLinks::Strzelam follow one frame after the muzzle flash.
  co_await eng::NextFrame();
  if (GunPart) GunPart->Emit(1);
  RunLinks::Strzelam();
}
