/*
 * Joins the skeleton to GradientBackground's spineTerenCien on enable and takes it out on disable,
 * with dolaczony_ pairing the two.
 */
#include "world/pKolCienSpine.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(pKolCienSpine);

void pKolCienSpine::Fields(eng::FieldVisitor& v) { v("SkelAnim", SkelAnim); }

void pKolCienSpine::OnEnable() { StartSequence(DolaczE()); }

eng::Sequence pKolCienSpine::DolaczE() {
  co_await eng::NextFrame();
  GradientBackground* g = GradientBackground::instance;
  if (!g || !SkelAnim || !SkelAnim->skeleton()) co_return;
  GradientBackground::Dolacz(g->spineTerenCien, SkelAnim.get());
  // Set only after joining, so a disable during the one-frame wait or after a failed check removes
  // nothing.
  dolaczony_ = true;
  eng::Color f = g->MatFillKolorT;
  // The fill colour's own alpha is dropped for 0.5.
  SkelAnim->skeleton()->color = {f.r, f.g, f.b, 0.5f};
}

void pKolCienSpine::OnDisable() {
  GradientBackground* g = GradientBackground::instance;
  if (g && dolaczony_) GradientBackground::Odlacz(g->spineTerenCien, SkelAnim.get());
  dolaczony_ = false;
}
