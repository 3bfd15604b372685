/*
 * The fields are copied to the trail on each enable, so a change to Layer or id shows from the
 * next enable on.
 */
#include "world/TrailOrder.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/TrailRenderer.h"

REGISTER_COMPONENT(TrailOrder);

void TrailOrder::Fields(eng::FieldVisitor& v) {
  v("Taillll", Taillll);
  v("Layer", Layer);
  v("id", id);
}

void TrailOrder::OnEnable() {
  if (!Taillll) return;
  Taillll->Clear();
  Taillll->SetSortingLayer(Layer);
  Taillll->sortingOrder = id;
}
