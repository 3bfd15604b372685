/*
 * Keeps one or more outlines and supplies them as convex polygons small enough for Box2D. An edit
 * or a load only marks the cut pieces as stale; the cutting waits for the next pieces() call,
 * which BuildShapes makes. The first outline lives in points_ and the later ones in morePaths_, so
 * path i is morePaths_[i - 1].
 */
#include "platform/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/ConvexDecomposition.h"

namespace eng {

REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::ShapeFields(FieldVisitor& v) {
  v("points", points_);
  v("paths", morePaths_);
  // Loading and copying fill the points without going through the setters, so the pieces are
  // marked stale here.
  if (v.mode() == FieldVisitor::Mode::Load || v.mode() == FieldVisitor::Mode::Copy) {
    piecesDirty_ = true;
  }
}

void PolygonCollider2D::Changed() {
  // Set before ShapeChanged, so that any rebuild it sets off cuts the new points.
  piecesDirty_ = true;
  ShapeChanged();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Changed();
}

int PolygonCollider2D::pathCount() const { return 1 + static_cast<int>(morePaths_.size()); }

void PolygonCollider2D::SetPathCount(int count) {
  if (count < 1) count = 1;
  morePaths_.resize(static_cast<size_t>(count - 1));
  Changed();
}

std::vector<Vec2> PolygonCollider2D::GetPath(int index) const {
  if (index == 0) return points_;
  if (index < 0 || index >= pathCount()) return {};
  return morePaths_[static_cast<size_t>(index - 1)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
  if (index < 0) {
    Log::Error("PolygonCollider2D on '", gameObject().name(), "': no path ", index);
    return;
  }
  if (index == 0) {
    points_ = std::move(points);
  } else {
    // Setting path 3 while there is only path 0 grows the list to three entries; paths 1 and 2
    // stay empty and yield no pieces.
    if (index >= pathCount()) morePaths_.resize(static_cast<size_t>(index));
    morePaths_[static_cast<size_t>(index - 1)] = std::move(points);
  }
  Changed();
}

const std::vector<std::vector<Vec2>>& PolygonCollider2D::pieces() const {
  if (piecesDirty_) {
    pieces_.clear();
    auto cut = [&](const std::vector<Vec2>& path) {
      if (path.empty()) return;
      auto parts = ConvexDecomposition::Decompose(path, b2_maxPolygonVertices);
      // Paths of one or two points are dropped without a warning.
      if (parts.empty() && path.size() >= 3) {
        Log::Warning("PolygonCollider2D on '", gameObject().name(), "': a path of ", path.size(),
                     " points has no area");
      }
      for (auto& p : parts) pieces_.push_back(std::move(p));
    };
    cut(points_);
    for (const auto& path : morePaths_) cut(path);
    piecesDirty_ = false;
  }
  return pieces_;
}

void PolygonCollider2D::BuildShapes(ShapeSink& out) const {
  for (const auto& piece : pieces()) out.Polygon(piece);
}

}  // namespace eng
