/*
 * Ties a renderer to the render queue, the visibility tracker and its transform while it is
 * enabled, and holds the state its drawing needs. Transform, layer and shape changes all lead to
 * the same notice to the tracker. Emit passes on to the derived class's Draw only while the
 * component is active, and Draw can start from a command whose sorting and source fields are
 * already filled in.
 */
#include "platform/render/Renderer.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/VisibilityTracker.h"

namespace eng {

void NamedColor::Fields(FieldVisitor& v) {
  v("name", name);
  v("color", color);
}

void Renderer::Fields(FieldVisitor& v) {
  v("sortingLayer", sortingLayerName);
  v("sortingOrder", sortingOrder);
  v("color", color);
  v("materialColors", colors_);
}

void Renderer::OnEnable() {
  RenderQueue::Get().Register(this);
  VisibilityTracker::Get().Add(this);
  transform().AddWatcher(*this);
  registered_ = true;
}

void Renderer::OnDisable() { Unregister(true); }

void Renderer::OnLayerChanged() { BoundsMayHaveChanged(); }

void Renderer::BoundsMayHaveChanged() {
  // A renderer that no tracker holds has nobody to tell.
  if (tracker_) tracker_->MarkChanged(trackerSlot_);
}

// The derived part is already destroyed here, so virtual calls such as bounds() must not be made
// from this path.
Renderer::~Renderer() { Unregister(false); }

void Renderer::Unregister(bool reportUnseen) {
  // Destruction usually follows OnDisable; the flag turns that second call into a no-op.
  if (!registered_) return;
  registered_ = false;
  transform().RemoveWatcher(*this);
  // During engine shutdown the services may already be gone; never make them anew.
  if (!Engine::Exists()) return;
  if (auto* q = Engine::Get().FindService<RenderQueue>()) q->Unregister(this);
  if (auto* t = Engine::Get().FindService<VisibilityTracker>()) t->Remove(this, reportUnseen);
}

int Renderer::sortingLayerID() {
  // The table lives as long as the engine, which outlives every renderer.
  if (!layers_) layers_ = &SortingLayers::Get();
  SortingLayers& layers = *layers_;
  // sortingLayerName is a public field that can be written directly, so a copy is compared to
  // notice a change. layerVersion_ starts at -1, which no table version equals, so the first call
  // looks the name up.
  if (layerVersion_ != layers.version() || layerName_ != sortingLayerName) {
    layerName_ = sortingLayerName;
    layerIndex_ = layers.IndexOf(sortingLayerName);
    layerVersion_ = layers.version();
  }
  return layerIndex_;
}

void Renderer::SetColor(std::string_view name, Color c) {
  if (name == "_Color") {
    color = c;
    return;
  }
  for (auto& nc : colors_) {
    if (nc.name == name) {
      nc.color = c;
      return;
    }
  }
  colors_.push_back({std::string(name), c});
}

Color Renderer::GetColor(std::string_view name) const {
  if (name == "_Color") return color;
  for (auto& nc : colors_) {
    if (nc.name == name) return nc.color;
  }
  // White leaves a multiplied colour unchanged; HasColor tells a missing name from one set to
  // white.
  return Color::white();
}

bool Renderer::HasColor(std::string_view name) const {
  if (name == "_Color") return true;
  for (auto& nc : colors_) {
    if (nc.name == name) return true;
  }
  return false;
}

void Renderer::SetTextureOffset(std::string_view name, Vec2 offset) {
  for (auto& [n, value] : offsets_) {
    if (n == name) {
      value = offset;
      return;
    }
  }
  offsets_.emplace_back(std::string(name), offset);
}

Vec2 Renderer::GetTextureOffset(std::string_view name) const {
  for (auto& [n, value] : offsets_) {
    if (n == name) return value;
  }
  return {};
}

const RenderBounds& Renderer::cachedBounds() const {
  uint32_t moved = transform().changeStamp();
  uint64_t shape = ShapeStamp();
  // boundsShape_ starts as kUncachedShape, so the first call with a real stamp computes the box. A
  // renderer that keeps the default stamp computes it on every call.
  if (shape == kUncachedShape || shape != boundsShape_ || moved != boundsTransform_) {
    bounds_ = bounds();
    boundsShape_ = shape;
    boundsTransform_ = moved;
  }
  return bounds_;
}

bool Renderer::IsVisibleFrom(const Camera& camera) const {
  // Asks for a fresh box instead of the cached one, so the answer does not depend on the stamps.
  return camera.Sees(gameObject().layer()) && camera.worldView().Intersects(bounds());
}

void Renderer::Emit(DrawList& out) {
  if (!isActiveAndEnabled()) return;
  Draw(out);
}

void Renderer::FillCommand(DrawCommand& c) {
  c.space = DrawSpace::World;
  c.sortingLayer = sortingLayerID();
  c.order = sortingOrder;
  c.objectLayer = gameObject().layer();
  c.source = this;
}

DrawCommand Renderer::NewCommand() {
  DrawCommand c;
  FillCommand(c);
  return c;
}

DrawCommand& Renderer::NextCommand(DrawList& out) {
  DrawCommand& c = out.Next();
  FillCommand(c);
  return c;
}

}  // namespace eng
