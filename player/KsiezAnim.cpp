/*
 * Carries the rider's state for the dragon and the guns. Guns write Angle, and Update eases the
 * shown angle toward it and turns her gun hand. Start hands her to the dragon above her in the
 * hierarchy, and the movement cues arrive by name through the method table.
 */
#include "player/KsiezAnim.h"

#include "core/StoreItemsClass.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(KsiezAnim);

void KsiezAnim::Methods(eng::MethodTable& t) {
  t.Add("UnderGroundOn", &KsiezAnim::UnderGroundOn);
  t.Add("UnderGroundOf", &KsiezAnim::UnderGroundOf);
  t.Add("HitOnGround", &KsiezAnim::HitOnGround);
  t.Add("Jump", &KsiezAnim::Jump);
  t.Add("UsunBron", &KsiezAnim::UsunBron);
}

void KsiezAnim::Awake() {
  instance = this;
  if (!Anim) Anim = GetComponent<eng::Animator>();
}

void KsiezAnim::Fields(eng::FieldVisitor& v) {
  v("Anim", Anim);
  v("LufaKont", LufaKont);
}

// She tells the dragon she rides on about herself once it is all set up.
void KsiezAnim::Start() {
  if (Dragon* d = gameObject().GetComponentInParent<Dragon>()) d->KsiezAnimSkr = this;
}

void KsiezAnim::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void KsiezAnim::UnderGroundOn() { ++Podziemia; }
void KsiezAnim::UnderGroundOf() {}
void KsiezAnim::HitOnGround() { ++Ladowania; }
void KsiezAnim::Jump() { ++Skoki; }

void KsiezAnim::NadajNowaBron(const StoreItemsClass& item) {
  NowaBron = item.NazwaPomocDlaM;
  ++NadaneBronie;
}

// With no gun mounted it returns at once, so a repeated call leaves her pose alone.
void KsiezAnim::UsunBron() {
  if (!GunKontener) return;
  eng::Destroy(GunKontener.get());
  GunKontener = nullptr;
  GunAnim = nullptr;
  if (!Anim) return;
  Anim->Play("TurnOffGuns", 2, 0);
  Anim->SetLayerWeight(0, 2);  // the animator keeps weights within 0..1
  Anim->SetLayerWeight(1, 1);
  Anim->Play("TurnOffGuns", 1, 0);
}

void KsiezAnim::Update() { ObracenieGunem(); }

// AngleSmoth is never wrapped back, so the difference is reduced to -180..180 instead. From 90 to
// an Angle of -45: Angle becomes 315, d is 225, then -135, and the goal is -45, not the long way
// up to 315.
void KsiezAnim::ObracenieGunem() {
  if (Angle < 0) Angle += 360;
  float d = Angle - AngleSmoth;
  // The clamp holds rounding at the edges; a result of exactly 360 becomes 0 on the next line.
  d = std::clamp(d - 360.0f * std::floor(d / 360.0f), 0.0f, 360.0f);
  if (d > 180) d -= 360;
  AngleSmoth =
      eng::mathf::SmoothDamp(AngleSmoth, AngleSmoth + d, VelS, 0.01f, eng::Time::deltaTime());
  if (LufaKont) LufaKont->SetRotation(eng::Quat::Euler(0, 0, AngleSmoth));
}
