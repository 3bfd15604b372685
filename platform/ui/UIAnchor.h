#pragma once
// Pins an interface object to a side, a corner or the centre of the screen, so that
// the layout holds on any aspect: the HUD's corners stay in the corners. The offsets
// are a share of the screen (relativeOffset) and virtual units (pixelOffset).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

enum class UIAnchorSide : int {
  BottomLeft,
  Left,
  TopLeft,
  Top,
  TopRight,
  Right,
  BottomRight,
  Bottom,
  Center
};

class UIAnchor : public Component {
 public:
  UIAnchorSide side = UIAnchorSide::Center;
  Vec2 relativeOffset;
  Vec2 pixelOffset;
  bool runOnlyOnce = false;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;

  // Places the object now.
  void UpdateAnchors();
  // The anchored point in the root's virtual units.
  Vec2 anchorPoint() const;

 private:
  bool placed_ = false;
};

}  // namespace eng
