#pragma once
// Turns the shapes of the vector art into triangles: simple polygons (concave ones too,
// either winding), circles and ellipses, rounded rectangles. Output is appended to a
// vertex list and an index list (three indices a triangle).
#include <vector>

#include "platform/core/Math.h"

namespace eng {

class Tessellator {
 public:
  // False when the outline is degenerate (fewer than three corners, no area, or it
  // crosses itself so that no ear can be cut); nothing is appended then.
  static bool Polygon(const std::vector<Vec2>& outline, std::vector<Vec2>& vertices,
                      std::vector<int>& indices);
  // A fan around the centre; `rotationDeg` turns the radii.
  static void Ellipse(Vec2 center, Vec2 radii, float rotationDeg, int segments,
                      std::vector<Vec2>& vertices, std::vector<int>& indices);
  static void RoundedRect(Vec2 center, Vec2 size, float radius, float rotationDeg,
                          int cornerSegments, std::vector<Vec2>& vertices,
                          std::vector<int>& indices);
  // Segments for a circle of this radius, enough to look round at game zoom.
  static int SegmentsFor(float radius);
  static float SignedArea(const std::vector<Vec2>& outline);
};

}  // namespace eng
