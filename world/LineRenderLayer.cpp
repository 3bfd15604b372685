/*
 * Applies the layer and order once, in Awake, so changing LayerName or OrderInLayer afterwards
 * does not reach the line by itself.
 */
#include "world/LineRenderLayer.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/LineRenderer.h"

REGISTER_COMPONENT(LineRenderLayer);

void LineRenderLayer::Fields(eng::FieldVisitor& v) {
  v("RenderLine", RenderLine);
  v("LayerName", LayerName);
  v("OrderInLayer", OrderInLayer);
}

void LineRenderLayer::Awake() {
  if (!RenderLine) return;
  RenderLine->SetSortingLayer(LayerName);
  RenderLine->sortingOrder = OrderInLayer;
}
