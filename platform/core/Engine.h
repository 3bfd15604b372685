#pragma once
// The engine: the frame loop, the clock, scenes, sequences, deferred destruction and
// the per-frame hooks of the other engine modules (physics, input, tweens, animation,
// cameras, rendering).
//
// One frame:
//  1. physics steps while the accumulator of scaled time holds one: FixedUpdate, the
//     step, contact calls, sequences waiting for the end of a step;
//  2. input; 3. Update; 4. sequences waiting for a frame, time or a condition;
//  5. tweens; 6. animation; 7. LateUpdate; 8. follow camera; 9. render;
//  10. deferred destruction and asynchronous loads.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/core/SlicedBuild.h"
#include "platform/core/Time.h"

namespace eng {

class Component;
class GameObject;
class Scene;
class SceneManager;
class Resources;
class PoolManager;
class Transform;
class Prefab;

enum class Phase {
  FixedStep,  // after FixedUpdate, once per physics step (physics runs here)
  Input,      // before Update
  Tween,      // after the sequences
  Animation,
  Camera,    // after LateUpdate
  Render,    // skipped when headless
  EndFrame,  // after deferred destruction
};

struct EngineConfig {
  std::filesystem::path assetsDir;  // empty: the build's assets folder
  bool headless = true;
};

// Engine modules that live as long as the engine (physics world, tween runner, ...).
class EngineService {
 public:
  virtual ~EngineService() = default;
  // Every object of the old scenes is gone; start afresh where needed.
  virtual void OnSceneReload() {}
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();

  // One whole frame of `realDelta` seconds.
  void Frame(double realDelta);
  // Headless: frames of exactly 1/60 s.
  void RunFrames(int count);

  TimeState& time() { return time_; }
  bool headless() const { return config_.headless; }
  const std::filesystem::path& assetsDir() const { return assetsDir_; }
  SequenceScheduler& sequences() { return sequences_; }
  SceneManager& scenes() { return *scenes_; }
  Resources& resources() { return *resources_; }
  PoolManager& pools() { return *pools_; }

  // How much of each frame's end asynchronous loads may spend building objects: 2 ms
  // with a window; headless, a count of objects, so that loads end in the same frames
  // on any machine.
  const LoadBudget& loadBudget() const { return loadBudget_; }
  void SetLoadBudget(LoadBudget budget) { loadBudget_ = budget; }
  static constexpr double kLoadSliceMs = 2.0;
  static constexpr int kHeadlessLoadSliceObjects = 256;

  // Hooks of the engine modules, run in `order` within their phase.
  int AddHook(Phase phase, int order, std::function<void()> hook);
  void RemoveHook(int id);

  // Engine modules, made on first use and kept until the engine goes.
  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    services_.emplace(typeid(T), std::move(s));
    serviceOrder_.push_back(&ref);
    return ref;
  }
  template <class T>
  T* FindService() {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Destruction is deferred to the end of the frame (or to `delay` game seconds on).
  void Destroy(GameObject* obj, double delay = 0);
  void Destroy(Component* c);
  // At once: for tools and shutdown, never from inside a hook of the object itself.
  void DestroyImmediate(GameObject* obj);
  // Empties every scene but the kept one and reloads the main scene (index 0).
  void RequestMainSceneReload() { reloadRequested_ = true; }

  // Bookkeeping of components whose enable call has run.
  void AddLive(Component& c);
  void RemoveLive(Component& c);

 private:
  void FixedSteps();
  void FlushStarts();
  void CallLive(void (Component::*hook)());
  void RunHooks(Phase phase);
  void ProcessDestroys();
  void DestroyNow(GameObject* obj);
  void CompactLive();
  void ReloadMainScene();

  struct Hook {
    int id;
    Phase phase;
    int order;
    std::function<void()> fn;
  };
  struct PendingDestroy {
    Ref<GameObject> obj;
    Ref<Component> component;
    double at;
  };

  EngineConfig config_;
  std::filesystem::path assetsDir_;
  TimeState time_;
  SequenceScheduler sequences_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<PoolManager> pools_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<EngineService*> serviceOrder_;
  std::vector<Component*> live_;
  size_t liveHoles_ = 0;
  int iterating_ = 0;
  std::vector<Ref<Component>> startQueue_;
  std::vector<PendingDestroy> destroys_;
  bool reloadRequested_ = false;
  LoadBudget loadBudget_;
};

// Game-facing helpers in the usual engine style.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
void Destroy(GameObject* obj, double delay = 0);
void Destroy(Component* c);
void DestroyImmediate(GameObject* obj);
// Keeps a root object alive across reloads of the main scene.
void DontDestroyOnLoad(GameObject* obj);

}  // namespace eng
