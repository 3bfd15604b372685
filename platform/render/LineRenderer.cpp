/*
 * Turns a list of points into a triangle strip for the draw list. Points are first brought to
 * world space, then each gets a width and colour by its distance along the line, and
 * PolylineMesher builds the mesh. The working lists are members, so their memory is reused from
 * draw to draw.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Affine2D.h"
#include "platform/render/PolylineMesher.h"

namespace eng {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("positions", positions);
  v("useWorldSpace", useWorldSpace);
  v("loop", loop);
  v("startWidth", startWidth);
  v("endWidth", endWidth);
  v("startColor", startColor);
  v("endColor", endColor);
}

// An index out of range is ignored; the list does not grow.
void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

// Depth is dropped here: bounds and mesh use only x and y.
std::vector<Vec2> LineRenderer::WorldPoints() const {
  std::vector<Vec2> out;
  out.reserve(positions.size());
  if (useWorldSpace) {
    for (const Vec3& p : positions) out.push_back(p.xy());
  } else {
    Affine2D m = Affine2D::Of(transform());
    for (const Vec3& p : positions) out.push_back(m.Apply(p.xy()));
  }
  return out;
}

RenderBounds LineRenderer::bounds() const {
  RenderBounds b;
  for (Vec2 p : WorldPoints()) b.Encapsulate(p);
  // The line reaches half its width to either side of its points; the wider end is used for the
  // whole box.
  if (b.valid) b.Expand(std::max(startWidth, endWidth) * 0.5f);
  return b;
}

void LineRenderer::Draw(DrawList& out) {
  if (positions.size() < 2) return;
  pts_ = WorldPoints();
  // Width and colour follow the distance along the line, not the point count.
  std::vector<float> along(pts_.size(), 0);
  for (size_t i = 1; i < pts_.size(); ++i)
    along[i] = along[i - 1] + Vec2::Distance(pts_[i - 1], pts_[i]);
  // When all points coincide the length is 0; dividing by 1 instead gives every point the start
  // width and colour.
  float total = along.back() > 0 ? along.back() : 1;
  widths_.resize(pts_.size());
  colors_.resize(pts_.size());
  for (size_t i = 0; i < pts_.size(); ++i) {
    // Points at 0, 1 and 4 along the line get t = 0, 0.25 and 1.
    float t = along[i] / total;
    widths_[i] = mathf::Lerp(startWidth, endWidth, t);
    colors_[i] = Color::Lerp(startColor, endColor, t) * color;
  }
  DrawCommand cmd = NewCommand();
  PolylineMesher::Strip(pts_, widths_, colors_, loop, cmd);
  if (!cmd.indices.empty()) out.Add(std::move(cmd));
}

}  // namespace eng
