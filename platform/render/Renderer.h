#pragma once
// Base of everything drawn in the world: a sorting layer by name, an order within it,
// a colour that multiplies what it draws, and whether a camera sees it. Registered with
// the frame's render queue while enabled on an active object.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderBounds.h"

namespace eng {

class Camera;
class SortingLayers;
class VisibilityTracker;

// A material colour set in data: {"name": "_ColorTop", "color": "#4aa0e0"}.
struct NamedColor {
  std::string name;
  Color color = Color::white();
  void Fields(FieldVisitor& v);
};

class Renderer : public Component, public DrawSource, private TransformWatcher {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  Color color = Color::white();

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;
  ~Renderer() override;

  int sortingLayerID();
  void SetSortingLayer(std::string name) { sortingLayerName = std::move(name); }

  // Named material colours. "_Color" is the renderer's own colour; renderers that use
  // more ("_ColorBot", "_ColorMid", "_ColorTop" of a sky) read the others.
  void SetColor(std::string_view name, Color c);
  Color GetColor(std::string_view name) const;
  bool HasColor(std::string_view name) const;
  // Texture offsets are kept for the game's scrolling code; vector art has no texture.
  void SetTextureOffset(std::string_view name, Vec2 offset);
  Vec2 GetTextureOffset(std::string_view name) const;

  // The world box of what it draws; an invalid box is never visible.
  virtual RenderBounds bounds() const = 0;
  // bounds(), worked out again only when the transform or the renderer's own shape
  // changed (see ShapeStamp).
  const RenderBounds& cachedBounds() const;
  // Seen by some camera at the last visibility check (once per frame).
  bool isVisible() const { return visible_; }
  bool IsVisibleFrom(const Camera& camera) const;

  void Emit(DrawList& out) final;

 protected:
  virtual void Draw(DrawList& out) = 0;
  // Changes whenever what it draws may have changed size in its own space; renderers
  // whose shape changes every frame (or cannot tell) keep the default, never cached.
  virtual uint64_t ShapeStamp() const { return kUncachedShape; }
  static constexpr uint64_t kUncachedShape = ~uint64_t{0};
  // Renderers that call ShapeChanged() whenever their shape may have changed say so
  // here; the visibility check then never asks them for their stamp.
  virtual bool TellsShapeChanges() const { return false; }
  void ShapeChanged() { BoundsMayHaveChanged(); }
  // A command with this renderer's layer, order, object layer and source filled in.
  DrawCommand NewCommand();
  // The same on a command at the end of the list that keeps last frame's memory.
  DrawCommand& NextCommand(DrawList& out);

 private:
  friend class VisibilityTracker;
  void Unregister(bool reportUnseen);
  void OnTransformChanged() override { BoundsMayHaveChanged(); }
  void BoundsMayHaveChanged();
  void FillCommand(DrawCommand& c);

  static constexpr size_t kUntracked = ~size_t{0};
  size_t trackerSlot_ = kUntracked;  // place in the visibility tracker's list
  VisibilityTracker* tracker_ = nullptr;
  mutable RenderBounds bounds_;
  mutable uint32_t boundsTransform_ = 0;
  mutable uint64_t boundsShape_ = kUncachedShape;
  bool visible_ = false;
  bool registered_ = false;
  SortingLayers* layers_ = nullptr;
  int layerIndex_ = 0;
  int layerVersion_ = -1;
  std::string layerName_;
  std::vector<NamedColor> colors_;
  std::vector<std::pair<std::string, Vec2>> offsets_;
};

}  // namespace eng
