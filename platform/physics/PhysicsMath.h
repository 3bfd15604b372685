#pragma once
// Conversions between the game's transforms and Box2D poses, for the physics module's
// sources (the angles themselves are in PlaneMath.h).
#include <box2d/box2d.h>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/PlaneMath.h"

namespace eng::physmath {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Maps points of the object's local space into the local space of `body`.
inline Affine2 LocalToBody(const Transform& t, const b2Transform& body) {
  Vec3 o = t.TransformPoint({0, 0, 0});
  Vec3 ex = t.TransformVector({1, 0, 0});
  Vec3 ey = t.TransformVector({0, 1, 0});
  float cs = body.q.c, sn = body.q.s;
  auto rot = [&](float x, float y) { return Vec2{cs * x + sn * y, -sn * x + cs * y}; };
  Vec2 ax = rot(ex.x, ex.y), ay = rot(ey.x, ey.y);
  Vec2 to = rot(o.x - body.p.x, o.y - body.p.y);
  Affine2 m;
  m.a = ax.x;
  m.c = ax.y;
  m.b = ay.x;
  m.d = ay.y;
  m.t = to;
  return m;
}

// The Box2D pose that matches a transform.
inline b2Transform PoseOf(const Transform& t) {
  Vec3 p = t.position();
  b2Transform x;
  x.Set({p.x, p.y}, BodyAngle(t.rotation()));
  return x;
}

}  // namespace eng::physmath
