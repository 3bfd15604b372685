/*
 * Places its object over a world point by projecting the point to the viewport and mapping that to
 * the interface. It is registered with UISystem while enabled, and Follow does the work for one
 * frame. A missing target or projection leaves both position and visibility as they were.
 */
#include "platform/ui/UIFollowTarget.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/UISpace.h"
#include "platform/ui/UISystem.h"

namespace eng {

REGISTER_COMPONENT(UIFollowTarget);

namespace {
UIFollowTarget::Projection& DefaultProjection() {
  // Created on first use, so it is ready even for a call made during static initialisation.
  static UIFollowTarget::Projection p;
  return p;
}
}  // namespace

UIFollowTarget::~UIFollowTarget() {
  // The engine may already be gone at destruction, so it is looked up and not assumed.
  if (registered_ && Engine::Exists()) {
    if (auto* ui = Engine::Get().FindService<UISystem>()) ui->Unregister(this);
  }
}

void UIFollowTarget::Fields(FieldVisitor& v) {
  v("target", target);
  v("offset", offset);
  v("disableIfInvisible", disableIfInvisible);
}

void UIFollowTarget::OnEnable() {
  UISystem::Get().Register(this);
  registered_ = true;
}

void UIFollowTarget::OnDisable() {
  if (auto* ui = Engine::Get().FindService<UISystem>()) ui->Unregister(this);
  registered_ = false;
}

void UIFollowTarget::SetDefaultProjection(Projection p) { DefaultProjection() = std::move(p); }

std::optional<Vec3> UIFollowTarget::Project(Vec3 world, const Projection& own) {
  // The follower's own projection comes first, then the shared default, then the main camera.
  if (own) return own(world);
  if (DefaultProjection()) return DefaultProjection()(world);
  // Without a projection of its own, a follower looks through the main world camera.
  if (Camera* cam = Camera::main()) return cam->WorldToViewportPoint(world);
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log::Warning("interface followers have no world camera to look through; they stay put");
  }
  return std::nullopt;
}

void UIFollowTarget::Follow() {
  Transform* t = target.get();
  if (!t) return;
  std::optional<Vec3> vp = Project(t->position() + offset, projection_);
  if (!vp) return;
  // The z test matters because a point behind the camera can still project into the 0..1 range.
  bool visible = vp->z > 0 && vp->x >= 0 && vp->x <= 1 && vp->y >= 0 && vp->y <= 1;
  UISpace space = UISpace::For(transform());
  Vec2 size = space.virtualSize();
  // Viewport (0.75, 0.5) on a 1000 by 600 area becomes (250, 0), measured from the centre.
  Vec2 v{(vp->x - 0.5f) * size.x, (vp->y - 0.5f) * size.y};
  transform().SetPosition(space.WorldFromVirtual(v, transform().position().z));
  // Children are switched only when visibility flips, not each frame. The object itself stays
  // active, so it can show them again.
  if (disableIfInvisible && visible != visible_) ShowChildren(visible);
  visible_ = visible;
}

void UIFollowTarget::ShowChildren(bool on) {
  for (int i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->SetActive(on);
}

}  // namespace eng
