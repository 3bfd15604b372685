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
  if (!r || r->trackerSlot_ != Renderer::kUntracked) return;
  r->trackerSlot_ = renderers_.size();
  renderers_.push_back({r, &r->gameObject()});
}

void VisibilityTracker::Remove(Renderer* r, bool reportUnseen) {
  if (!r || r->trackerSlot_ >= renderers_.size() || renderers_[r->trackerSlot_].renderer != r) {
    return;
  }
  renderers_[r->trackerSlot_] = {nullptr, nullptr};
  r->trackerSlot_ = Renderer::kUntracked;
  ++holes_;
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

void VisibilityTracker::Compact() {
  size_t kept = 0;
  for (const Entry& e : renderers_) {
    if (!e.renderer) continue;
    e.renderer->trackerSlot_ = kept;
    renderers_[kept++] = e;
  }
  renderers_.resize(kept);
  holes_ = 0;
}

void VisibilityTracker::Check() {
  if (holes_ > 0) Compact();
  // Each camera's view once, each renderer's box once (kept by the renderer while
  // nothing moves it).
  std::vector<View>& views = views_;
  views.clear();
  for (const Camera* cam : Camera::allCameras()) views.push_back({cam, cam->worldView()});
  std::vector<Ref<GameObject>> changed;
  std::vector<bool> nowVisible;
  const size_t count = renderers_.size();
  for (size_t i = 0; i < count; ++i) {
    Renderer* r = renderers_[i].renderer;
    if (!r) continue;
    int layer = renderers_[i].object->layer();
    bool seen = false;
    const RenderBounds* box = nullptr;
    for (const View& v : views) {
      if (!v.camera->Sees(layer)) continue;
      if (!box) box = &r->cachedBounds();
      if (v.box.Intersects(*box)) {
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
