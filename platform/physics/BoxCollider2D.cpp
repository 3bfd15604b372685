/*
 * Builds a rectangle from a size and reports a changed size through ShapeChanged.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::ShapeFields(FieldVisitor& v) { v("size", size_); }

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& out) const {
  // Absolute values keep the corners counter-clockwise for a negative size: (-2, 4) gives hx = 1,
  // hy = 2.
  float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
  const Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  out.Polygon(corners);
}

}  // namespace eng
