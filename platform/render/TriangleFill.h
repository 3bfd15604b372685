#pragma once
// Fills triangles whose corners have their own colours (gradients: ground, sky, fading
// trails) straight into a frame in memory, each pixel whose centre lies inside taken
// once. Edges are not smoothed, and two triangles that share an edge share it without a
// gap or a pixel drawn twice, so a mesh of them shows no seams even when translucent.
#include <cstdint>

#include "platform/core/Math.h"

namespace eng {

// A corner's colour, 0..255 per channel, not premultiplied.
struct FillColor {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

// 32 bits a pixel, ARGB (SDL's ARGB8888), drawn only inside the clip.
struct FillTarget {
  uint32_t* pixels = nullptr;
  int stride = 0;  // bytes from one row to the next
  int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

// Corners in pixels (y down). Colours are interpolated across the triangle; a translucent
// pixel goes OVER what is there.
void FillTriangle(const FillTarget& target, const Vec2 corners[3], const FillColor colors[3]);

}  // namespace eng
