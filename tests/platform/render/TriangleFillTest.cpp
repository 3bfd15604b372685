#include "platform/render/TriangleFill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

using namespace eng;

namespace {

// A small frame, filled with one colour, to draw triangles into.
struct Frame {
  static constexpr int kSize = 16;
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kSize * kSize, 0xFF000000u);
  FillTarget Target(int x0 = 0, int y0 = 0, int x1 = kSize, int y1 = kSize) {
    return {pixels.data(), kSize * 4, x0, y0, x1, y1};
  }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * kSize + x)]; }
  int Count(uint32_t v) const {
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), v));
  }
};

uint32_t Red(uint32_t px) { return (px >> 16) & 0xFF; }

}  // namespace

// Two triangles sharing a diagonal cover the square exactly once: a translucent mesh
// shows neither a seam nor a darker line where it was drawn twice.
TEST(TriangleFill, SharedEdgeTakesEachPixelOnce) {
  Frame f;
  const FillColor half{255, 0, 0, 128}, c[3] = {half, half, half};
  const Vec2 a[3] = {{2, 2}, {12, 2}, {12, 12}}, b[3] = {{2, 2}, {12, 12}, {2, 12}};
  FillTriangle(f.Target(), a, c);
  FillTriangle(f.Target(), b, c);
  uint32_t once = f.At(3, 3);
  EXPECT_EQ(Red(once), 128u);
  EXPECT_EQ(f.Count(once), 100);  // 10 × 10 pixels, all blended once
  EXPECT_EQ(f.Count(0xFF000000u), Frame::kSize * Frame::kSize - 100);
}

// Colours run from corner to corner, and only inside the clip is drawn.
TEST(TriangleFill, InterpolatesColoursInsideTheClip) {
  Frame f;
  const FillColor c[3] = {{0, 0, 0, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}};
  const Vec2 p[3] = {{0, 0}, {16, 0}, {16, 16}};
  FillTriangle(f.Target(), p, c);
  EXPECT_LT(Red(f.At(0, 0)), 16u);
  EXPECT_GT(Red(f.At(15, 14)), 235u);
  EXPECT_NEAR(static_cast<int>(Red(f.At(8, 0))), 136, 4);
  Frame clipped;
  FillTriangle(clipped.Target(4, 0, 8, 16), p, c);
  for (int x : {3, 8}) EXPECT_EQ(clipped.At(x, 2), 0xFF000000u) << x;
  EXPECT_NE(clipped.At(6, 2), 0xFF000000u);
}

// Corners far outside the frame, flat or broken triangles draw nothing they should not.
TEST(TriangleFill, OddTrianglesAreSafe) {
  Frame f;
  const FillColor c[3] = {{0, 255, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  const Vec2 huge[3] = {{-1e6f, -1e6f}, {1e6f, -1e6f}, {0, 1e6f}};
  FillTriangle(f.Target(), huge, c);
  EXPECT_EQ(f.Count(0xFF000000u), 0);
  Frame g;
  const Vec2 flat[3] = {{1, 1}, {8, 8}, {15, 15}};
  const Vec2 nan[3] = {{1, 1}, {8, std::numeric_limits<float>::quiet_NaN()}, {15, 1}};
  // A sliver so thin that its colours change by millions per pixel.
  const Vec2 sliver[3] = {{0.5f, 0}, {0.50001f, 8}, {0.5f, 16}};
  const FillColor wild[3] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}};
  FillTriangle(g.Target(), flat, c);
  FillTriangle(g.Target(), nan, c);
  FillTriangle(g.Target(), sliver, wild);
  EXPECT_EQ(g.Count(0xFF000000u), Frame::kSize * Frame::kSize - 16);  // its one column
  for (int y = 0; y < Frame::kSize; ++y) EXPECT_EQ(g.At(0, y) >> 24, 0xFFu) << y;
}
