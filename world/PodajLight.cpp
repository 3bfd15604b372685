/*
 * Keeps its sprite in the background's OknaWhiteTk2 list from enable to disable. Enabling paints
 * nothing, so the sprite holds its present colour until something works through that list.
 */
#include "world/PodajLight.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajLight);

void PodajLight::Fields(eng::FieldVisitor& v) { v("MojSprajt", MojSprajt); }

void PodajLight::OnEnable() {
  GradientBackground* gb = GradientBackground::instance;
  if (!gb) return;
  GradientBackground& g = *gb;
  GradientBackground::Dolacz(g.OknaWhiteTk2, MojSprajt.get());
}

void PodajLight::OnDisable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  GradientBackground::Odlacz(g->OknaWhiteTk2, MojSprajt.get());
}
