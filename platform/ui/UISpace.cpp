/*
 * Converts points between a widget's local space, the world, virtual units and screen pixels.
 * Local points go through the world into the root's space, then are scaled and centred on the
 * screen; ScreenToLocal runs the same chain backwards. Without a root, world x and y are the
 * virtual units.
 */
#include "platform/ui/UISpace.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/UIRoot.h"

namespace eng {

// A height of zero or less becomes the default, so pixelsPerUnit never divides by zero.
UISpace::UISpace(const Transform* root, float virtualHeight)
    : root_(root), height_(virtualHeight > 0 ? virtualHeight : kDefaultHeight) {}

UISpace UISpace::For(const Transform& t) {
  if (UIRoot* r = t.gameObject().GetComponentInParent<UIRoot>()) {
    return UISpace(&r->transform(), static_cast<float>(r->manualHeight));
  }
  return UISpace(nullptr, kDefaultHeight);
}

// A 1080 pixel high screen with 720 units gives 1.5. Screen is read on each call, so a resize
// takes effect at once.
float UISpace::pixelsPerUnit() const { return static_cast<float>(Screen::height()) / height_; }

Vec2 UISpace::virtualSize() const {
  return {static_cast<float>(Screen::width()) / pixelsPerUnit(), height_};
}

Vec2 UISpace::VirtualToScreen(Vec2 v) const {
  float ppu = pixelsPerUnit();
  return {static_cast<float>(Screen::width()) * 0.5f + v.x * ppu,
          static_cast<float>(Screen::height()) * 0.5f + v.y * ppu};
}

Vec2 UISpace::ScreenToVirtual(Vec2 s) const {
  float ppu = pixelsPerUnit();
  return {(s.x - static_cast<float>(Screen::width()) * 0.5f) / ppu,
          (s.y - static_cast<float>(Screen::height()) * 0.5f) / ppu};
}

Vec2 UISpace::WorldToVirtual(Vec3 world) const {
  return root_ ? root_->InverseTransformPoint(world).xy() : world.xy();
}

Vec3 UISpace::WorldFromVirtual(Vec2 v, float z) const {
  Vec3 p{v.x, v.y, z};
  return root_ ? root_->TransformPoint(p) : p;
}

Vec2 UISpace::LocalToScreen(const Transform& t, Vec2 local) const {
  return VirtualToScreen(WorldToVirtual(t.TransformPoint(local)));
}

UIScreenMap UISpace::MapOf(const Transform& t) const {
  Vec2 o = LocalToScreen(t, {0, 0});
  // The axes are differences from the mapped origin, so Apply adds the translation only once.
  return {o, LocalToScreen(t, {1, 0}) - o, LocalToScreen(t, {0, 1}) - o};
}

bool UISpace::ScreenToLocal(const Transform& t, Vec2 screen, Vec2& local) const {
  Vec3 s = t.lossyScale();
  // Undoing a scale near zero would blow up the result; `local` is left untouched.
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
  Vec3 world = WorldFromVirtual(ScreenToVirtual(screen), t.position().z);
  local = t.InverseTransformPoint(world).xy();
  return true;
}

}  // namespace eng
