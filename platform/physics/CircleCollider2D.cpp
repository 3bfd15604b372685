/*
 * Gives the base class one disc to build, taking a negative radius by its magnitude; SetRadius
 * ignores NaN and infinity, keeping the old radius.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::ShapeFields(FieldVisitor& v) { v("radius", radius_); }

void CircleCollider2D::SetRadius(float r) {
  if (!std::isfinite(r)) return;
  radius_ = r;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& out) const { out.Circle({0, 0}, std::fabs(radius_)); }

}  // namespace eng
