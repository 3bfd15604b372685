#pragma once
// What gets drawn in a frame: triangles with vertex colours and text, each with a
// sorting layer and an order, in world space (seen through the cameras) or in the
// interface's screen space. Renderers and interface widgets add to it; the SDL backend
// draws it; headless, tests read it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace eng {

enum class DrawSpace : uint8_t { World, Screen };

struct DrawVertex {
  Vec2 position;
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
  float rotation = 0;            // degrees, about the anchor (text only)
  const void* source = nullptr;  // who emitted it, for tests and picking
  uint64_t sequence = 0;         // insertion order; ties keep it
};

class DrawList {
 public:
  DrawCommand& Add(DrawCommand command);
  // Back to front: world before screen, then layer, order, insertion.
  void Sort();
  void Clear();
  const std::vector<DrawCommand>& commands() const { return commands_; }
  size_t size() const { return commands_.size(); }

 private:
  std::vector<DrawCommand> commands_;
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
  Engine& engine_;
  std::vector<DrawSource*> sources_;
  DrawList list_;
  int hook_ = 0;
};

}  // namespace eng
