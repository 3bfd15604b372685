#pragma once
// Keeps an interface object over a point of the world (a percentage over a building, a
// marker over an enemy): each frame, after the cameras have moved, the target's world
// position (plus an offset) goes through the world camera to a viewport point and from
// there to the interface. Off screen, the object's children are hidden when
// disableIfInvisible is set.
#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class UIFollowTarget : public Component {
 public:
  // World point to viewport (0..1 across the view, z the distance in front of the
  // camera); nullopt when there is no camera to look through.
  using Projection = std::function<std::optional<Vec3>(Vec3 world)>;

  Ref<Transform> target;
  Vec3 offset;
  bool disableIfInvisible = true;

  ~UIFollowTarget() override;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // This follower's own camera; without one the default is used.
  void SetProjection(Projection p) { projection_ = std::move(p); }
  // The default for every follower: the main world camera.
  static void SetDefaultProjection(Projection p);
  static std::optional<Vec3> Project(Vec3 world, const Projection& own = {});

  // Moves to the target now (the interface calls it every frame after the cameras).
  void Follow();
  bool isVisible() const { return visible_; }

 private:
  void ShowChildren(bool on);

  Projection projection_;
  bool visible_ = true;
  bool registered_ = false;
};

}  // namespace eng
