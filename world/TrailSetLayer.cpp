/*
 * The values are copied once, in Awake, so a later change to the fields does not reach the trail.
 */
#include "world/TrailSetLayer.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/TrailRenderer.h"

REGISTER_COMPONENT(TrailSetLayer);

void TrailSetLayer::Fields(eng::FieldVisitor& v) {
  v("Trail", Trail);
  v("SortingLayerName", SortingLayerName);
  v("SortingOrder", SortingOrder);
}

void TrailSetLayer::Awake() {
  if (!Trail) return;
  Trail->SetSortingLayer(SortingLayerName);
  Trail->sortingOrder = SortingOrder;
}
