#include "platform/render/ArtLayers.h"

namespace eng {

ArtLayers ArtLayers::Of(const VectorArt& art) {
  ArtLayers out;
  out.partLayer.resize(art.parts.size());
  for (size_t i = 0; i < art.parts.size(); ++i) {
    const ArtPart& p = art.parts[i];
    size_t layer = 0;
    // Parts of one role differ only where the file gives them different colours.
    while (layer < out.firstPart.size()) {
      const ArtPart& q = art.parts[out.firstPart[layer]];
      if (q.roleId == p.roleId && q.role == p.role && q.color == p.color) break;
      ++layer;
    }
    if (layer == out.firstPart.size()) out.firstPart.push_back(static_cast<uint16_t>(i));
    out.partLayer[i] = static_cast<uint16_t>(layer);
  }
  return out;
}

}  // namespace eng
