/*
 * Draws a triangle mesh given in local space, coloured per vertex or by a vertical gradient. Each
 * draw checks the indices, moves the vertices to world space and tints them with the renderer's
 * colour. The local box is cached under a stamp of the mesh, and the gradient and the world bounds
 * both build on it, so edits in place must be followed by MeshChanged.
 */
#include "platform/render/MeshRenderer2D.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Affine2D.h"

namespace eng {

REGISTER_COMPONENT(MeshRenderer2D);

void MeshRenderer2D::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("vertices", vertices);
  v("colors", colors);
  v("triangles", triangles);
  // The visitor may have written new lists, so the cached box can no longer be relied on.
  MeshChanged();
}

void MeshRenderer2D::SetMesh(std::vector<Vec2> v, std::vector<Color> c, std::vector<int> t) {
  vertices = std::move(v);
  colors = std::move(c);
  triangles = std::move(t);
  // A new mesh may log its own error once.
  warned_ = false;
  MeshChanged();
}

uint64_t MeshRenderer2D::ShapeStamp() const {
  // The list's size and place catch most changes made without MeshChanged as well.
  auto place = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(vertices.data()));
  return ((static_cast<uint64_t>(meshVersion_) << 32) ^ (place * 0x9E3779B97F4A7C15ull) ^
          vertices.size()) &
         ~kUncachedShape >> 1;
}

void MeshRenderer2D::SetQuad(Vec2 size, Color bl, Color br, Color tr, Color tl) {
  // Size (4, 2) gives corners at ±2 and ±1; the two triangles share the diagonal from bottom left
  // to top right.
  Vec2 h = size * 0.5f;
  SetMesh({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, {bl, br, tr, tl},
          {0, 1, 2, 0, 2, 3});
}

void MeshRenderer2D::Clear() { SetMesh({}, {}, {}); }

bool MeshRenderer2D::usesGradient() const {
  return HasColor("_ColorBot") || HasColor("_ColorMid") || HasColor("_ColorTop");
}

// Rescans the vertices only when the stamp differs, so moving the object costs no rescan.
RenderBounds MeshRenderer2D::localBounds() const {
  uint64_t stamp = ShapeStamp();
  if (stamp != localStamp_) {
    local_ = {};
    for (Vec2 v : vertices) local_.Encapsulate(v);
    localStamp_ = stamp;
  }
  return local_;
}

RenderBounds MeshRenderer2D::bounds() const {
  return Affine2D::Of(transform()).Apply(localBounds());
}

// Needs whole triples and every index within the vertices. The error is logged once per SetMesh,
// not on each draw.
bool MeshRenderer2D::Valid() {
  bool ok = triangles.size() % 3 == 0;
  for (int i : triangles) {
    if (i < 0 || i >= static_cast<int>(vertices.size())) ok = false;
  }
  if (!ok && !warned_) {
    warned_ = true;
    Log::Error("mesh on '", gameObject().name(), "': ", triangles.size(), " triangle indices for ",
               vertices.size(), " vertices do not make whole triangles; not drawn");
  }
  return ok;
}

Color MeshRenderer2D::GradientAt(float y, float lo, float hi) const {
  Color bot = GetColor("_ColorBot"), top = GetColor("_ColorTop");
  // A mesh without height takes the bottom colour throughout, avoiding a division by zero.
  float t = hi > lo ? (y - lo) / (hi - lo) : 0;
  if (!HasColor("_ColorMid")) return Color::Lerp(bot, top, t);
  Color mid = GetColor("_ColorMid");
  // Each half of the height runs its own blend: t = 0.25 is halfway from bottom to middle, 0.75
  // halfway from middle to top.
  return t < 0.5f ? Color::Lerp(bot, mid, t * 2) : Color::Lerp(mid, top, t * 2 - 1);
}

void MeshRenderer2D::Draw(DrawList& out) {
  if (triangles.empty() || color.a <= 0 || !Valid()) return;
  Affine2D m = Affine2D::Of(transform());
  bool gradient = usesGradient();
  // The range is local, so the gradient turns with the object.
  RenderBounds lb = gradient ? localBounds() : RenderBounds{};
  DrawCommand cmd = NewCommand();
  cmd.vertices.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    Color c = gradient ? GradientAt(vertices[i].y, lb.min.y, lb.max.y)
                       : (i < colors.size() ? colors[i] : Color::white());
    cmd.vertices[i] = {m.Apply(vertices[i]), c * color};
  }
  cmd.indices = triangles;
  out.Add(std::move(cmd));
}

}  // namespace eng
