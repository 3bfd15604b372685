/*
 * Runs the game loop and owns the modules behind it. Frame advances the clocks, catches up on
 * fixed steps, then runs input, starts, Update, sequences, the later phases and finally
 * destruction, loading and a requested scene reload. Components enter the loop through AddLive,
 * which also queues their Start, and CallLive skips those that are not live or not started.
 * Destroy only queues; ProcessDestroys does the work near the end of the frame, so objects are not
 * freed under a running hook.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace eng {
namespace {
Engine* g_engine = nullptr;
// A frame never runs more physics steps than this; the rest of the backlog is dropped
// so that a stall cannot snowball.
constexpr int kMaxStepsPerFrame = 200;
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  if (g_engine) Log::Error("a second engine was made; the first one is replaced");
  g_engine = this;
#ifdef GAME_ASSETS_DIR
  assetsDir_ =
      config_.assetsDir.empty() ? std::filesystem::path(GAME_ASSETS_DIR) : config_.assetsDir;
#else
  assetsDir_ = config_.assetsDir.empty() ? std::filesystem::path("assets") : config_.assetsDir;
#endif
  // Headless, loading is limited by object count instead of time, so progress per frame does not
  // depend on the speed of the machine.
  if (config_.headless) {
    loadBudget_.objects = kHeadlessLoadSliceObjects;
  } else {
    loadBudget_.ms = kLoadSliceMs;
  }
  scenes_ = std::make_unique<SceneManager>(*this);
  resources_ = std::make_unique<Resources>(*this);
  pools_ = std::make_unique<PoolManager>(*this);
}

Engine::~Engine() {
  sequences_.StopAll();
  // Objects go first, while the modules they talk to on the way out still exist.
  scenes_->DestroyAll();
  resources_->Clear();
  pools_.reset();
  // Run again for sequences started while the objects were being destroyed.
  sequences_.StopAll();
  // Services go in the reverse of `serviceOrder_`. Each slot is only emptied here, and the
  // container is cleared after the loop.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    for (auto& [type, s] : services_) {
      if (s.get() == *it) {
        s.reset();
        break;
      }
    }
  }
  services_.clear();
  resources_.reset();
  scenes_.reset();
  // A newer engine may have taken over the pointer, and must keep it.
  if (g_engine == this) g_engine = nullptr;
}

// Dereferences without a check, so code that may run without an engine asks Exists first.
Engine& Engine::Get() { return *g_engine; }
bool Engine::Exists() { return g_engine != nullptr; }

int Engine::AddHook(Phase phase, int order, std::function<void()> hook) {
  int id = nextHookId_++;
  Hook h{id, phase, order, std::move(hook)};
  // The list stays sorted by phase and then order. upper_bound places a new hook after its equals,
  // so hooks with the same order run in the order they were added.
  auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  hooks_.insert(pos, std::move(h));
  return id;
}

void Engine::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(Phase phase) {
  // Copy: a hook may add or remove hooks.
  std::vector<std::function<void()>> run;
  // A hook added during the run waits for the next one, and a hook removed during it is still
  // called this time.
  for (auto& h : hooks_) {
    if (h.phase == phase) run.push_back(h.fn);
  }
  for (auto& f : run) f();
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Frame(1.0 / 60.0);
}

void Engine::Frame(double realDelta) {
  TimeState& t = time_;
  t.frameCount++;
  t.unscaledDeltaTime = static_cast<float>(realDelta);
  t.unscaledTime += realDelta;
  // The limit applies before the scale. With a maximum of 0.1 and a time scale of 0.5, a stall of
  // 2 s moves `time` by 0.05 s but `unscaledTime` by the full 2 s.
  double clamped = std::min<double>(realDelta, t.maximumDeltaTime);
  t.deltaTime = static_cast<float>(clamped * t.timeScale);
  t.time += clamped * t.timeScale;

  FixedSteps();
  RunHooks(Phase::Input);
  FlushStarts();
  CallLive(&Component::Update);
  sequences_.Tick(t.frameCount, t.time, t.unscaledTime);
  RunHooks(Phase::Tween);
  RunHooks(Phase::Animation);
  CallLive(&Component::LateUpdate);
  RunHooks(Phase::Camera);
  // Headless, nothing is drawn; what would be drawn stays readable (RenderQueue::Build).
  if (!config_.headless) RunHooks(Phase::Render);
  ProcessDestroys();
  LoadSlice slice(loadBudget_);
  scenes_->Progress(slice);
  resources_->Progress(slice);
  RunHooks(Phase::EndFrame);
  // Left until the end, when no phase or component call of this frame is still running.
  if (reloadRequested_) ReloadMainScene();
  CompactLive();
}

void Engine::FixedSteps() {
  TimeState& t = time_;
  t.fixedAccumulator += t.deltaTime;
  int steps = 0;
  // With a step of 0.02 and a delta of 0.05, two steps run and 0.01 carries over. The small
  // tolerance keeps rounding from putting off a step that is due.
  while (t.fixedAccumulator + 1e-9 >= t.fixedDeltaTime) {
    if (++steps > kMaxStepsPerFrame) {
      t.fixedAccumulator = 0;
      break;
    }
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    t.fixedStepCount++;
    t.inFixedStep = true;
    // Flushed before every step, so a component created in one step gets its Start before its
    // first FixedUpdate.
    FlushStarts();
    CallLive(&Component::FixedUpdate);
    RunHooks(Phase::FixedStep);
    t.inFixedStep = false;
    sequences_.AfterFixedStep(t.fixedStepCount);
  }
}

// Repeats until the queue is empty, because a Start may bring in new components. One that is no
// longer live is dropped here; AddLive queues it again when it comes back.
void Engine::FlushStarts() {
  while (!startQueue_.empty()) {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
      Component* c = ref.get();
      if (c && c->live_ && !c->started_) {
        // Set before the call, so being switched off and on inside Start does not queue it a
        // second time.
        c->started_ = true;
        c->Start();
      }
    }
  }
}

// The count is taken up front, so components added during the walk wait for the next call.
// Indexing survives a reallocation of `live_`, and the counter `iterating_` holds off CompactLive,
// even with nested calls.
void Engine::CallLive(void (Component::*hook)()) {
  ++iterating_;
  size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c && c->live_ && c->started_) (c->*hook)();
  }
  --iterating_;
}

void Engine::AddLive(Component& c) {
  c.liveIndex_ = static_cast<int>(live_.size());
  live_.push_back(&c);
  if (!c.started_) startQueue_.emplace_back(&c);
}

// Leaves a hole instead of erasing, so the stored indexes of the others, and a walk in progress,
// stay valid.
void Engine::RemoveLive(Component& c) {
  if (c.liveIndex_ >= 0 && c.liveIndex_ < static_cast<int>(live_.size()) &&
      live_[c.liveIndex_] == &c) {
    live_[c.liveIndex_] = nullptr;
    ++liveHoles_;
  }
  c.liveIndex_ = -1;
}

// Closes the holes, keeping the order, once they reach a quarter of the list: of 100 slots, 24
// holes are left and 25 are compacted.
void Engine::CompactLive() {
  if (iterating_ || liveHoles_ == 0 || liveHoles_ * 4 < live_.size()) return;
  size_t w = 0;
  for (size_t r = 0; r < live_.size(); ++r) {
    if (Component* c = live_[r]) {
      c->liveIndex_ = static_cast<int>(w);
      live_[w++] = c;
    }
  }
  live_.resize(w);
  liveHoles_ = 0;
}

void Engine::Destroy(GameObject* obj, double delay) {
  if (!obj || obj->destroyRequested_) return;
  // Only an immediate request sets the flag, so an object waiting on a delay can still be
  // destroyed sooner.
  if (delay <= 0) obj->destroyRequested_ = true;
  destroys_.push_back({Ref<GameObject>(obj), {}, time_.time + delay});
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyRequested_) return;
  c->destroyRequested_ = true;
  destroys_.push_back({{}, Ref<Component>(c), time_.time});
}

// Makes at most 16 rounds; requests still left after that wait for the next frame.
void Engine::ProcessDestroys() {
  // Destroy calls may ask for more destruction; those due now go in the same frame.
  for (int round = 0; round < 16 && !destroys_.empty(); ++round) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) {
      (d.at <= time_.time + 1e-9 ? due : later).push_back(std::move(d));
    }
    destroys_ = std::move(later);
    if (due.empty()) break;
    for (auto& d : due) {
      if (GameObject* g = d.obj.get()) {
        DestroyNow(g);
      } else if (Component* c = d.component.get()) {
        GameObject& owner = c->gameObject();
        if (c->live_) {
          // Cleared before OnDisable, so the component already counts as inactive while its hook
          // runs.
          c->live_ = false;
          RemoveLive(*c);
          c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        c->StopAllSequences();
        auto& list = owner.components_;
        // Looked up only now, as the hooks above may have changed the owner's list.
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) list.erase(it);
      }
    }
  }
}

void Engine::DestroyImmediate(GameObject* obj) {
  if (obj) DestroyNow(obj);
}

static void CollectSubtree(GameObject* g, std::vector<GameObject*>& out) {
  out.push_back(g);
  for (auto& c : g->children()) CollectSubtree(c.get(), out);
}

// Destroys a whole subtree at once: disable calls first, then OnDestroy for components that were
// awoken, and the objects themselves last.
void Engine::DestroyNow(GameObject* obj) {
  Ref<GameObject> self(obj);
  obj->destroyRequested_ = true;
  // Switch the subtree off first: disable calls, sequences stopped.
  std::vector<GameObject*> changed;
  if (obj->activeInHierarchy_) {
    obj->CollectActivation(false, changed);
    GameObject::RunActivation(changed, false);
  }
  // The disable calls may already have destroyed this object.
  if (!self) return;
  std::vector<GameObject*> all;
  CollectSubtree(obj, all);
  // Held as Refs because an OnDestroy may remove other components on the list.
  std::vector<Ref<Component>> comps;
  for (GameObject* g : all) {
    for (auto& c : g->components_) comps.emplace_back(c.get());
  }
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c) continue;
    if (c->live_) {
      c->live_ = false;
      RemoveLive(*c);
    }
    if (c->awoken_ && !c->destroyRequested_) {
      c->destroyRequested_ = true;
      c->OnDestroy();
    }
    c->StopAllSequences();
  }
  if (!self) return;
  // Taken out of its owner first, so it is no longer in the tree when it is freed.
  std::unique_ptr<GameObject> owned = obj->DetachFromOwner();
  owned.reset();
}

void Engine::ReloadMainScene() {
  // Cleared first, so a request made during the reload is kept for the next frame.
  reloadRequested_ = false;
  scenes_->DestroyAllButKept();
  // Services are told after the old objects are gone and before scene 0 is loaded.
  for (EngineService* s : serviceOrder_) s->OnSceneReload();
  scenes_->LoadScene(0);
}

// The scene owns the object from the start, as a root, before any parent is set; the pointer
// returned does not own it.
GameObject* CreateGameObject(std::string name, Transform* parent) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = obj.get();
  Engine::Get().scenes().AdoptRoot(std::move(obj));
  if (parent) raw->transform().SetParent(parent, false);
  return raw;
}

void Destroy(GameObject* obj, double delay) { Engine::Get().Destroy(obj, delay); }
void Destroy(Component* c) { Engine::Get().Destroy(c); }
void DestroyImmediate(GameObject* obj) { Engine::Get().DestroyImmediate(obj); }
void DontDestroyOnLoad(GameObject* obj) { Engine::Get().scenes().MoveToKept(obj); }

}  // namespace eng
