#include "platform/render/VisibilityTracker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace eng {

VisibilityTracker::VisibilityTracker(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Camera, kHookOrder, [this] { Check(); });
}

VisibilityTracker::~VisibilityTracker() { engine_.RemoveHook(hook_); }

VisibilityTracker& VisibilityTracker::Get() { return Engine::Get().Service<VisibilityTracker>(); }

void VisibilityTracker::Add(Renderer* r) {
  if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) {
    renderers_.push_back(r);
  }
}

void VisibilityTracker::Remove(Renderer* r, bool reportUnseen) {
  auto it = std::find(renderers_.begin(), renderers_.end(), r);
  if (it == renderers_.end()) return;
  renderers_.erase(it);
  if (r->visible_ && reportUnseen) vanished_.emplace_back(&r->gameObject());
  r->visible_ = false;
}

void VisibilityTracker::Tell(GameObject& obj, bool visible) {
  // Handlers may add, remove or destroy components; walk handles.
  std::vector<Ref<Component>> comps;
  for (auto& c : obj.components()) comps.emplace_back(c.get());
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c) continue;
    if (visible) {
      c->OnBecameVisible();
    } else {
      c->OnBecameInvisible();
    }
  }
}

void VisibilityTracker::Check() {
  const std::vector<Camera*>& cameras = Camera::allCameras();
  std::vector<Ref<GameObject>> changed;
  std::vector<bool> nowVisible;
  for (Renderer* r : renderers_) {
    bool seen = false;
    for (Camera* cam : cameras) {
      if (r->IsVisibleFrom(*cam)) {
        seen = true;
        break;
      }
    }
    if (seen != r->visible_) {
      r->visible_ = seen;
      changed.emplace_back(&r->gameObject());
      nowVisible.push_back(seen);
    }
  }
  std::vector<Ref<GameObject>> vanished = std::move(vanished_);
  vanished_.clear();
  for (auto& g : vanished) {
    if (g && !g->destroyRequested()) Tell(*g, false);
  }
  for (size_t i = 0; i < changed.size(); ++i) {
    if (GameObject* g = changed[i].get()) Tell(*g, nowVisible[i]);
  }
}

}  // namespace eng
