#include "frontend/GuiFallowPoz.h"

#include <optional>

#include "core/HubLinks.h"
#include "platform/render/Camera.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIFollowTarget.h"

REGISTER_COMPONENT(GuiFallowPoz);

void GuiFallowPoz::Fields(eng::FieldVisitor& v) { v("Target", Target); }

void GuiFallowPoz::Awake() {
  follow_ = GetComponent<eng::UIFollowTarget>();
  if (!follow_) follow_ = gameObject().AddComponent<eng::UIFollowTarget>();
  // The buttons stay over their point; hiding them off screen is not wanted.
  follow_->disableIfInvisible = false;
  follow_->target = Target;
  // Through the world camera the run hub names, as the buttons stand over the castle.
  follow_->SetProjection([](eng::Vec3 world) -> std::optional<eng::Vec3> {
    eng::Camera* cam = HubLinks::WorldKameraREal();
    if (!cam) cam = eng::Camera::main();
    if (!cam) return std::nullopt;
    return cam->WorldToViewportPoint(world);
  });
}

void GuiFallowPoz::LateUpdate() {
  // The target is handed over after creation, so it is passed on every frame.
  if (follow_) follow_->target = Target;
}
