#pragma once
// The look a mask component puts on a renderer: named colours ("_Color", a sky's
// "_ColorTop" ...) that replace the renderer's own.
#include <vector>

#include "platform/core/Assets.h"
#include "platform/render/Renderer.h"

class MaterialMaski : public eng::DataAsset {
 public:
  std::vector<eng::NamedColor> Kolory;

  // Puts every named colour on `r`.
  void Naloz(eng::Renderer& r) const;

  void Fields(eng::FieldVisitor& v) override;
};
