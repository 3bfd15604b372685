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
  if (i == pooled_) {
    pool_.push_back(std::make_unique<DrawCommand[]>(kBlock));
    pooled_ += kBlock;
  }
  DrawCommand& c = pool_[i / kBlock][i % kBlock];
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
  // A stable radix sort of compact keys, a byte at a time from the least significant:
  // linear in the commands, and commands of equal keys keep their insertion order.
  auto flip = [](int v) { return static_cast<uint32_t>(v) ^ 0x80000000u; };
  keys_.clear();
  for (DrawCommand* c : order_) {
    keys_.push_back({flip(c->sortingLayer), flip(c->order), static_cast<uint32_t>(c->space), c});
  }
  scratch_.resize(keys_.size());
  auto digit = [](const SortKey& k, int pass) -> uint32_t {
    if (pass < 4) return (k.order >> (8 * pass)) & 0xFF;
    if (pass < 8) return (k.layer >> (8 * (pass - 4))) & 0xFF;
    return k.space & 0xFF;
  };
  for (int pass = 0; pass < 9; ++pass) {
    size_t count[256] = {};
    for (const SortKey& k : keys_) ++count[digit(k, pass)];
    // Most bytes are the same in every key; such a pass changes nothing.
    if (keys_.empty() || count[digit(keys_[0], pass)] == keys_.size()) continue;
    size_t start = 0;
    for (size_t& n : count) {
      size_t here = n;
      n = start;
      start += here;
    }
    for (const SortKey& k : keys_) scratch_[count[digit(k, pass)]++] = k;
    keys_.swap(scratch_);
  }
  for (size_t i = 0; i < keys_.size(); ++i) order_[i] = keys_[i].command;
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
