#pragma once
// An axis-aligned box in world units: what a renderer covers, what a camera sees.
#include <algorithm>

#include "platform/core/Math.h"

namespace eng {

struct RenderBounds {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  bool valid = false;  // an empty box covers nothing and is never seen

  static RenderBounds FromCenter(Vec2 center, Vec2 halfSize) {
    return {center - halfSize, center + halfSize, true};
  }
  void Encapsulate(Vec2 p) {
    if (!valid) {
      min = max = p;
      valid = true;
      return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  void Encapsulate(const RenderBounds& b) {
    if (!b.valid) return;
    Encapsulate(b.min);
    Encapsulate(b.max);
  }
  void Expand(float amount) {
    min -= Vec2{amount, amount};
    max += Vec2{amount, amount};
  }
  bool Intersects(const RenderBounds& o) const {
    return valid && o.valid && min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y &&
           o.min.y <= max.y;
  }
  bool Contains(Vec2 p) const {
    return valid && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
};

}  // namespace eng
