#pragma once
// The interface's engine module: it routes touches (a touch that starts over a hit area
// is the interface's; lifted over the same hit area it clicks it), keeps the toggles'
// groups, moves screen-followers after the cameras, and draws immediate-mode text.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/input/TouchRouter.h"
#include "platform/render/DrawList.h"
#include "platform/ui/UILabel.h"

namespace eng {

class GameObject;
class UIHitArea;
class UIToggle;
class UIFollowTarget;

class UISystem : public EngineService, public TouchRouter, public DrawSource {
 public:
  explicit UISystem(Engine& engine);
  ~UISystem() override;
  static UISystem& Get();

  void Register(UIHitArea* area);
  void Unregister(UIHitArea* area);
  void Register(UIToggle* toggle);
  void Unregister(UIToggle* toggle);
  void Register(UIFollowTarget* follower);
  void Unregister(UIFollowTarget* follower);
  const std::vector<UIToggle*>& toggles() const { return toggles_; }

  // The nearest hit area under a screen point, or null.
  UIHitArea* HitTest(Vec2 screen) const;
  bool IsOverInterface(Vec2 screen) const { return HitTest(screen) != nullptr; }
  GameObject* hoveredObject() const;

  // What a tap does to an object: its button's actions, its toggle's flip, and an
  // "OnClick" message to the components that list one.
  static void Click(GameObject& object);

  // Text for this frame only (a frame-time overlay): a rectangle in logical pixels
  // measured from the top-left corner, as immediate-mode interfaces do, and a line
  // height in pixels.
  void Label(float x, float y, float width, float height, std::string text, float size, Color color,
             UITextAlignment alignment = UITextAlignment::Left);

  // TouchRouter
  bool TouchBegan(int finger, Vec2 screen) override;
  void TouchMoved(int finger, Vec2 screen) override;
  void TouchEnded(int finger, Vec2 screen) override;
  void Hover(Vec2 screen) override;

  // DrawSource: the immediate text.
  void Emit(DrawList& out) override;
  void OnSceneReload() override;

 private:
  void FollowAll();
  void SetHover(UIHitArea* area);
  static void Press(UIHitArea* area, bool on);

  Engine& engine_;
  std::vector<int> hooks_;
  std::vector<UIHitArea*> areas_;
  std::vector<UIToggle*> toggles_;
  std::vector<UIFollowTarget*> followers_;
  std::map<int, Ref<UIHitArea>> pressed_;  // by finger
  Ref<UIHitArea> hovered_;
  std::vector<DrawCommand> immediate_;
};

}  // namespace eng
