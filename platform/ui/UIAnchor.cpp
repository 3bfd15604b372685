/*
 * Works out a point from a side of the interface area plus offsets, and moves its object there.
 * Enabling places it at once, and Update then repeats this every frame unless runOnlyOnce is set.
 * The point is computed in virtual units and turned into a world position by UISpace.
 */
#include "platform/ui/UIAnchor.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UISpace.h"

namespace eng {

REGISTER_COMPONENT(UIAnchor);

namespace {
Vec2 SideShare(UIAnchorSide side) {
  switch (side) {
    case UIAnchorSide::BottomLeft:
      return {0, 0};
    case UIAnchorSide::Left:
      return {0, 0.5f};
    case UIAnchorSide::TopLeft:
      return {0, 1};
    case UIAnchorSide::Top:
      return {0.5f, 1};
    case UIAnchorSide::TopRight:
      return {1, 1};
    case UIAnchorSide::Right:
      return {1, 0.5f};
    case UIAnchorSide::BottomRight:
      return {1, 0};
    case UIAnchorSide::Bottom:
      return {0.5f, 0};
    case UIAnchorSide::Center:
      break;
  }
  return {0.5f, 0.5f};
}
}  // namespace

void UIAnchor::Fields(FieldVisitor& v) {
  v("side", side);
  v("relativeOffset", relativeOffset);
  v("pixelOffset", pixelOffset);
  v("runOnlyOnce", runOnlyOnce);
}

void UIAnchor::OnEnable() { UpdateAnchors(); }

void UIAnchor::Update() {
  if (!runOnlyOnce || !placed_) UpdateAnchors();
}

Vec2 UIAnchor::anchorPoint() const {
  UISpace space = UISpace::For(transform());
  Vec2 size = space.virtualSize();
  Vec2 share = SideShare(side) + relativeOffset;
  // Virtual coordinates have their origin at the centre, hence the 0.5 taken off. On a 1280 by 720
  // area, TopRight with pixelOffset (-20, -10) gives (620, 350).
  return {(share.x - 0.5f) * size.x + pixelOffset.x, (share.y - 0.5f) * size.y + pixelOffset.y};
}

void UIAnchor::UpdateAnchors() {
  UISpace space = UISpace::For(transform());
  Vec3 target = space.WorldFromVirtual(anchorPoint(), transform().position().z);
  // The object keeps its own depth, and an unchanged position is not written again.
  if (target != transform().position()) transform().SetPosition(target);
  placed_ = true;
}

}  // namespace eng
