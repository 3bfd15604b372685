#pragma once
// Runs every playing state machine, clip player and skeleton once a frame in the
// animation phase (after the tweens, before LateUpdate), in three passes: state
// machines and clip players first, then skeletons, then what follows a skeleton's bones.
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace eng {

class Component;

// A component the animation phase advances. It joins in OnEnable and leaves in
// OnDisable; `scaledDelta` and `unscaledDelta` are the frame's times.
class AnimationTickable {
 public:
  virtual ~AnimationTickable() = default;
  virtual void AnimationTick(float scaledDelta, float unscaledDelta) = 0;
};

enum class AnimationPass { StateMachines = 0, Skeletons = 1, Followers = 2 };

class AnimationSystem : public EngineService {
 public:
  explicit AnimationSystem(Engine& engine);
  ~AnimationSystem() override;
  static AnimationSystem& Get();
  // Null while the engine shuts down (components leaving must not make it anew).
  static AnimationSystem* Find();

  void Add(Component& component, AnimationTickable& tick, AnimationPass pass);
  void Remove(const AnimationTickable& tick);
  size_t count() const;
  // The animation phase; tests and tools may call it with their own times.
  void Tick(float scaledDelta, float unscaledDelta);

 private:
  struct Entry {
    Ref<Component> component;
    AnimationTickable* tick = nullptr;
  };
  void Compact();

  Engine& engine_;
  int hook_ = 0;
  std::vector<Entry> passes_[3];
  int ticking_ = 0;
  bool holes_ = false;
};

}  // namespace eng
