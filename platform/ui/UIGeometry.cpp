/*
 * Builds outlines, turns them into triangle lists and cuts those lists down to a filled share.
 * Convex outlines go through Fan, other simple ones through Triangulate; Fill then picks
 * half-planes for the direction and has ClipAll keep what lies inside them. Angles are in degrees,
 * anticlockwise from the positive x axis with y up. The functions share no state and return new
 * vectors, so they may be called in any order.
 */
#include "platform/ui/UIGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace eng::uigeom {
namespace {

constexpr float kEpsilon = 1e-6f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Testing i + 1 < size, not i < size - 1, keeps the unsigned count from wrapping on an empty
// outline. Fewer than three points add nothing; five points add three triangles.
void AppendFan(const std::vector<Vec2>& poly, Triangles& out) {
  for (size_t i = 1; i + 1 < poly.size(); ++i) {
    out.push_back(poly[0]);
    out.push_back(poly[i]);
    out.push_back(poly[i + 1]);
  }
}

// A half-plane a*x + b*y + c >= 0.
struct HalfPlane {
  float a, b, c;
  float Of(Vec2 p) const { return a * p.x + b * p.y + c; }
};

// A small convex polygon on the stack: a triangle cut by two half-planes has at most five
// corners, so clipping the many triangles of a shape allocates nothing.
struct SmallPoly {
  // ClipHalfPlane writes here without a bounds check. Each plane adds at most one corner to a
  // convex polygon, so eight slots hold a triangle cut by up to five planes.
  std::array<Vec2, 8> p;
  int n = 0;
};

// Keeps the part of a convex polygon inside the half-plane.
void ClipHalfPlane(const SmallPoly& in, const HalfPlane& h, SmallPoly& out) {
  out.n = 0;
  for (int i = 0; i < in.n; ++i) {
    Vec2 p = in.p[i], q = in.p[(i + 1) % in.n];
    float dp = h.Of(p), dq = h.Of(q);
    if (dp >= 0) out.p[out.n++] = p;
    // The edge crosses the line, so dp and dq differ in sign and the divisor is not zero. With dp
    // = 3 and dq = -1 the new corner lies 0.75 of the way from p to q.
    if ((dp >= 0) != (dq >= 0)) out.p[out.n++] = p + (q - p) * (dp / (dp - dq));
  }
}

Triangles ClipAll(const Triangles& tris, std::initializer_list<HalfPlane> planes) {
  Triangles out;
  out.reserve(tris.size());
  SmallPoly a, b;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    a.p[0] = tris[i];
    a.p[1] = tris[i + 1];
    a.p[2] = tris[i + 2];
    a.n = 3;
    for (const HalfPlane& h : planes) {
      ClipHalfPlane(a, h, b);
      // Each plane's result becomes the next one's input, and the final polygon ends up in `a`
      // whatever the number of planes.
      std::swap(a, b);
      if (a.n < 3) break;
    }
    for (int k = 1; k + 1 < a.n; ++k) out.insert(out.end(), {a.p[0], a.p[k], a.p[k + 1]});
  }
  return out;
}

// Points anticlockwise of the ray from `c` at angle `deg`.
HalfPlane LeftOf(Vec2 c, float deg) {
  // At 0 degrees d is (1, 0) and the plane becomes y - c.y >= 0, the points level with the centre
  // or above it.
  Vec2 d{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)};
  // cross(d, p - c) >= 0
  return {-d.y, d.x, d.y * c.x - d.x * c.y};
}
HalfPlane RightOf(Vec2 c, float deg) {
  HalfPlane h = LeftOf(c, deg);
  return {-h.a, -h.b, -h.c};
}

// The wedge from angle lo anticlockwise to hi (at most 180 degrees wide).
Triangles ClipWedge(const Triangles& tris, Vec2 c, float lo, float hi) {
  return ClipAll(tris, {LeftOf(c, lo), RightOf(c, hi)});
}

Triangles Radial(const Triangles& tris, Vec2 centre, float startDeg, float sweepDeg,
                 bool clockwise) {
  // The swept wedge as an anticlockwise interval [lo, hi].
  float lo = clockwise ? startDeg - sweepDeg : startDeg;
  float hi = clockwise ? startDeg : startDeg + sweepDeg;
  // Two half-planes meet in a wedge of at most 180 degrees, so a wider sweep is cut in two. A
  // clockwise 270 from 90 gives lo = -180 and hi = 90, clipped as -180 to 0 and 0 to 90.
  if (sweepDeg <= 180.0f) return ClipWedge(tris, centre, lo, hi);
  Triangles out = ClipWedge(tris, centre, lo, lo + 180.0f);
  Triangles rest = ClipWedge(tris, centre, lo + 180.0f, hi);
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

}  // namespace

std::vector<Vec2> RoundedRect(const UIRect& r, float radius, int segmentsPerCorner) {
  // Half the shorter side is the most a corner can take before arcs overlap: a 100 by 20 box asked
  // for 30 gets 10. Negative radii become 0.
  radius = std::clamp(radius, 0.0f, std::min(r.width(), r.height()) * 0.5f);
  if (radius <= kEpsilon) {
    return {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
  }
  std::vector<Vec2> out;
  const Vec2 centres[4] = {{r.xMax - radius, r.yMin + radius},
                           {r.xMax - radius, r.yMax - radius},
                           {r.xMin + radius, r.yMax - radius},
                           {r.xMin + radius, r.yMin + radius}};
  int seg = std::max(1, segmentsPerCorner);
  for (int corner = 0; corner < 4; ++corner) {
    // Corner 0 is the bottom right and its arc runs from -90 to 0 degrees; the next starts at 0,
    // so the whole outline runs anticlockwise. Both arc ends are included, which gives 28 points
    // for 6 segments.
    float start = -90.0f + 90.0f * static_cast<float>(corner);
    for (int i = 0; i <= seg; ++i) {
      float a = (start + 90.0f * static_cast<float>(i) / static_cast<float>(seg)) * kDeg2Rad;
      out.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
    }
  }
  return out;
}

std::vector<Vec2> Ellipse(const UIRect& r, int segments) {
  std::vector<Vec2> out;
  Vec2 c = r.center();
  Vec2 half{r.width() * 0.5f, r.height() * 0.5f};
  // Fewer than three points would enclose nothing. The loop stops one step short of the full turn,
  // so the first point is not repeated.
  int n = std::max(3, segments);
  for (int i = 0; i < n; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({c.x + std::cos(a) * half.x, c.y + std::sin(a) * half.y});
  }
  return out;
}

Triangles Fan(const std::vector<Vec2>& outline) {
  Triangles out;
  AppendFan(outline, out);
  return out;
}

Triangles Triangulate(const std::vector<Vec2>& outline) {
  Triangles out;
  std::vector<Vec2> p = outline;
  if (p.size() < 3) return out;
  float signedArea = 0;
  for (size_t i = 0; i < p.size(); ++i) signedArea += Cross(p[i], p[(i + 1) % p.size()]);
  // The ear test below takes a positive cross product as a convex corner, which holds only for
  // anticlockwise outlines.
  if (signedArea < 0) std::reverse(p.begin(), p.end());
  auto inside = [](Vec2 a, Vec2 b, Vec2 c, Vec2 x) {
    // Points on an edge count as inside, so a corner that merely touches the candidate triangle
    // also blocks it.
    return Cross(b - a, x - a) >= 0 && Cross(c - b, x - b) >= 0 && Cross(a - c, x - c) >= 0;
  };
  // Each pass removes a point or leaves the loop, so this limit is a backstop, not the normal way
  // out.
  size_t guard = p.size() * p.size() + 8;
  while (p.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < p.size(); ++i) {
      size_t ip = (i + p.size() - 1) % p.size(), in = (i + 1) % p.size();
      Vec2 a = p[ip], b = p[i], c = p[in];
      if (Cross(b - a, c - b) <= kEpsilon) continue;  // reflex or flat corner
      bool empty = true;
      for (size_t k = 0; k < p.size() && empty; ++k) {
        if (k != ip && k != i && k != in && inside(a, b, c, p[k])) empty = false;
      }
      if (!empty) continue;
      out.insert(out.end(), {a, b, c});
      // Erasing shifts the indices after i, hence the break and a new scan from the first point.
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // A self-crossing outline has no ear left: fan the rest rather than lose it.
    if (!clipped) break;
  }
  // Normally three points are left here and the fan adds the last triangle.
  AppendFan(p, out);
  return out;
}

Triangles Fill(const Triangles& tris, const UIRect& b, UIFillDirection direction, float amount,
               bool invert) {
  amount = mathf::Clamp01(amount);
  if (amount >= 1.0f) return tris;
  if (amount <= 0.0f) return {};
  switch (direction) {
    case UIFillDirection::Horizontal: {
      // A box from -100 to 100 at 0.25 is cut at x = -50 and keeps what is left of it; inverted,
      // it is cut at 50 and keeps what is right of it.
      float x = invert ? b.xMax - amount * b.width() : b.xMin + amount * b.width();
      return ClipAll(tris, {invert ? HalfPlane{1, 0, -x} : HalfPlane{-1, 0, x}});
    }
    case UIFillDirection::Vertical: {
      float y = invert ? b.yMax - amount * b.height() : b.yMin + amount * b.height();
      return ClipAll(tris, {invert ? HalfPlane{0, 1, -y} : HalfPlane{0, -1, y}});
    }
    case UIFillDirection::Radial90:
      // At 0.5 the normal fill keeps the wedge from 45 to 90 degrees, the inverted one that from 0
      // to 45.
      return invert ? Radial(tris, {b.xMin, b.yMin}, 0, 90 * amount, false)
                    : Radial(tris, {b.xMin, b.yMin}, 90, 90 * amount, true);
    case UIFillDirection::Radial180: {
      Vec2 c{(b.xMin + b.xMax) * 0.5f, b.yMin};
      return invert ? Radial(tris, c, 0, 180 * amount, false)
                    : Radial(tris, c, 180, 180 * amount, true);
    }
    case UIFillDirection::Radial360:
      return Radial(tris, b.center(), 90, 360 * amount, !invert);
  }
  return tris;
}

float Area(const Triangles& tris) {
  float a = 0;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    // The absolute value lets triangles of either winding count; overlapping ones are counted
    // twice.
    a += std::fabs(Cross(tris[i + 1] - tris[i], tris[i + 2] - tris[i])) * 0.5f;
  }
  return a;
}

UIRect BoundsOf(const std::vector<Vec2>& points) {
  if (points.empty()) return {};
  // Starting from the first point, not from a zero rectangle, keeps the origin out of the bounds.
  UIRect r{points[0].x, points[0].y, points[0].x, points[0].y};
  for (Vec2 p : points) {
    r.xMin = std::min(r.xMin, p.x);
    r.yMin = std::min(r.yMin, p.y);
    r.xMax = std::max(r.xMax, p.x);
    r.yMax = std::max(r.yMax, p.y);
  }
  return r;
}

}  // namespace eng::uigeom
