#pragma once
// Strips of triangles along a list of points, with a width and a colour per point and
// mitred joints (limited, so that sharp turns do not spike); lines and trails use it.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace eng {

class PolylineMesher {
 public:
  static void Strip(const std::vector<Vec2>& points, const std::vector<float>& widths,
                    const std::vector<Color>& colors, bool loop, DrawCommand& out);
};

}  // namespace eng
