/*
 * Awake finds the two renderers, OnEnable puts them on the background's lists and paints them in
 * its current colours, and OnDisable takes them off again.
 */
#include "world/TereinKolor.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(TereinKolor);

void TereinKolor::Awake() {
  MatFill = GetComponent<eng::Renderer>();
  for (const auto& ch : gameObject().children()) {
    if (auto* r = ch->GetComponent<eng::Renderer>()) {
      // The first direct child with a renderer is taken as the edge, so the order of the children
      // matters.
      MatEdger = r;
      break;
    }
  }
}

void TereinKolor::OnEnable() {
  GradientBackground* g = GradientBackground::instance;
  // Terrain enabled before the background exists stays off the lists until its next enable.
  if (!g) return;
  if (MatFill) {
    GradientBackground::Dolacz(g->MatFillList, MatFill.get());
    MatFill->color = g->MatFillKolorT;
  }
  if (MatEdger) {
    GradientBackground::Dolacz(g->MatEdgerList, MatEdger.get());
    MatEdger->color = g->MatEdgeKolorT;
  }
}

void TereinKolor::OnDisable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  GradientBackground::Odlacz(g->MatFillList, MatFill.get());
  GradientBackground::Odlacz(g->MatEdgerList, MatEdger.get());
}
