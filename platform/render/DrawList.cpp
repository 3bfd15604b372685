#include "platform/render/DrawList.h"

#include <algorithm>

namespace eng {

void DrawCommand::Reset() {
  space = DrawSpace::World;
  sortingLayer = order = objectLayer = 0;
  vertices.clear();
  indices.clear();
  text.clear();
  textPosition = {};
  textPivot = {0.5f, 0.5f};
  textSize = 1;
  textColor = {};
  outlineColor = {0, 0, 0, 0};
  rotation = 0;
  art = nullptr;
  artToSpace = {};
  layerColors.clear();
  dots.clear();
  dotShape = DotShape::Square;
  source = nullptr;
  sequence = 0;
}

DrawCommand& DrawList::Next() {
  size_t i = order_.size();
  if (i == pool_.size()) pool_.push_back(std::make_unique<DrawCommand>());
  DrawCommand& c = *pool_[i];
  c.Reset();
  c.sequence = next_++;
  order_.push_back(&c);
  return c;
}

void DrawList::DropLast() {
  if (order_.empty()) return;
  order_.pop_back();
  --next_;
}

DrawCommand& DrawList::Add(DrawCommand command) {
  DrawCommand& c = Next();
  uint64_t sequence = c.sequence;
  c = std::move(command);
  c.sequence = sequence;
  return c;
}

void DrawList::Sort() {
  std::sort(order_.begin(), order_.end(), [](const DrawCommand* a, const DrawCommand* b) {
    if (a->space != b->space) return a->space < b->space;
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    if (a->order != b->order) return a->order < b->order;
    return a->sequence < b->sequence;
  });
}

void DrawList::Clear() {
  // The pool keeps its commands and hands them out again in the same order.
  order_.clear();
  next_ = 0;
}

RenderQueue::RenderQueue(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Render, 0, [this] { Build(); });
}

RenderQueue::~RenderQueue() { engine_.RemoveHook(hook_); }

RenderQueue& RenderQueue::Get() { return Engine::Get().Service<RenderQueue>(); }

void RenderQueue::Register(DrawSource* source) {
  if (!source || !slots_.emplace(source, sources_.size()).second) return;
  sources_.push_back(source);
}

void RenderQueue::Unregister(DrawSource* source) {
  auto it = slots_.find(source);
  if (it == slots_.end()) return;
  sources_[it->second] = nullptr;
  slots_.erase(it);
  ++holes_;
}

void RenderQueue::Compact() {
  size_t kept = 0;
  for (DrawSource* s : sources_) {
    if (!s) continue;
    slots_[s] = kept;
    sources_[kept++] = s;
  }
  sources_.resize(kept);
  holes_ = 0;
}

const DrawList& RenderQueue::Build() {
  list_.Clear();
  // Sources registered while emitting draw from the next frame on.
  size_t count = sources_.size();
  for (size_t i = 0; i < count; ++i) {
    if (DrawSource* s = sources_[i]) s->Emit(list_);
  }
  if (holes_ > 0) Compact();
  list_.Sort();
  return list_;
}

}  // namespace eng
