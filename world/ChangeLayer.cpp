/*
 * Each enable starts a sequence that puts both renderer lists on LayerStart, waits a second and
 * puts them on LayerNaktrZmien.
 */
#include "world/ChangeLayer.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(ChangeLayer);

void ChangeLayer::Fields(eng::FieldVisitor& v) {
  v("Sprajty", Sprajty);
  v("SpineSprajty", SpineSprajty);
  v("LayerStart", LayerStart);
  v("LayerNaktrZmien", LayerNaktrZmien);
}

void ChangeLayer::OnEnable() { StartSequence(ZmienE()); }

void ChangeLayer::Ustaw(const std::string& warstwa) {
  for (auto* lista : {&Sprajty, &SpineSprajty}) {
    for (auto& r : *lista) {
      // Empty references are skipped, so a lost renderer does not stop the others from changing
      // layer.
      if (r) r->SetSortingLayer(warstwa);
    }
  }
}

eng::Sequence ChangeLayer::ZmienE() {
  Ustaw(LayerStart);
  co_await eng::WaitForSeconds(1);
  Ustaw(LayerNaktrZmien);
}
