/*
 * Watches the ground under the legs and switches the rig between running and airborne. Update
 * casts a ray down, stores the hit count and calls OnGraund when the grounded state changes;
 * OnGraund shows or hides the feet, fades the bone override weight, and starts or stops the dust
 * and the run animation. FixedUpdate reads the same hit count to decide whether the legs push.
 * Without a Dragon, given or found among the parents, both updates do nothing.
 */
#include "player/ObslugaSpine.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(ObslugaSpine);

void ObslugaSpine::Fields(eng::FieldVisitor& v) {
  v("Szkielet", Szkielet);
  v("BoneSkel", BoneSkel);
  v("SkelAnim", SkelAnim);
  v("PartDym", PartDym);
  v("ZiemiaLayer", ZiemiaLayer);
  v("StopyGrounded", StopyGrounded);
  v("DragonSkr", DragonSkr);
}

void ObslugaSpine::Methods(eng::MethodTable& t) { t.Add("Run", &ObslugaSpine::Run); }

void ObslugaSpine::Awake() {
  if (!DragonSkr) DragonSkr = gameObject().GetComponentInParent<Dragon>();
}

void ObslugaSpine::Start() {
  PokazStopy(true);
  if (DragonSkr) Rig = DragonSkr->Rig;
  SetZmiennaAlpha(1);
}

void ObslugaSpine::PokazStopy(bool on) {
  for (auto& s : StopyGrounded) {
    if (s) s->SetActive(on);
  }
}

void ObslugaSpine::SetZmiennaAlpha(float v) {
  alpha_ = v;
  eng::Skeleton* sk = Szkielet ? Szkielet->skeleton() : nullptr;
  if (!sk) return;
  // Each bone keeps its override rotation and gets just the new weight; names the skeleton lacks
  // are skipped.
  for (const std::string& nazwa : BoneSkel) {
    if (eng::Bone* b = sk->FindBone(nazwa)) b->SetWorldRotationOverride(b->overrideRotation(), v);
  }
}

void ObslugaSpine::Update() {
  const Dragon* d = DragonSkr.get();
  if (!d) return;
  if (SkelAnim) {
    // At a VelX of 30 the animation runs at double speed, at 15 at normal speed; at 3 or below it
    // stands at speed 1.
    SkelAnim->speed = d->VelX > 3 ? d->VelX / 15 : 1;
    SkelAnim->SetBool("Stoi", d->VelX <= 3);
  }
  const eng::Vec3 p = transform().position();
  // RayT has one slot, so the count is 0 or 1. It stays 1 above ground even when the underground
  // flags make naZiemi false, which is why FixedUpdate tests its own conditions.
  intZZiemiaKrawedz =
      eng::Physics2D::RaycastNonAlloc({p.x, p.y}, {0, -1}, RayT, kPromien, ZiemiaLayer);
  const bool naZiemi = intZZiemiaKrawedz > 0 && !d->UnderGroundT && !d->BylPodZiemia;
  // Acts on the change alone; calling OnGraund each frame would restart the fade over and over.
  if (naZiemi != NaZiemi) {
    NaZiemi = naZiemi;
    OnGraund(naZiemi);
  }
}

void ObslugaSpine::OnGraund(bool isItOnGround) {
  // Ends a fade still running so that two never write the weight together. The new one starts from
  // the current weight: landing at 0.6 goes from 0.6 to 0 in 0.4 s.
  Tween.Kill();
  PokazStopy(isItOnGround);
  Tween = eng::Tween::FloatFromTo(this, alpha_, isItOnGround ? 0.0f : 1.0f, 0.4f,
                                  [self = eng::Ref<ObslugaSpine>(this)](float v) {
                                    if (self) self->SetZmiennaAlpha(v);
                                  })
              .SetEase(eng::Ease::Linear);
  if (PartDym) {
    if (isItOnGround) {
      PartDym->Play();
    } else {
      PartDym->Stop();
    }
  }
  Biegnie = isItOnGround;
  if (SkelAnim) SkelAnim->SetBool("Biegnie", isItOnGround);
}

// The legs press the running dragon along and onto the ground.
void ObslugaSpine::FixedUpdate() {
  const Dragon* d = DragonSkr.get();
  if (!d || !Rig || d->BylPodZiemia || d->NurkujT || intZZiemiaKrawedz == 0) return;
  const eng::Vec2 v = Rig->velocity();
  // At or above MaxSpeedX, in either direction, the legs add nothing. Below it they push forward,
  // and press down too once the speed exceeds MinSpeedX.
  if (std::fabs(v.x) >= d->MaxSpeedX) return;
  Rig->AddForce({540, 0});
  if (v.x > d->MinSpeedX) Rig->AddForce({0, -200});
}
