/*
 * Builds the outline, triangle indices and bounding box of a slot's shape. Polygons may be concave
 * and go through ear clipping; circles and rounded rectangles are convex, so a fan from point 0
 * covers them. Each Make method replaces the outline and indices together, because the indices are
 * positions in that outline, and fits the box last from the finished points.
 */
#include "platform/anim/Attachment.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. A unit
// square gives 1 or -1.
float SignedArea(const std::vector<Vec2>& p) {
  float area = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vec2& a = p[i];
    const Vec2& b = p[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise triangle; points on an edge count as inside, so that an ear never
  // swallows a vertex that touches it.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

std::vector<int> Attachment::Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> out;
  size_t n = outline.size();
  if (n < 3) return out;
  float area = SignedArea(outline);
  if (std::fabs(area) < 1e-9f) return out;
  // Work counter-clockwise.
  std::vector<int> ring(n);
  // Only the visiting order is reversed for a clockwise outline: four points give the ring 3, 2,
  // 1, 0. The values still index the caller's outline, so the points need no reordering.
  for (size_t i = 0; i < n; ++i) ring[i] = static_cast<int>(area > 0 ? i : n - 1 - i);
  size_t guard = 0;
  // Each pass cuts one ear and shortens the ring by one, so n - 3 passes are enough; the guard is
  // only an upper bound.
  while (ring.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    for (size_t i = 0; i < ring.size(); ++i) {
      int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i],
          ic = ring[(i + 1) % ring.size()];
      Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
      if (Cross(a, b, c) <= 1e-12f) continue;  // reflex or flat corner
      bool empty = true;
      for (int j : ring) {
        if (j == ia || j == ib || j == ic) continue;
        if (InTriangle(outline[j], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      // Removing the ear's tip joins its two neighbours, which can turn them into ears, so the
      // search starts again from the front.
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // a self-crossing outline: draw what was found
  }
  // The last three corners form the final triangle without an ear test. A quad thus yields one ear
  // plus this one, six indices in all; a triangle comes straight here.
  if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

void Attachment::FitBox() {
  boxMin = boxMax = points.empty() ? Vec2{} : points[0];
  for (const Vec2& p : points) {
    boxMin = {std::min(boxMin.x, p.x), std::min(boxMin.y, p.y)};
    boxMax = {std::max(boxMax.x, p.x), std::max(boxMax.y, p.y)};
  }
}

// On false the new outline and its box are already in place, but without triangles.
bool Attachment::MakePolygon(std::vector<Vec2> outline) {
  shape = AttachmentShape::Polygon;
  points = std::move(outline);
  indices = Triangulate(points);
  FitBox();
  return !indices.empty();
}

bool Attachment::MakeCircle(Vec2 centre, float radius, int segments) {
  shape = AttachmentShape::Circle;
  points.clear();
  indices.clear();
  // Written as a negation so that NaN is refused along with zero and negative radii.
  if (!(radius > 0)) return false;
  // A request for 3 segments becomes 6. The default 20 gives 20 points and 18 triangles.
  segments = std::clamp(segments, 6, 96);
  for (int i = 0; i < segments; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  // A fan from the first point is enough for a convex ring.
  for (int i = 1; i + 1 < segments; ++i) indices.insert(indices.end(), {0, i, i + 1});
  FitBox();
  return true;
}

bool Attachment::MakeRoundedRect(Vec2 centre, float width, float height, float radius,
                                 float rotation, int cornerSegments) {
  shape = AttachmentShape::RoundedRect;
  points.clear();
  indices.clear();
  if (!(width > 0) || !(height > 0)) return false;
  float hw = width * 0.5f, hh = height * 0.5f;
  // The radius can't exceed half the shorter side: a 4 by 2 box asked for radius 3 gets 1, and its
  // short ends become half circles.
  radius = std::clamp(radius, 0.0f, std::min(hw, hh));
  // Sharp corners use zero segments, one point each, and the angle formula below then skips its
  // division by this count.
  cornerSegments = radius > 0 ? std::clamp(cornerSegments, 1, 16) : 0;
  const Vec2 corners[4] = {{hw - radius, hh - radius},
                           {-hw + radius, hh - radius},
                           {-hw + radius, -hh + radius},
                           {hw - radius, -hh + radius}};
  std::vector<Vec2> local;
  for (int c = 0; c < 4; ++c) {
    // Corners run counter-clockwise from the upper right, each arc starting a quarter turn after
    // the last, so the arcs join into one convex ring. Four segments give five points per corner,
    // 20 in total.
    float start = static_cast<float>(c) * kPi * 0.5f;
    for (int s = 0; s <= cornerSegments; ++s) {
      float a = start + (cornerSegments ? kPi * 0.5f * static_cast<float>(s) /
                                              static_cast<float>(cornerSegments)
                                        : 0.0f);
      local.push_back({corners[c].x + radius * std::cos(a), corners[c].y + radius * std::sin(a)});
      if (radius <= 0) break;
    }
  }
  float cr = std::cos(rotation * kDeg2Rad), sr = std::sin(rotation * kDeg2Rad);
  for (const Vec2& p : local) {
    points.push_back({centre.x + p.x * cr - p.y * sr, centre.y + p.x * sr + p.y * cr});
  }
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    indices.insert(indices.end(), {0, i, i + 1});
  }
  FitBox();
  return true;
}

}  // namespace eng
