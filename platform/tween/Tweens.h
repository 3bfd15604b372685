#pragma once
// The tween runner: an engine service that advances every tween once per frame, after
// the timed sequences and before animation. Tweens update in the order they were made,
// so of two tweens writing one value the newer one wins.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenRecord.h"

namespace eng {

class Tweens : public EngineService {
 public:
  explicit Tweens(Engine& engine);
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The main scene reloads: no tween of the old scene may touch the new one.
  void OnSceneReload() override { KillEverything(); }

  // Every tween, with no completion calls.
  static void KillAll();
  // Tweens of the object: its transform, and any of its components.
  static void KillAll(const GameObject& object);
  static void KillAll(const Transform& transform);
  // Tweens of that one component.
  static void KillAll(const Component& component);
  // Tweens still waiting or running.
  static int Count();

  // The runner of the current engine, or null when there is none yet.
  static Tweens* Find();

  TweenHandle Add(std::unique_ptr<TweenRecord> record);
  TweenRecord* Lookup(uint64_t id);
  void Kill(TweenRecord& r);
  void Complete(TweenRecord& r);
  void KillEverything();
  int LiveCount() const;

 private:
  template <class Match>
  void KillMatching(Match match);
  void Update();
  void Step(TweenRecord& r);
  void Start(TweenRecord& r);
  bool ApplyChannels(TweenRecord& r, float k, float u, bool finish);
  void Finish(TweenRecord& r);
  void EndSilently(TweenRecord& r);
  void Compact();

  Engine& engine_;
  int hook_ = 0;
  int busy_ = 0;  // inside an update or a callback: the lists must not move
  std::vector<std::unique_ptr<TweenRecord>> records_;
  std::vector<std::unique_ptr<TweenRecord>> pending_;
  std::unordered_map<uint64_t, TweenRecord*> byId_;
};

}  // namespace eng
