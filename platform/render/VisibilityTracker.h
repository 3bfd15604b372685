#pragma once
// Tells objects when one of their renderers comes into or goes out of every camera's
// view: OnBecameVisible / OnBecameInvisible to all of the object's components. Checked
// once per frame, after the follow camera has moved (camera phase, order 1000).
// A renderer's box is worked out again only when it was told that something moved it
// (its transform, its layer, its shape) or, for renderers that cannot tell, when its
// shape stamp changed; renderers are tested against the views only when their box or
// a view changed.
#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/RenderBounds.h"

namespace eng {

class Camera;
class Renderer;
class GameObject;

class VisibilityTracker : public EngineService {
 public:
  static constexpr int kHookOrder = 1000;

  explicit VisibilityTracker(Engine& engine);
  ~VisibilityTracker() override;
  static VisibilityTracker& Get();

  void Add(Renderer* r);
  // A renderer that was seen and goes away reports itself unseen at the next check.
  void Remove(Renderer* r, bool reportUnseen = true);
  void Check();
  // The renderer in this slot may cover another box or layer than at the last check.
  void MarkChanged(size_t slot) {
    if (slot < renderers_.size()) renderers_[slot].changed = true;
  }

 private:
  static void Tell(GameObject& obj, bool visible);
  void Compact();
  bool ViewsChanged();

  Engine& engine_;
  int hook_ = 0;
  // In the order they came (each knows its place); a removed one leaves a hole until
  // the next check. The object is kept beside its renderer, sparing the check a step
  // through memory for each.
  enum class Watch : uint8_t { Told, Stamp, EveryFrame };
  struct Entry {
    Renderer* renderer = nullptr;
    GameObject* object = nullptr;
    RenderBounds box;
    uint64_t shape = 0;
    int layer = 0;
    Watch watch = Watch::Told;
    bool changed = true;
  };
  std::vector<Entry> renderers_;
  size_t holes_ = 0;
  std::vector<Ref<GameObject>> vanished_;
  // Each camera's view at the check, kept for the next one's memory.
  struct View {
    const Camera* camera;
    RenderBounds box;
    uint32_t mask;
    bool operator==(const View& o) const {
      return camera == o.camera && mask == o.mask && box.valid == o.box.valid &&
             box.min == o.box.min && box.max == o.box.max;
    }
  };
  std::vector<View> views_, lastViews_;
};

}  // namespace eng
