/*
 * Cuts an outline into convex index lists and turns those back into points. Decompose runs Clean,
 * returns early when the result is already convex and small enough, and otherwise calls
 * Triangulate and then MergePieces, which share corner indices into the cleaned list. Clean makes
 * the winding counter-clockwise, and the later steps depend on that: they take a positive Cross as
 * a convex corner and find a neighbour by its reversed edge.
 */
#include "platform/physics/ConvexDecomposition.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/core/Log.h"

namespace eng {
namespace {

// Points closer than this (metres) are one point.
constexpr float kWeld = 1e-4f;

float Cross(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Keys a directed edge, so (1, 2) and (2, 1) differ. Two counter-clockwise pieces run along their
// shared diagonal in opposite directions, and each direction can record its own piece.
uint64_t EdgeKey(int u, int v) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(u)) << 32) | static_cast<uint32_t>(v);
}

}  // namespace

// Summed in double because the products nearly cancel for a small polygon far from the origin.
float ConvexDecomposition::SignedArea(std::span<const Vec2> p) {
  double a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const Vec2& u = p[i];
    const Vec2& v = p[(i + 1) % n];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return static_cast<float>(a * 0.5);
}

bool ConvexDecomposition::IsConvex(std::span<const Vec2> p) {
  size_t n = p.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
    float scale = (b - a).magnitude() * (c - b).magnitude();
    // Cross over scale is the sine of the turn, so this allows a right turn of about 1e-5 radians
    // at any edge length.
    if (Cross(a, b, c) < -1e-5f * scale) return false;
  }
  // Points all in line pass the loop; their zero area fails here.
  return SignedArea(p) > 0;
}

bool ConvexDecomposition::ContainsPoint(std::span<const Vec2> poly, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, n = poly.size(), j = n - 1; i < n; j = i++) {
    const Vec2& a = poly[i];
    const Vec2& b = poly[j];
    // An edge counts only when exactly one of its ends is above p, so a corner at p's height is
    // not counted twice and level edges never reach the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

std::vector<Vec2> ConvexDecomposition::Clean(std::span<const Vec2> outline) {
  std::vector<Vec2> pts;
  pts.reserve(outline.size());
  for (Vec2 p : outline) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!pts.empty() && (p - pts.back()).sqrMagnitude() < kWeld * kWeld) continue;
    pts.push_back(p);
  }
  // A ring that repeats its first point at the end loses the repeat here.
  while (pts.size() > 1 && (pts.front() - pts.back()).sqrMagnitude() < kWeld * kWeld) {
    pts.pop_back();
  }
  // Collinear corners and zero-width spikes add nothing to the area.
  bool changed = true;
  // Dropping one corner can bring its neighbours into line, so passes repeat until one removes
  // nothing.
  while (changed && pts.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      size_t n = pts.size();
      Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
      float scale = (b - a).magnitude() * (c - b).magnitude();
      if (std::fabs(Cross(a, b, c)) <= 1e-6f * scale) {
        pts.erase(pts.begin() + static_cast<long>(i));
        changed = true;
        // Stays on this slot, which now holds the next corner; from 0 the unsigned index wraps and
        // the loop's ++i brings it back to 0.
        --i;
      }
    }
  }
  if (pts.size() < 3) pts.clear();
  if (!pts.empty() && SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
  return pts;
}

// Ear clipping over a linked ring of corners. Only reflex corners can lie inside a
// candidate ear, so only they are tested.
std::vector<std::vector<int>> ConvexDecomposition::Triangulate(const std::vector<Vec2>& pts) {
  int n = static_cast<int>(pts.size());
  std::vector<std::vector<int>> tris;
  std::vector<int> prev(n), next(n);
  for (int i = 0; i < n; ++i) {
    prev[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
  }
  auto convex = [&](int i) { return Cross(pts[prev[i]], pts[i], pts[next[i]]) > 0; };
  auto isEar = [&](int i) {
    if (!convex(i)) return false;
    int a = prev[i], c = next[i];
    for (int j = next[c]; j != a; j = next[j]) {
      if (convex(j)) continue;
      const Vec2& p = pts[j];
      // A corner repeated at either end of the ear, as where an outline touches itself, would
      // count as inside and block a valid cut.
      if ((p - pts[a]).sqrMagnitude() < kWeld * kWeld ||
          (p - pts[c]).sqrMagnitude() < kWeld * kWeld) {
        continue;
      }
      if (InTriangle(p, pts[a], pts[i], pts[c])) return false;
    }
    return true;
  };
  int remaining = n;
  int i = 0;
  int misses = 0;
  bool warned = false;
  while (remaining > 3) {
    bool clip = isEar(i);
    // misses restarts at each cut, so passing remaining means a full lap found no ear.
    if (!clip && ++misses > remaining) {
      // No ear anywhere: the outline crosses itself. Clip the sharpest convex corner
      // so that the cut still ends.
      if (!warned) {
        Log::Warning("ground outline crosses itself; its pieces may overlap");
        warned = true;
      }
      int best = -1;
      float bestCross = -1;
      for (int j = i, k = 0; k < remaining; j = next[j], ++k) {
        float cr = Cross(pts[prev[j]], pts[j], pts[next[j]]);
        if (cr > bestCross) {
          bestCross = cr;
          best = j;
        }
      }
      if (best < 0) break;
      i = best;
      clip = true;
    }
    if (!clip) {
      i = next[i];
      continue;
    }
    int a = prev[i], c = next[i];
    // A forced cut may remove a corner with zero or negative Cross; it then gives no triangle.
    if (Cross(pts[a], pts[i], pts[c]) > 0) tris.push_back({a, i, c});
    next[a] = c;
    prev[c] = a;
    --remaining;
    misses = 0;
    // Cutting changed the angles at a and c, so the search resumes at a.
    i = a;
  }
  if (remaining == 3) {
    int a = prev[i], c = next[i];
    if (Cross(pts[a], pts[i], pts[c]) > 0) tris.push_back({a, i, c});
  }
  return tris;
}

// Joins neighbouring pieces across their shared diagonal while the union stays convex
// and small enough (Hertel and Mehlhorn's approach).
void ConvexDecomposition::MergePieces(const std::vector<Vec2>& pts,
                                      std::vector<std::vector<int>>& pieces, int maxVertices) {
  std::unordered_map<uint64_t, int> owner;
  owner.reserve(pieces.size() * 4);
  for (int p = 0; p < static_cast<int>(pieces.size()); ++p) {
    const auto& poly = pieces[p];
    for (size_t k = 0; k < poly.size(); ++k)
      owner[EdgeKey(poly[k], poly[(k + 1) % poly.size()])] = p;
  }
  std::vector<Vec2> scratch;
  auto isConvex = [&](const std::vector<int>& idx) {
    scratch.clear();
    for (int v : idx) scratch.push_back(pts[v]);
    return IsConvex(scratch);
  };
  bool changed = true;
  while (changed) {
    changed = false;
    for (int p = 0; p < static_cast<int>(pieces.size()); ++p) {
      for (size_t k = 0; k < pieces[p].size(); ++k) {
        std::vector<int>& P = pieces[p];
        int u = P[k], v = P[(k + 1) % P.size()];
        // Outline edges have no reversed twin and are skipped.
        auto it = owner.find(EdgeKey(v, u));
        if (it == owner.end() || it->second == p) continue;
        int q = it->second;
        const std::vector<int>& Q = pieces[q];
        // u and v are in both, so two triangles join to 3 + 3 - 2 = 4 corners.
        if (static_cast<int>(P.size() + Q.size()) - 2 > maxVertices) continue;
        // P from v round to u, then Q's corners strictly between u and v.
        std::vector<int> merged;
        size_t pv = (k + 1) % P.size();
        for (size_t s = 0; s < P.size(); ++s) merged.push_back(P[(pv + s) % P.size()]);
        // Q holds the edge v to u. With P = {0, 1, 2}, Q = {0, 2, 3}, u = 2 and v = 0, the result
        // is {0, 1, 2, 3}.
        size_t qu = 0;
        while (Q[qu] != u) ++qu;
        for (size_t s = 1; s + 1 < Q.size(); ++s) merged.push_back(Q[(qu + s) % Q.size()]);
        if (!isConvex(merged)) continue;
        owner.erase(EdgeKey(u, v));
        owner.erase(EdgeKey(v, u));
        // Q's other edges now belong to p. Its slot is emptied, not erased, until the end, because
        // owner stores slot indices.
        for (size_t s = 0; s < Q.size(); ++s) {
          auto e = owner.find(EdgeKey(Q[s], Q[(s + 1) % Q.size()]));
          if (e != owner.end() && e->second == q) e->second = p;
        }
        pieces[q].clear();
        P = std::move(merged);
        changed = true;
        k = static_cast<size_t>(-1);  // look at the grown piece's edges again
      }
    }
  }
  std::erase_if(pieces, [](const std::vector<int>& p) { return p.empty(); });
}

std::vector<std::vector<Vec2>> ConvexDecomposition::Decompose(std::span<const Vec2> outline,
                                                              int maxVertices) {
  std::vector<std::vector<Vec2>> out;
  if (maxVertices < 3) maxVertices = 3;
  std::vector<Vec2> pts = Clean(outline);
  if (pts.empty()) return out;
  if (static_cast<int>(pts.size()) <= maxVertices && IsConvex(pts)) {
    out.push_back(std::move(pts));
    return out;
  }
  std::vector<std::vector<int>> pieces = Triangulate(pts);
  MergePieces(pts, pieces, maxVertices);
  out.reserve(pieces.size());
  for (const auto& idx : pieces) {
    std::vector<Vec2> poly;
    poly.reserve(idx.size());
    for (int v : idx) poly.push_back(pts[v]);
    // Pieces of nearly zero area are dropped, as are any wound clockwise.
    if (SignedArea(poly) > 1e-9f) out.push_back(std::move(poly));
  }
  return out;
}

}  // namespace eng
