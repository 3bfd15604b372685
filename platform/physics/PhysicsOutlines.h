#pragma once
// What the physics world holds, as plain outlines in world units for a debug drawing:
// each collider's shape as a polyline with what kind of body carries it, and each
// joint's two anchors. Keeps Box2D's types inside the physics module.
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

struct PhysicsOutline {
  enum class Kind { Static, Kinematic, Awake, Asleep, Trigger, Disabled };
  Kind kind = Kind::Static;
  int layer = 0;             // the collider's object layer
  std::vector<Vec2> points;  // drawn point to point
  bool closed = false;       // the last point joins the first
};

struct PhysicsOutlines {
  std::vector<PhysicsOutline> shapes;
  std::vector<std::pair<Vec2, Vec2>> joints;
};

// Empty without a physics world. Circles come as rings of `circleSegments` points with a
// spoke (a separate open outline) that shows the body's turn.
PhysicsOutlines CollectPhysicsOutlines(int circleSegments = 24);

}  // namespace eng
