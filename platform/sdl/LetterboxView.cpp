/*
 * Fits a logical picture into an output of another size with one uniform scale, and maps output
 * points back through that scale and offset.
 */
#include "platform/sdl/LetterboxView.h"

#include <algorithm>
#include <cmath>

namespace eng {

LetterboxView LetterboxView::Fit(int ow, int oh, int lw, int lh) {
  LetterboxView v;
  // At least 1 each, so no division here or by scale in ToLogical meets a zero.
  v.outputWidth = std::max(ow, 1);
  v.outputHeight = std::max(oh, 1);
  v.logicalWidth = std::max(lw, 1);
  v.logicalHeight = std::max(lh, 1);
  float sx = static_cast<float>(v.outputWidth) / static_cast<float>(v.logicalWidth);
  float sy = static_cast<float>(v.outputHeight) / static_cast<float>(v.logicalHeight);
  // A 1280x720 view in a 1000x1000 output: min(0.78, 1.39) gives 1000x562.5, and top is
  // floor(218.75) = 218.
  v.scale = std::min(sx, sy);
  v.width = static_cast<float>(v.logicalWidth) * v.scale;
  v.height = static_cast<float>(v.logicalHeight) * v.scale;
  // Whole pixels, so that the bars and the picture do not share a blurred column.
  v.left = std::floor((static_cast<float>(v.outputWidth) - v.width) * 0.5f);
  v.top = std::floor((static_cast<float>(v.outputHeight) - v.height) * 0.5f);
  return v;
}

Vec2 LetterboxView::ToLogical(Vec2 o) const {
  return {(o.x - left) / scale, static_cast<float>(logicalHeight) - (o.y - top) / scale};
}

Vec2 LetterboxView::ToLogicalClamped(Vec2 o) const {
  Vec2 p = ToLogical(o);
  return {std::clamp(p.x, 0.0f, static_cast<float>(logicalWidth)),
          std::clamp(p.y, 0.0f, static_cast<float>(logicalHeight))};
}

}  // namespace eng
