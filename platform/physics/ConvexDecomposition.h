#pragma once
// Turns a ground outline into convex pieces Box2D can hold (at most eight corners
// each), so that the ground is a filled area: a point or circle overlap inside the
// ground finds it, where an outline of edges would have no inside.
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

class ConvexDecomposition {
 public:
  // A simple polygon (either winding; the last point joins the first) cut into convex,
  // counter-clockwise pieces of at most `maxVertices` corners whose areas add up to the
  // polygon's. Duplicate and collinear points are dropped; fewer than three usable
  // points give no pieces. A self-crossing outline is cut as well as it goes, with a
  // log line.
  static std::vector<std::vector<Vec2>> Decompose(std::span<const Vec2> outline,
                                                  int maxVertices = 8);

  // Positive for a counter-clockwise polygon.
  static float SignedArea(std::span<const Vec2> polygon);
  // Counter-clockwise and convex (collinear corners allowed).
  static bool IsConvex(std::span<const Vec2> polygon);
  // Even-odd rule, for tests and tools.
  static bool ContainsPoint(std::span<const Vec2> polygon, Vec2 p);

 private:
  static std::vector<Vec2> Clean(std::span<const Vec2> outline);
  static std::vector<std::vector<int>> Triangulate(const std::vector<Vec2>& pts);
  static void MergePieces(const std::vector<Vec2>& pts, std::vector<std::vector<int>>& pieces,
                          int maxVertices);
};

}  // namespace eng
