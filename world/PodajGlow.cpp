/*
 * Enters its sprite in two GradientBackground lists while enabled and takes it out again when
 * disabled.
 */
#include "world/PodajGlow.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajGlow);

void PodajGlow::Fields(eng::FieldVisitor& v) { v("MojSprajt", MojSprajt); }

void PodajGlow::OnEnable() {
  GradientBackground* gb = GradientBackground::instance;
  // With no background at this moment the sprite is not entered, and nothing retries until the
  // next enable.
  if (!gb) return;
  GradientBackground& g = *gb;
  GradientBackground::Dolacz(g.GlowTk2Rend, MojSprajt.get());
  GradientBackground::Dolacz(g.GlowTk2, MojSprajt.get());
}

void PodajGlow::OnDisable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  // Both lists joined in OnEnable must be left here.
  GradientBackground::Odlacz(g->GlowTk2Rend, MojSprajt.get());
  GradientBackground::Odlacz(g->GlowTk2, MojSprajt.get());
}
