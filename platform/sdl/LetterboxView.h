#pragma once
// Where the game's logical view (1280x720, y up) sits in the window's pixels (y down):
// as large as fits with the aspect kept, centred, with black bars on the other sides.
#include "platform/core/Math.h"

namespace eng {

struct LetterboxView {
  int outputWidth = 0, outputHeight = 0;
  int logicalWidth = 0, logicalHeight = 0;
  float scale = 1;  // output pixels per logical pixel
  float left = 0;   // the game area in output pixels
  float top = 0;
  float width = 0, height = 0;

  static LetterboxView Fit(int outputWidth, int outputHeight, int logicalWidth, int logicalHeight);

  // Logical (y up) to output (y down) and back.
  Vec2 ToOutput(Vec2 logical) const {
    return {left + logical.x * scale,
            top + (static_cast<float>(logicalHeight) - logical.y) * scale};
  }
  Vec2 ToLogical(Vec2 output) const;
  // The same, held inside the game area (touches on the bars land on its edge).
  Vec2 ToLogicalClamped(Vec2 output) const;
};

}  // namespace eng
