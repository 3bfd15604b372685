#pragma once
// What gets drawn in a frame, each command with a sorting layer and an order, in world
// space (seen through the cameras) or in the interface's screen space: triangles with
// vertex colours, text, vector art (drawn by the backend from its rasterised layers,
// one colour per colour role) or dots (particles). Renderers and interface widgets add
// to it; the SDL backend draws it; headless, tests read it.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"

namespace eng {

class VectorArt;

enum class DrawSpace : uint8_t { World, Screen };
enum class DotShape : uint8_t { Square, Round };

struct DrawVertex {
  Vec2 position;
  Color color;
};

// A particle: a square or round dot of this half size, not turned.
struct DrawDot {
  Vec2 center;
  float halfSize = 0;
  Color color;
};

struct DrawCommand {
  DrawSpace space = DrawSpace::World;
  int sortingLayer = 0;  // index into the sorting-layer table, back to front
  int order = 0;         // order within the layer, back to front
  int objectLayer = 0;   // the object's layer 0..31; cameras draw the layers in their mask
  // Triangles: every three indices (or, without indices, every three vertices).
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  // Text instead of triangles when not empty (UTF-8).
  std::string text;
  Vec2 textPosition;           // where the text's anchor sits
  Vec2 textPivot{0.5f, 0.5f};  // 0..1 across and up the text's box
  float textSize = 1;          // height of a line, in the command's space units
  Color textColor;
  Color outlineColor{0, 0, 0, 0};
  float rotation = 0;  // degrees, about the anchor (text only)
  // Vector art instead when set: its colour layers (see ArtLayers) placed by artToSpace,
  // each drawn in its colour (the role's colour times the tint, alpha included).
  const VectorArt* art = nullptr;
  Affine2D artToSpace;
  std::vector<Color> layerColors;
  // Dots instead when not empty.
  std::vector<DrawDot> dots;
  DotShape dotShape = DotShape::Square;
  const void* source = nullptr;  // who emitted it, for tests and picking
  uint64_t sequence = 0;         // insertion order; ties keep it

  // Back to a fresh command, keeping the lists' memory for the next frame.
  void Reset();
};

// The commands in drawing order (after Sort), as references.
class DrawCommandView {
 public:
  class Iterator {
   public:
    using difference_type = std::ptrdiff_t;
    using value_type = DrawCommand;
    explicit Iterator(DrawCommand* const* at = nullptr) : at_(at) {}
    const DrawCommand& operator*() const { return **at_; }
    const DrawCommand* operator->() const { return *at_; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++at_;
      return old;
    }
    bool operator==(const Iterator& o) const { return at_ == o.at_; }

   private:
    DrawCommand* const* at_;
  };

  explicit DrawCommandView(const std::vector<DrawCommand*>& order) : order_(order) {}
  Iterator begin() const { return Iterator(order_.data()); }
  Iterator end() const { return Iterator(order_.data() + order_.size()); }
  size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  const DrawCommand& operator[](size_t i) const { return *order_[i]; }
  const DrawCommand& at(size_t i) const { return *order_.at(i); }
  const DrawCommand& front() const { return *order_.front(); }
  const DrawCommand& back() const { return *order_.back(); }

 private:
  const std::vector<DrawCommand*>& order_;
};

class DrawList {
 public:
  DrawList() = default;
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  DrawCommand& Add(DrawCommand command);
  // A fresh command at the end of the list that reuses last frame's memory; fill it in.
  DrawCommand& Next();
  // Takes back the command Next() just gave (it turned out to draw nothing).
  void DropLast();
  // Back to front: world before screen, then layer, order, insertion.
  void Sort();
  void Clear();
  DrawCommandView commands() const { return DrawCommandView(order_); }
  size_t size() const { return order_.size(); }

 private:
  // Commands live in a pool that outlasts the frame, so their lists keep their memory;
  // blocks of them lie together in memory, in the order they are handed out.
  static constexpr size_t kBlock = 256;
  std::vector<std::unique_ptr<DrawCommand[]>> pool_;
  size_t pooled_ = 0;
  std::vector<DrawCommand*> order_;
  struct SortKey {
    uint32_t layer, order, space;
    DrawCommand* command;
  };
  std::vector<SortKey> keys_, scratch_;
  uint64_t next_ = 0;
};

// Anything that adds to the frame's draw list.
class DrawSource {
 public:
  virtual ~DrawSource() = default;
  virtual void Emit(DrawList& out) = 0;
};

// Collects the frame's draw list from every registered source during the render phase
// (hook order 0); backends that draw it hook in after (order 100).
class RenderQueue : public EngineService {
 public:
  explicit RenderQueue(Engine& engine);
  ~RenderQueue() override;
  static RenderQueue& Get();

  void Register(DrawSource* source);
  void Unregister(DrawSource* source);
  // Builds the list now (the render phase calls it; tests may too).
  const DrawList& Build();
  const DrawList& list() const { return list_; }

 private:
  void Compact();

  Engine& engine_;
  // In registration order; an unregistered source leaves a hole until the next build
  // ends, so that a source may unregister itself (or another) while emitting.
  std::vector<DrawSource*> sources_;
  std::unordered_map<DrawSource*, size_t> slots_;
  size_t holes_ = 0;
  DrawList list_;
  int hook_ = 0;
};

}  // namespace eng
