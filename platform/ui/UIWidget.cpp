/*
 * Keeps the widget in the render queue while it is enabled and, on Emit, gives the derived class's
 * EmitWidget the final colour and the screen mapping. The panel is looked up among the parents at
 * each call, so a widget moved under another panel takes that panel's alpha and depth at once.
 */
#include "platform/ui/UIWidget.h"

#include <algorithm>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIPanel.h"

namespace eng {
namespace {
// Widgets under a panel draw above every widget of the panels of lower depth.
constexpr int kPanelDepthStep = 1000;
constexpr float kInvisible = 0.002f;
}  // namespace

UIWidget::~UIWidget() {
  if (registered_ && Engine::Exists()) {
    if (auto* q = Engine::Get().FindService<RenderQueue>()) q->Unregister(this);
  }
}

void UIWidget::Fields(FieldVisitor& v) {
  v("color", color);
  v("depth", depth);
  v("width", width);
  v("height", height);
  v("pivot", pivot);
}

void UIWidget::OnEnable() {
  RenderQueue::Get().Register(this);
  registered_ = true;
}

void UIWidget::OnDisable() {
  if (auto* q = Engine::Get().FindService<RenderQueue>()) q->Unregister(this);
  registered_ = false;
}

UIPanel* UIWidget::panel() const { return gameObject().GetComponentInParent<UIPanel>(); }

Color UIWidget::finalColor() const {
  Color c = color;
  if (UIPanel* p = panel()) c.a *= p->finalAlpha();
  return c;
}

// Depth 15 under a panel of depth 2 gives 2015. Panels stay apart only while widget depths span
// less than 1000: depth 1000 under panel 0 ties with depth 0 under panel 1.
int UIWidget::drawOrder() const {
  UIPanel* p = panel();
  return (p ? p->depth * kPanelDepthStep : 0) + depth;
}

UIRect UIWidget::screenBounds() const {
  UIScreenMap map = UISpace::For(transform()).MapOf(transform());
  UIRect r = localRect();
  Vec2 corners[4] = {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
  UIRect out;
  // The first corner seeds the box and the others widen it; all four are needed because a rotated
  // widget can have its extremes at any of them.
  for (int i = 0; i < 4; ++i) {
    Vec2 s = map.Apply(corners[i]);
    if (i == 0) {
      out = {s.x, s.y, s.x, s.y};
    } else {
      out = {std::min(out.xMin, s.x), std::min(out.yMin, s.y), std::max(out.xMax, s.x),
             std::max(out.yMax, s.y)};
    }
  }
  return out;
}

DrawCommand UIWidget::MakeCommand() const {
  DrawCommand c;
  c.space = DrawSpace::Screen;
  c.order = drawOrder();
  c.objectLayer = gameObject().layer();
  c.source = this;
  return c;
}

void UIWidget::Emit(DrawList& out) {
  Color c = finalColor();
  if (c.a < kInvisible) return;
  EmitWidget(out, UISpace::For(transform()), c);
}

}  // namespace eng
