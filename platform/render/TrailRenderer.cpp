/*
 * Keeps a list of timed positions and turns it into a tapering strip. LateUpdate drops old points
 * and then samples the object, while Draw rebuilds its work lists from those points and hands them
 * to the mesher. Points are stored oldest first but drawn newest first.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/PolylineMesher.h"

namespace eng {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("time", time);
  v("startWidth", startWidth);
  v("endWidth", endWidth);
  v("startColor", startColor);
  v("endColor", endColor);
  v("minVertexDistance", minVertexDistance);
  v("emitting", emitting);
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  // A trail switched back on starts where the object is, not where it was switched off.
  points_.clear();
}

Vec2 TrailRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[static_cast<size_t>(index)].position
                                               : Vec2{};
}

// Ages fall from front to back, so the expired points form a prefix and the scan stops at the
// first one still young enough.
void TrailRenderer::Expire(double now) {
  size_t drop = 0;
  while (drop < points_.size() && now - points_[drop].born > time) ++drop;
  if (drop) points_.erase(points_.begin(), points_.begin() + static_cast<long>(drop));
}

void TrailRenderer::LateUpdate() {
  double now = Time::time();
  // Runs before the emitting check, so that a trail switched off still shrinks away.
  Expire(now);
  if (!emitting) return;
  Vec2 p = transform().position().xy();
  // The floor keeps a motionless object from adding a point every frame when minVertexDistance is
  // 0.
  if (points_.empty() ||
      Vec2::Distance(points_.back().position, p) >= std::max(minVertexDistance, 1e-4f)) {
    points_.push_back({p, now});
  }
}

RenderBounds TrailRenderer::bounds() const {
  RenderBounds b;
  for (const Point& p : points_) b.Encapsulate(p.position);
  // The object may have moved past its last sample, and Draw reaches as far as the object itself.
  if (emitting) b.Encapsulate(transform().position().xy());
  if (b.valid) b.Expand(std::max(startWidth, endWidth) * 0.5f);
  return b;
}

void TrailRenderer::Draw(DrawList& out) {
  double now = Time::time();
  pts_.clear();
  widths_.clear();
  colors_.clear();
  auto add = [&](Vec2 p, double born) {
    // t is the share of its life a point has used: with time 0.5, a point 0.1 s old has 0.2, and
    // widths 0.3 to 0 give 0.24.
    float t = time > 0 ? static_cast<float>((now - born) / time) : 1.0f;
    pts_.push_back(p);
    widths_.push_back(mathf::Lerp(startWidth, endWidth, t));
    colors_.push_back(Color::Lerp(startColor, endColor, t) * color);
  };
  // Drawn from the head (the object) back to the tail.
  Vec2 head = transform().position().xy();
  // Joins the ribbon to the object between samples; a sample already at that spot would make a
  // segment of no length.
  if (emitting && (points_.empty() || Vec2::Distance(points_.back().position, head) > 1e-4f)) {
    add(head, now);
  }
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->born);
  if (pts_.size() < 2) return;
  DrawCommand cmd = NewCommand();
  PolylineMesher::Strip(pts_, widths_, colors_, false, cmd);
  if (!cmd.indices.empty()) out.Add(std::move(cmd));
}

}  // namespace eng
