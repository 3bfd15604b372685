#pragma once
// Tells objects when one of their renderers comes into or goes out of every camera's
// view: OnBecameVisible / OnBecameInvisible to all of the object's components. Checked
// once per frame, after the follow camera has moved (camera phase, order 1000).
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

 private:
  static void Tell(GameObject& obj, bool visible);
  void Compact();

  Engine& engine_;
  int hook_ = 0;
  // In the order they came (each knows its place); a removed one leaves a hole until
  // the next check. The object is kept beside its renderer, sparing the check a step
  // through memory for each.
  struct Entry {
    Renderer* renderer;
    GameObject* object;
  };
  std::vector<Entry> renderers_;
  size_t holes_ = 0;
  std::vector<Ref<GameObject>> vanished_;
  // Each camera's view at the check, kept for the next one's memory.
  struct View {
    const Camera* camera;
    RenderBounds box;
  };
  std::vector<View> views_;
};

}  // namespace eng
