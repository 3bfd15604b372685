#pragma once
// The colour layers of a piece of vector art: its parts grouped by colour role (and the
// colour the file gives them), each layer drawn in one colour. The backends rasterise
// every layer once, in white, and colour it as they draw, so that a theme, a sprite's own
// role colours and its tint change nothing but a colour.
#include <cstdint>
#include <vector>

#include "platform/render/VectorArt.h"

namespace eng {

struct ArtLayers {
  std::vector<uint16_t> partLayer;  // the layer of each part
  std::vector<uint16_t> firstPart;  // the first part of each layer, in painting order

  static ArtLayers Of(const VectorArt& art);
  size_t size() const { return firstPart.size(); }
};

}  // namespace eng
