/*
 * Copies the two sorting fields onto the trail once, in Awake, so later changes to the fields do
 * not reach it.
 */
#include "world/trailSorting.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/TrailRenderer.h"

REGISTER_COMPONENT(trailSorting);

void trailSorting::Fields(eng::FieldVisitor& v) {
  v("Trail", Trail);
  v("SortingOrder", SortingOrder);
  v("SortingLayerName", SortingLayerName);
}

void trailSorting::Awake() {
  if (!Trail) return;
  Trail->sortingOrder = SortingOrder;
  Trail->SetSortingLayer(SortingLayerName);
}
