/*
 * Keeps a list of renderers, works out in a camera-phase hook which of them some camera sees, and
 * tells their objects when that changes. Each renderer stores its own slot in the list; Add,
 * Remove and Compact keep the two in step. Check finishes its walk over the list before it calls
 * any handler, so a handler that adds or removes renderers cannot disturb the walk.
 */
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
  r->tracker_ = this;
  Entry e;
  e.renderer = r;
  e.object = &r->gameObject();
  // Renderers that report their own changes stay on Told. The rest are compared by stamp, or
  // measured again at every check if their shape is uncached.
  if (!r->TellsShapeChanges()) {
    e.watch = r->ShapeStamp() == Renderer::kUncachedShape ? Watch::EveryFrame : Watch::Stamp;
  }
  renderers_.push_back(e);
}

void VisibilityTracker::Remove(Renderer* r, bool reportUnseen) {
  if (!r || r->trackerSlot_ >= renderers_.size() || renderers_[r->trackerSlot_].renderer != r) {
    return;
  }
  // The entry is blanked, not erased, so the slots held by the other renderers stay right.
  renderers_[r->trackerSlot_] = {};
  r->trackerSlot_ = Renderer::kUntracked;
  r->tracker_ = nullptr;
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
    // kept never passes the entry being read, so no unread entry is overwritten: with a hole at 1,
    // slot 2 moves to 1.
    renderers_[kept++] = e;
  }
  renderers_.resize(kept);
  holes_ = 0;
}

bool VisibilityTracker::ViewsChanged() {
  views_.swap(lastViews_);
  views_.clear();
  for (const Camera* cam : Camera::allCameras()) {
    views_.push_back({cam, cam->worldView(), cam->cullingMask});
  }
  return views_ != lastViews_;
}

void VisibilityTracker::Check() {
  if (holes_ > 0) Compact();
  // Nothing is asked of a renderer that nothing changed, unless a view changed: then
  // every kept box is tested again.
  const bool viewsChanged = ViewsChanged();
  std::vector<Ref<GameObject>> changed;
  std::vector<bool> nowVisible;
  for (Entry& e : renderers_) {
    Renderer* r = e.renderer;
    if (!r) continue;
    if (e.watch == Watch::EveryFrame) {
      e.changed = true;
    } else if (e.watch == Watch::Stamp) {
      uint64_t shape = r->ShapeStamp();
      if (shape != e.shape) {
        e.shape = shape;
        e.changed = true;
      }
    }
    if (e.changed) {
      e.changed = false;
      e.layer = e.object->layer();
      e.box = r->bounds();
    } else if (!viewsChanged) {
      continue;
    }
    bool seen = false;
    for (const View& v : views_) {
      // The mask bit numbered by the layer decides: layer 3 passes with mask 8, since 8 >> 3 is 1.
      if (((v.mask >> e.layer) & 1u) && v.box.Intersects(e.box)) {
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
  // Moved out first, because a handler that removes a seen renderer adds to vanished_; that entry
  // waits for the next check.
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
