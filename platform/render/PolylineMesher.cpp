/*
 * Gives each point two vertices, one on either side of the line, and joins neighbouring pairs with
 * two triangles. Geometry is appended to the command, so indices start from the vertices already
 * there.
 */
#include "platform/render/PolylineMesher.h"

namespace eng {
namespace {

Vec2 Normal(Vec2 d) { return {-d.y, d.x}; }

}  // namespace

void PolylineMesher::Strip(const std::vector<Vec2>& pts, const std::vector<float>& widths,
                           const std::vector<Color>& colors, bool loop, DrawCommand& out) {
  size_t n = pts.size();
  if (n < 2 || widths.size() < n || colors.size() < n) return;
  int base = static_cast<int>(out.vertices.size());
  for (size_t i = 0; i < n; ++i) {
    bool hasPrev = i > 0 || loop, hasNext = i + 1 < n || loop;
    Vec2 prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n];
    Vec2 dIn = hasPrev ? (pts[i] - prev).normalized() : Vec2{};
    Vec2 dOut = hasNext ? (next - pts[i]).normalized() : Vec2{};
    // The ends of an open strip have a direction on one side only and borrow it for the other.
    if (dIn.sqrMagnitude() == 0) dIn = dOut;
    if (dOut.sqrMagnitude() == 0) dOut = dIn;
    Vec2 tangent = (dIn + dOut).normalized();
    // When the line doubles straight back, the two directions cancel out and the outgoing one
    // stands in.
    if (tangent.sqrMagnitude() == 0) tangent = dOut.sqrMagnitude() > 0 ? dOut : Vec2{1, 0};
    Vec2 n1 = Normal(tangent);
    // Mitre: keep the strip's width across the joint, at most twice as long.
    float cosHalf = Vec2::Dot(n1, Normal(dOut.sqrMagnitude() > 0 ? dOut : tangent));
    // A right-angle turn has cosHalf 0.707 and a factor of 1.41.
    float miter = cosHalf > 0.5f ? 1.0f / cosHalf : 2.0f;
    Vec2 off = n1 * (widths[i] * 0.5f * miter);
    out.vertices.push_back({pts[i] + off, colors[i]});
    out.vertices.push_back({pts[i] - off, colors[i]});
  }
  size_t segs = loop ? n : n - 1;
  for (size_t s = 0; s < segs; ++s) {
    int a = base + static_cast<int>(2 * s), b = base + static_cast<int>(2 * ((s + 1) % n));
    out.indices.insert(out.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}

}  // namespace eng
