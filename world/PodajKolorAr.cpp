/*
 * Does for a vector of sprites what a single entry needs: each filled slot joins MurTk2 on its
 * own.
 */
#include "world/PodajKolorAr.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajKolorAr);

void PodajKolorAr::Fields(eng::FieldVisitor& v) { v("Sprajkt", Sprajkt); }

void PodajKolorAr::OnEnable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  for (auto& s : Sprajkt) {
    // Without this test the colour line below would dereference an empty slot.
    if (!s) continue;
    GradientBackground::Dolacz(g->MurTk2, s.get());
    s->color = g->ColMurTemp;
  }
}

void PodajKolorAr::OnDisable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  for (auto& s : Sprajkt) GradientBackground::Odlacz(g->MurTk2, s.get());
}
