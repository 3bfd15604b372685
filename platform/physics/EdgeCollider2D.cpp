/*
 * Feeds a list of points to the collider base as separate edges, rebuilt whenever the points are
 * replaced.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::ShapeFields(FieldVisitor& v) { v("points", points_); }

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeSink& out) const {
  // Starting at 1 pairs each point with the one before: three points give two edges, one or none
  // gives nothing.
  for (size_t i = 1; i < points_.size(); ++i) out.Edge(points_[i - 1], points_[i]);
}

}  // namespace eng
