#include "platform/render/DrawList.h"

#include <algorithm>

namespace eng {

DrawCommand& DrawList::Add(DrawCommand command) {
  command.sequence = next_++;
  commands_.push_back(std::move(command));
  return commands_.back();
}

void DrawList::Sort() {
  std::stable_sort(commands_.begin(), commands_.end(),
                   [](const DrawCommand& a, const DrawCommand& b) {
                     if (a.space != b.space) return a.space < b.space;
                     if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
                     if (a.order != b.order) return a.order < b.order;
                     return a.sequence < b.sequence;
                   });
}

void DrawList::Clear() {
  commands_.clear();
  next_ = 0;
}

RenderQueue::RenderQueue(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Render, 0, [this] { Build(); });
}

RenderQueue::~RenderQueue() { engine_.RemoveHook(hook_); }

RenderQueue& RenderQueue::Get() { return Engine::Get().Service<RenderQueue>(); }

void RenderQueue::Register(DrawSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) {
    sources_.push_back(source);
  }
}

void RenderQueue::Unregister(DrawSource* source) { std::erase(sources_, source); }

const DrawList& RenderQueue::Build() {
  list_.Clear();
  // A source may unregister itself while emitting; walk a copy.
  std::vector<DrawSource*> sources = sources_;
  for (DrawSource* s : sources) {
    if (std::find(sources_.begin(), sources_.end(), s) != sources_.end()) s->Emit(list_);
  }
  list_.Sort();
  return list_;
}

}  // namespace eng
