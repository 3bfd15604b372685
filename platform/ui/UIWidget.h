#pragma once
// Base of everything the interface draws: a colour (its alpha multiplied by the panels
// above it), a size and pivot in the widget's local units, and a depth that orders it
// against other widgets (panel depth first, then widget depth). Widgets draw in screen
// space above the world, while they are active and enabled.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UISpace.h"

namespace eng {

class UIPanel;

class UIWidget : public Component, public DrawSource {
 public:
  Color color = Color::white();
  int depth = 0;
  float width = 100;
  float height = 100;
  Vec2 pivot{0.5f, 0.5f};  // 0..1 across and up: where the transform sits in the widget

  ~UIWidget() override;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  void SetColor(Color c) { color = c; }
  void SetSize(float w, float h) {
    width = w;
    height = h;
  }
  // The colour drawn: own alpha times every panel's above.
  Color finalColor() const;
  float finalAlpha() const { return finalColor().a; }
  UIPanel* panel() const;
  int drawOrder() const;
  // Size in local units (labels: their printed size).
  virtual Vec2 size() const { return {width, height}; }
  UIRect localRect() const { return UIRect::FromSize(size(), pivot); }
  // The widget's corners on the screen, in logical pixels.
  UIRect screenBounds() const;

  void Emit(DrawList& out) final;

 protected:
  virtual void EmitWidget(DrawList& out, const UISpace& space, Color color) = 0;
  DrawCommand MakeCommand() const;

 private:
  bool registered_ = false;
};

}  // namespace eng
