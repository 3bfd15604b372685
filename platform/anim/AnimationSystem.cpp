/*
 * Keeps one list of components per pass and walks the lists in order from a single engine hook.
 * Add and Remove may be called from inside a tick: additions are appended and removals merely
 * blank their entry. The blanks are erased by Compact once no Tick is running.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace eng {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Animation, 0,
                          [this] { Tick(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

AnimationSystem::~AnimationSystem() { engine_.RemoveHook(hook_); }

AnimationSystem& AnimationSystem::Get() { return Engine::Get().Service<AnimationSystem>(); }

AnimationSystem* AnimationSystem::Find() {
  return Engine::Exists() ? Engine::Get().FindService<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Component& component, AnimationTickable& tick, AnimationPass pass) {
  // Duplicates are looked for in this pass alone, by the tick's address, whereas Remove clears the
  // tick from all three passes.
  auto& list = passes_[static_cast<int>(pass)];
  for (auto& e : list) {
    if (e.tick == &tick) return;
  }
  list.push_back({Ref<Component>(&component), &tick});
}

void AnimationSystem::Remove(const AnimationTickable& tick) {
  for (auto& list : passes_) {
    for (auto& e : list) {
      if (e.tick == &tick) {
        // Blanked instead of erased, because Tick walks by index up to a size taken beforehand;
        // erasing here would shift later entries and run past the end.
        e.tick = nullptr;
        e.component = nullptr;
        holes_ = true;
      }
    }
  }
  if (!ticking_) Compact();
}

size_t AnimationSystem::count() const {
  size_t n = 0;
  for (auto& list : passes_) {
    for (auto& e : list) n += e.tick != nullptr;
  }
  return n;
}

void AnimationSystem::Tick(float scaledDelta, float unscaledDelta) {
  // A depth, not a flag, so a Tick called from within a callback doesn't compact the lists under
  // the outer one.
  ++ticking_;
  for (auto& list : passes_) {
    // Entries added by a callback wait for the next frame; ones removed are skipped.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      // A callback may add entries, so nothing of the list is held across the call.
      AnimationTickable* tick = list[i].tick;
      if (tick && list[i].component) tick->AnimationTick(scaledDelta, unscaledDelta);
    }
  }
  --ticking_;
  if (!ticking_) Compact();
}

void AnimationSystem::Compact() {
  if (!holes_) return;
  for (auto& list : passes_) {
    std::erase_if(list, [](const Entry& e) { return !e.tick || !e.component; });
  }
  holes_ = false;
}

}  // namespace eng
