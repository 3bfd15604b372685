/*
 * Enrols its sprite in the background's MurTk2 list while enabled, and copies the current
 * ColMurTemp at once instead of waiting for the next change.
 */
#include "world/PodajKolor.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajKolor);

void PodajKolor::Fields(eng::FieldVisitor& v) { v("Sprajkt", Sprajkt); }

void PodajKolor::OnEnable() {
  GradientBackground* gb = GradientBackground::instance;
  if (!gb) return;
  GradientBackground& g = *gb;
  GradientBackground::Dolacz(g.MurTk2, Sprajkt.get());
  if (Sprajkt) Sprajkt->color = g.ColMurTemp;
}

void PodajKolor::OnDisable() {
  // With no background there is no list to leave.
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  GradientBackground::Odlacz(g->MurTk2, Sprajkt.get());
}
