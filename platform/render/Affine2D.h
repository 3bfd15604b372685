#pragma once
// The 2D part of an object's world pose (translation, z rotation, scale and the mirror
// of a 180-degree y turn), taken once per draw so that many vertices map cheaply.
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderBounds.h"

namespace eng {

struct Affine2D {
  Vec2 origin{0, 0};
  Vec2 ex{1, 0};  // where local (1, 0) goes, relative to the origin
  Vec2 ey{0, 1};

  static Affine2D Of(const Transform& t) {
    Vec3 o = t.TransformPoint({0, 0, 0});
    Vec3 x = t.TransformVector({1, 0, 0});
    Vec3 y = t.TransformVector({0, 1, 0});
    return {o.xy(), x.xy(), y.xy()};
  }
  // Scales the local axes before the pose (sprite scale and flips).
  Affine2D Scaled(Vec2 s) const { return {origin, ex * s.x, ey * s.y}; }
  Vec2 Apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
  // The world box around a local box.
  RenderBounds Apply(const RenderBounds& local) const {
    RenderBounds out;
    if (!local.valid) return out;
    out.Encapsulate(Apply(local.min));
    out.Encapsulate(Apply(local.max));
    out.Encapsulate(Apply({local.min.x, local.max.y}));
    out.Encapsulate(Apply({local.max.x, local.min.y}));
    return out;
  }
};

}  // namespace eng
