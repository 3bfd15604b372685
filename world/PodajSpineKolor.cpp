/*
 * Lists itself in SkeletonList while enabled and tints the figure through Maluj, the single place
 * where the colour is worked out.
 */
#include "world/PodajSpineKolor.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajSpineKolor);

void PodajSpineKolor::Fields(eng::FieldVisitor& v) {
  v("SkelAnim", SkelAnim);
  v("Kolor", Kolor);
}

void PodajSpineKolor::Maluj(eng::Color mur) {
  // SkelAnim can be set and still have no skeleton, so both are checked.
  if (SkelAnim && SkelAnim->skeleton()) SkelAnim->skeleton()->color = mur * Kolor;
}

void PodajSpineKolor::OnEnable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  GradientBackground::Dolacz(g->SkeletonList, this);
  Maluj(g->ColMurTemp);
}

// Leaves the list but keeps the last tint.
void PodajSpineKolor::UsunKolorowanie() {
  if (GradientBackground* g = GradientBackground::instance)
    GradientBackground::Odlacz(g->SkeletonList, this);
}

void PodajSpineKolor::OnDisable() { UsunKolorowanie(); }
