/*
 * Holds the data that describes a pickup gun's look and sound, and poses the rider for it.
 * GunBehav1 reads these fields for each shot and calls SetGun when its firing loop starts.
 */
#include "player/GunAnim.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "player/KsiezAnim.h"

REGISTER_COMPONENT(GunAnim);

void GunAnim::Fields(eng::FieldVisitor& v) {
  v("AnimWeponSet", AnimWeponSet);
  v("AnimFire", AnimFire);
  v("Lufa", Lufa);
  v("Lufy", Lufy);
  v("GunMuzzle", GunMuzzle);
  v("GunPart", GunPart);
  v("LuskaPart", LuskaPart);
  v("PociskPref", PociskPref);
  v("PociskiPref", PociskiPref);
  v("AudioFire", AudioFire);
  v("AudioKoniecBroni", AudioKoniecBroni);
}

// Does nothing until KsiezAnimSkr points to a rider with an animator.
void GunAnim::SetGun() {
  eng::Animator* a = KsiezAnimSkr ? KsiezAnimSkr->Anim.get() : nullptr;
  if (!a) return;
  a->SetLayerWeight(0, 0);
  a->SetLayerWeight(1, 1);
  a->SetLayerWeight(2, 1);
  a->Play(AnimWeponSet, 2, 0);
}
