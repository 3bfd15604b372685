/*
 * Triangulates polygons by cutting ears, and ellipses and rounded rectangles as fans around a
 * centre vertex. Each shape appends its vertices and offsets its indices by the count already
 * present, so many shapes can share one pair of lists. Polygon triangles come out
 * counter-clockwise whichever way the outline runs.
 */
#include "platform/render/Tessellator.h"

#include <cmath>

namespace eng {
namespace {

// Twice the signed area of a, b, c: positive when the path turns left with y up, zero when the
// points are in line.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise triangle; points on an edge count as inside so that ears touching
  // another corner are not cut.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

Vec2 Rotate(Vec2 v, float cs, float sn) { return {v.x * cs - v.y * sn, v.x * sn + v.y * cs}; }

}  // namespace

// The shoelace sum, positive for a counter-clockwise outline: the unit square sums to 2 and
// returns 1.
float Tessellator::SignedArea(const std::vector<Vec2>& o) {
  float a = 0;
  for (size_t i = 0, n = o.size(); i < n; ++i) {
    const Vec2& p = o[i];
    const Vec2& q = o[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a * 0.5f;
}

bool Tessellator::Polygon(const std::vector<Vec2>& outline, std::vector<Vec2>& vertices,
                          std::vector<int>& indices) {
  size_t n = outline.size();
  float area = SignedArea(outline);
  if (n < 3 || std::fabs(area) < 1e-8f) return false;
  // Work on a counter-clockwise ring of indices into the outline.
  std::vector<int> ring(n);
  // A clockwise outline is read backwards, so four corners become 3, 2, 1, 0 and the ear test
  // needs only one sign.
  for (size_t i = 0; i < n; ++i) ring[i] = static_cast<int>(area > 0 ? i : n - 1 - i);
  std::vector<int> tris;
  tris.reserve((n - 2) * 3);
  size_t guard = 0;
  size_t i = 0;
  while (ring.size() > 3) {
    // guard counts corners tried since the last cut. Without the limit an outline with no ear
    // would loop forever; returning here leaves the output untouched, as tris is still local.
    if (guard++ > ring.size() * 2) return false;  // no ear left: crossing outline
    size_t m = ring.size();
    int ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
    Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
    // A reflex or straight corner fails here and cannot be cut.
    bool ear = Cross(a, b, c) > 1e-9f;
    for (size_t k = 0; ear && k < m; ++k) {
      int ik = ring[k];
      if (ik == ia || ik == ib || ik == ic) continue;
      if (InsideTriangle(outline[ik], a, b, c)) ear = false;
    }
    if (ear) {
      tris.insert(tris.end(), {ia, ib, ic});
      // After the erase, i already names the following corner, so it only needs wrapping at the
      // end of the ring.
      ring.erase(ring.begin() + static_cast<long>(i % m));
      guard = 0;
      if (i >= ring.size()) i = 0;
    } else {
      i = (i + 1) % m;
    }
  }
  tris.insert(tris.end(), {ring[0], ring[1], ring[2]});
  int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), outline.begin(), outline.end());
  for (int t : tris) indices.push_back(base + t);
  return true;
}

int Tessellator::SegmentsFor(float radius) {
  // A radius of 1 gives 28 segments; from 2.25 upwards the cap of 48 holds.
  int s = static_cast<int>(std::ceil(12 + radius * 16));
  return std::clamp(s, 12, 48);
}

void Tessellator::Ellipse(Vec2 center, Vec2 radii, float rotationDeg, int segments,
                          std::vector<Vec2>& vertices, std::vector<int>& indices) {
  segments = std::max(segments, 3);
  float cs = std::cos(rotationDeg * kDeg2Rad), sn = std::sin(rotationDeg * kDeg2Rad);
  int base = static_cast<int>(vertices.size());
  vertices.push_back(center);
  for (int s = 0; s < segments; ++s) {
    float t = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    vertices.push_back(center + Rotate({std::cos(t) * radii.x, std::sin(t) * radii.y}, cs, sn));
  }
  for (int s = 0; s < segments; ++s) {
    // The modulo closes the fan: with 12 segments the last triangle joins rim vertex 11 to rim
    // vertex 0.
    indices.insert(indices.end(), {base, base + 1 + s, base + 1 + (s + 1) % segments});
  }
}

void Tessellator::RoundedRect(Vec2 center, Vec2 size, float radius, float rotationDeg,
                              int cornerSegments, std::vector<Vec2>& vertices,
                              std::vector<int>& indices) {
  Vec2 half = size * 0.5f;
  // A 4 by 2 box allows a radius of at most 1, where the short sides become half circles.
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  cornerSegments = radius > 0 ? std::max(cornerSegments, 1) : 0;
  float cs = std::cos(rotationDeg * kDeg2Rad), sn = std::sin(rotationDeg * kDeg2Rad);
  // Corner centres counter-clockwise from the top right.
  const Vec2 corners[4] = {{half.x - radius, half.y - radius},
                           {-half.x + radius, half.y - radius},
                           {-half.x + radius, -half.y + radius},
                           {half.x - radius, -half.y + radius}};
  int base = static_cast<int>(vertices.size());
  vertices.push_back(center);
  int ringCount = 0;
  for (int k = 0; k < 4; ++k) {
    for (int s = 0; s <= cornerSegments; ++s) {
      // Corner k sweeps from k to k + 1 quarter turns, so corner 1 at its midpoint points to 135
      // degrees. Both ends are included: 4 segments give 5 vertices a corner and 20 on the rim.
      float t =
          (static_cast<float>(k) + (cornerSegments ? static_cast<float>(s) / cornerSegments : 0)) *
          kPi * 0.5f;
      Vec2 p = corners[k] + Vec2{std::cos(t), std::sin(t)} * radius;
      vertices.push_back(center + Rotate(p, cs, sn));
      ++ringCount;
      if (cornerSegments == 0) break;
    }
  }
  for (int s = 0; s < ringCount; ++s) {
    indices.insert(indices.end(), {base, base + 1 + s, base + 1 + (s + 1) % ringCount});
  }
}

}  // namespace eng
