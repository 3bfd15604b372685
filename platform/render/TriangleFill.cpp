#include "platform/render/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace eng {
namespace {

// Channels carry 16 fractional bits while they are interpolated along a row.
constexpr int kFraction = 16;

// Where an edge crosses the row whose centre is at `y`. The edge is always taken from
// its upper end (lower x first on a tie), so two triangles sharing it get the same x to
// the last bit.
struct Edge {
  Vec2 top, bottom;
  float slope = 0;  // x per row
  bool Spans(float y) const { return top.y <= y && y < bottom.y; }
  float XAt(float y) const { return top.x + (y - top.y) * slope; }
};

Edge MakeEdge(Vec2 a, Vec2 b) {
  bool aFirst = a.y < b.y || (a.y == b.y && a.x < b.x);
  Edge e = aFirst ? Edge{a, b} : Edge{b, a};
  if (e.bottom.y > e.top.y) e.slope = (e.bottom.x - e.top.x) / (e.bottom.y - e.top.y);
  return e;
}

// A value that changes linearly across the triangle: at (x, y) it is x*dx + y*dy + at0.
struct Plane {
  float dx = 0, dy = 0, at0 = 0;
  float At(float x, float y) const { return x * dx + y * dy + at0; }
};

Plane MakePlane(const Vec2 p[3], float v0, float v1, float v2, float det) {
  float ex1 = p[1].x - p[0].x, ey1 = p[1].y - p[0].y;
  float ex2 = p[2].x - p[0].x, ey2 = p[2].y - p[0].y;
  Plane pl;
  pl.dx = ((v1 - v0) * ey2 - (v2 - v0) * ey1) / det;
  pl.dy = ((v2 - v0) * ex1 - (v1 - v0) * ex2) / det;
  pl.at0 = v0 - p[0].x * pl.dx - p[0].y * pl.dy;
  return pl;
}

// The first whole pixel whose centre lies at or past `edge`, kept within lo..hi; plain
// integer steps, as std::ceil is a slow library call on the processors we build for.
int FirstCentreAtOrPast(float edge, int lo, int hi) {
  float v = edge - 0.5f;
  // Written so that a NaN from a degenerate edge lands on lo as well.
  if (!(v > static_cast<float>(lo))) return lo;
  if (!(v < static_cast<float>(hi))) return hi;
  int i = static_cast<int>(v);  // truncates towards zero
  return i + (static_cast<float>(i) < v ? 1 : 0);
}

constexpr float kOne = 1 << kFraction;
constexpr int32_t kMaxFixed = (255 << kFraction) + (1 << kFraction) - 1;

// A channel's value, 0..255 (a NaN from a degenerate triangle as 0), in fixed point.
int32_t Fixed(float v) {
  if (!(v > 0)) return 0;
  return static_cast<int32_t>(std::min(v, 255.0f) * kOne + 0.5f);
}

// A step along a row in fixed point, no larger than a channel's whole range.
int32_t FixedStep(float perPixel) {
  float v = perPixel * kOne;
  if (!(v > -kMaxFixed)) return v == v ? -kMaxFixed : 0;
  return static_cast<int32_t>(std::min(v, static_cast<float>(kMaxFixed)));
}

uint32_t Channel(int32_t fixed) { return static_cast<uint32_t>(fixed >> kFraction); }

// (a * b) / 255, rounded, for 0..255 values.
uint32_t Mul255(uint32_t a, uint32_t b) {
  uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// dst × keep / 255 for every channel, two at a time, with the rounding of Mul255.
uint32_t Keep(uint32_t dst, uint32_t keep) {
  uint32_t rb = (dst & 0xFF00FFu) * keep + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  uint32_t ag = ((dst >> 8) & 0xFF00FFu) * keep + 0x800080u;
  ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// Premultiplied source plus what shows through never passes 255 in any channel.
uint32_t Premultiply(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return (a << 24) | (Mul255(r, a) << 16) | (Mul255(g, a) << 8) | Mul255(b, a);
}

uint32_t Over(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return Keep(dst, 255 - a) + Premultiply(r, g, b, a);
}

struct Span {
  int32_t v[4];     // r, g, b, a at the first pixel
  int32_t step[4];  // per pixel
};

uint32_t OpaquePixel(int32_t r, int32_t g, int32_t b) {
  return 0xFF000000u | (static_cast<uint32_t>(r) & 0xFF0000u) |
         ((static_cast<uint32_t>(g) >> 8) & 0xFF00u) | (static_cast<uint32_t>(b) >> kFraction);
}

// One translucent colour OVER a row, free of branches so that it runs several pixels
// at a time.
void BlendRow(uint32_t* row, int x0, int x1, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  const uint32_t src = Premultiply(r, g, b, a), keep = 255 - a;
  for (int x = x0; x < x1; ++x) row[x] = Keep(row[x], keep) + src;
}

void FillRow(uint32_t* row, int x0, int x1, const Span& s, bool opaque) {
  int32_t r = s.v[0], g = s.v[1], b = s.v[2], a = s.v[3];
  bool flat = s.step[0] == 0 && s.step[1] == 0 && s.step[2] == 0 && s.step[3] == 0;
  if (opaque && flat) {
    std::fill(row + x0, row + x1, OpaquePixel(r, g, b));
  } else if (flat) {
    uint32_t sa = Channel(a);
    if (sa == 255) {
      std::fill(row + x0, row + x1, OpaquePixel(r, g, b));
    } else if (sa > 0) {
      BlendRow(row, x0, x1, Channel(r), Channel(g), Channel(b), sa);
    }
  } else if (opaque) {
    // Kept free of branches: the compiler runs it several pixels at a time.
    for (int x = x0; x < x1; ++x) {
      row[x] = OpaquePixel(r, g, b);
      r += s.step[0];
      g += s.step[1];
      b += s.step[2];
    }
  } else {
    for (int x = x0; x < x1; ++x) {
      uint32_t sa = Channel(a);
      if (sa == 255) {
        row[x] = OpaquePixel(r, g, b);
      } else if (sa > 0) {
        row[x] = Over(row[x], Channel(r), Channel(g), Channel(b), sa);
      }
      r += s.step[0];
      g += s.step[1];
      b += s.step[2];
      a += s.step[3];
    }
  }
}

}  // namespace

void FillTriangle(const FillTarget& t, const Vec2 p[3], const FillColor c[3]) {
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return;
  }
  float det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
  if (det == 0) return;
  float top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
  // Rows whose centres (y + 0.5) lie in [top, bottom).
  int y0 = FirstCentreAtOrPast(top, t.clipY0, t.clipY1);
  int y1 = FirstCentreAtOrPast(bottom, t.clipY0, t.clipY1);
  if (y0 >= y1) return;

  bool opaque = c[0].a == 255 && c[1].a == 255 && c[2].a == 255;
  bool uniform = c[0].r == c[1].r && c[0].r == c[2].r && c[0].g == c[1].g && c[0].g == c[2].g &&
                 c[0].b == c[1].b && c[0].b == c[2].b && c[0].a == c[1].a && c[0].a == c[2].a;
  if (uniform && c[0].a == 0) return;
  Plane planes[4];
  int32_t steps[4] = {};
  if (!uniform) {
    planes[0] = MakePlane(p, c[0].r, c[1].r, c[2].r, det);
    planes[1] = MakePlane(p, c[0].g, c[1].g, c[2].g, det);
    planes[2] = MakePlane(p, c[0].b, c[1].b, c[2].b, det);
    planes[3] = MakePlane(p, c[0].a, c[1].a, c[2].a, det);
    for (int k = 0; k < 4; ++k) steps[k] = FixedStep(planes[k].dx);
  }
  const Edge edges[3] = {MakeEdge(p[0], p[1]), MakeEdge(p[1], p[2]), MakeEdge(p[2], p[0])};
  Span span{};
  if (uniform) {
    span.v[0] = c[0].r << kFraction;
    span.v[1] = c[0].g << kFraction;
    span.v[2] = c[0].b << kFraction;
    span.v[3] = c[0].a << kFraction;
  }
  auto* base = reinterpret_cast<uint8_t*>(t.pixels);
  for (int y = y0; y < y1; ++y) {
    float yc = static_cast<float>(y) + 0.5f;
    float xs[2];
    int found = 0;
    for (const Edge& e : edges) {
      if (found < 2 && e.Spans(yc)) xs[found++] = e.XAt(yc);
    }
    if (found < 2) continue;
    float left = std::min(xs[0], xs[1]), right = std::max(xs[0], xs[1]);
    // Pixels whose centres (x + 0.5) lie in [left, right).
    int x0 = FirstCentreAtOrPast(left, t.clipX0, t.clipX1);
    int x1 = FirstCentreAtOrPast(right, t.clipX0, t.clipX1);
    if (x0 >= x1) continue;
    if (!uniform) {
      float first = static_cast<float>(x0) + 0.5f;
      int n = x1 - x0 - 1;
      for (int k = 0; k < 4; ++k) {
        int32_t from = Fixed(planes[k].At(first, yc));
        int32_t step = steps[k];
        // Stepping must not leave 0..255 by the row's end (the plane's value at a pixel
        // centre near a corner can); then the row runs to its clamped end instead.
        int64_t end = from + static_cast<int64_t>(step) * n;
        if (end < 0 || end > kMaxFixed) {
          int32_t to = Fixed(planes[k].At(static_cast<float>(x1 - 1) + 0.5f, yc));
          step = (to - from) / n;
        }
        span.v[k] = from + 64;  // a hair over, so that a whole value is not cut to the one below
        span.step[k] = step;
      }
    }
    auto* row = reinterpret_cast<uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * t.stride);
    FillRow(row, x0, x1, span, opaque);
  }
}

}  // namespace eng
