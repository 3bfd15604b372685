/*
 * Keeps its sprite in the shared GlowTk2Rend list and in GlowKolTk2 for as long as it is enabled.
 */
#include "world/PodajGlowKol.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajGlowKol);

void PodajGlowKol::Fields(eng::FieldVisitor& v) { v("MojSprajt", MojSprajt); }

void PodajGlowKol::OnEnable() {
  GradientBackground* gb = GradientBackground::instance;
  if (!gb) return;
  GradientBackground& g = *gb;
  GradientBackground::Dolacz(g.GlowTk2Rend, MojSprajt.get());
  // This list is the one difference from PodajGlow, which joins GlowTk2 instead; OnDisable must
  // name the same one.
  GradientBackground::Dolacz(g.GlowKolTk2, MojSprajt.get());
}

void PodajGlowKol::OnDisable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  GradientBackground::Odlacz(g->GlowTk2Rend, MojSprajt.get());
  GradientBackground::Odlacz(g->GlowKolTk2, MojSprajt.get());
}
