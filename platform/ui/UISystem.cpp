/*
 * Routes touches and hovering to interface objects, moves followers and draws immediate text. Hit
 * areas, toggles and followers register themselves here; HitTest picks the topmost area, and
 * pressed_ remembers which area each finger began on until the finger lifts. A release inside that
 * area becomes a click. Immediate text collects in immediate_, goes out through Emit and is
 * cleared by the hook in the input phase.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFollowTarget.h"
#include "platform/ui/UIHitArea.h"
#include "platform/ui/UIToggle.h"

namespace eng {
namespace {
// After the follow camera has moved for the frame.
constexpr int kFollowOrder = 1000;
// Before the input layer's own hook, so that last frame's text is gone before anything
// this frame draws.
constexpr int kClearOrder = -1000;
// Immediate text draws above every widget.
constexpr int kImmediateOrder = 1 << 30;

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  // A second entry would make one follower move twice in a frame, so registering again does
  // nothing.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

UISystem::UISystem(Engine& engine) : engine_(engine) {
  // Made first so that they outlive us.
  InputSystem::Get().SetTouchRouter(this);
  RenderQueue::Get().Register(this);
  hooks_.push_back(engine_.AddHook(Phase::Camera, kFollowOrder, [this] { FollowAll(); }));
  hooks_.push_back(engine_.AddHook(Phase::Input, kClearOrder, [this] { immediate_.clear(); }));
}

UISystem::~UISystem() {
  // The hooks capture `this` and must not outlive it.
  for (int h : hooks_) engine_.RemoveHook(h);
  // The router is cleared only if it is still this object, so another one set since then stays in
  // place.
  if (auto* input = engine_.FindService<InputSystem>(); input && input->touchRouter() == this) {
    input->SetTouchRouter(nullptr);
  }
  if (auto* q = engine_.FindService<RenderQueue>()) q->Unregister(this);
}

UISystem& UISystem::Get() { return Engine::Get().Service<UISystem>(); }

void UISystem::Register(UIHitArea* area) { AddOnce(areas_, area); }
void UISystem::Unregister(UIHitArea* area) { std::erase(areas_, area); }
void UISystem::Register(UIToggle* toggle) { AddOnce(toggles_, toggle); }
void UISystem::Unregister(UIToggle* toggle) { std::erase(toggles_, toggle); }
void UISystem::Register(UIFollowTarget* f) { AddOnce(followers_, f); }
void UISystem::Unregister(UIFollowTarget* f) { std::erase(followers_, f); }

UIHitArea* UISystem::HitTest(Vec2 screen) const {
  UIHitArea* best = nullptr;
  int bestOrder = 0;
  // Later registrations win ties: a window opened last lies on top.
  for (UIHitArea* a : areas_) {
    if (!a->isActiveAndEnabled() || !a->Contains(screen)) continue;
    int order = a->order();
    if (!best || order >= bestOrder) {
      best = a;
      bestOrder = order;
    }
  }
  return best;
}

GameObject* UISystem::hoveredObject() const {
  UIHitArea* h = hovered_.get();
  return h ? &h->gameObject() : nullptr;
}

void UISystem::Press(UIHitArea* area, bool on) {
  if (!area) return;
  if (UIButton* b = area->GetComponent<UIButton>()) b->SetPressed(on);
}

bool UISystem::TouchBegan(int finger, Vec2 screen) {
  UIHitArea* hit = HitTest(screen);
  // False tells the caller that no area took the touch. An area without a button still returns
  // true, which is how a plain blocker works.
  if (!hit) return false;
  pressed_[finger] = hit;
  Press(hit, true);
  return true;
}

void UISystem::TouchMoved(int finger, Vec2 screen) {
  // Touches that began outside the interface have no entry, so sliding onto a button later does
  // not press it.
  auto it = pressed_.find(finger);
  if (it == pressed_.end()) return;
  UIHitArea* area = it->second.get();
  // The pressed look follows whether the finger is still on the button.
  if (area) Press(area, area->isActiveAndEnabled() && area->Contains(screen));
}

void UISystem::TouchEnded(int finger, Vec2 screen) {
  auto it = pressed_.find(finger);
  if (it == pressed_.end()) return;
  Ref<UIHitArea> area = it->second;
  // The entry goes before the click, since a click handler may change pressed_ and make the
  // iterator invalid. The copied Ref keeps the area at hand.
  pressed_.erase(it);
  if (!area) return;
  Press(area.get(), false);
  // Only a release inside the area where the touch began counts as a click; sliding off first
  // cancels it.
  if (area->isActiveAndEnabled() && area->Contains(screen)) Click(area->gameObject());
}

void UISystem::Hover(Vec2 screen) { SetHover(HitTest(screen)); }

void UISystem::SetHover(UIHitArea* area) {
  UIHitArea* old = hovered_.get();
  // Returning early on the same area means buttons hear of hovering only when it changes.
  if (old == area) return;
  if (old) {
    if (UIButton* b = old->GetComponent<UIButton>()) b->SetHovered(false);
  }
  hovered_ = area;
  if (area) {
    if (UIButton* b = area->GetComponent<UIButton>()) b->SetHovered(true);
  }
}

// The button comes first, then the toggle, then the components with an OnClick method. Any of
// these may destroy the object, so `self` is checked after each of the first two.
void UISystem::Click(GameObject& object) {
  Ref<GameObject> self(&object);
  if (UIButton* b = object.GetComponent<UIButton>()) b->Click();
  if (!self) return;
  if (UIToggle* t = object.GetComponent<UIToggle>()) t->Click();
  if (!self) return;
  // Only components that listen: a plain blocker gets no "no receiver" warning.
  std::vector<Ref<Component>> comps;
  // Handlers may add or remove components, which would upset a loop over the live list. The Refs
  // are tested one by one before use.
  for (auto& c : object.components()) comps.emplace_back(c.get());
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // typeid on the dereferenced pointer gives the component's actual class, so its own method
    // table is searched.
    const ComponentType* type = TypeRegistry::Get().FindComponent(typeid(*c));
    if (!type) continue;
    if (const MethodTable::Invoker* f = type->methods.Find("OnClick")) (*f)(*c, {});
  }
}

void UISystem::FollowAll() {
  // Works on a copy, because Follow may lead to followers being registered or unregistered during
  // the loop.
  std::vector<Ref<UIFollowTarget>> list(followers_.begin(), followers_.end());
  for (auto& f : list) {
    if (f) f->Follow();
  }
}

void UISystem::Label(float x, float y, float width, float height, std::string text, float size,
                     Color color, UITextAlignment alignment) {
  if (text.empty()) return;
  float ax = alignment == UITextAlignment::Left    ? 0.0f
             : alignment == UITextAlignment::Right ? 1.0f
                                                   : 0.5f;
  DrawCommand cmd;
  cmd.space = DrawSpace::Screen;
  cmd.order = kImmediateOrder;
  cmd.text = std::move(text);
  // Top-left rectangle to the screen's bottom-left pixels; the text sits at its top.
  float top = static_cast<float>(Screen::height()) - y;
  // On a 720 pixel high screen, y = 10 with size 30 and height 40 gives top = 710 and a text
  // centre at 695. A box lower than the text centres it on the box instead.
  cmd.textPosition = {x + ax * width, top - std::min(size, height) * 0.5f};
  cmd.textPivot = {ax, 0.5f};
  cmd.textSize = size;
  cmd.textColor = color;
  cmd.source = this;
  immediate_.push_back(std::move(cmd));
}

void UISystem::Emit(DrawList& out) {
  // Commands are copied, not moved, because immediate_ keeps its contents until the input hook
  // clears it.
  for (const DrawCommand& c : immediate_) out.Add(c);
}

void UISystem::OnSceneReload() {
  // Drops the touches, hover and text of the old scene without calling SetPressed or SetHovered.
  // Fingers still down have no entry afterwards, so lifting them clicks nothing.
  pressed_.clear();
  hovered_ = nullptr;
  immediate_.clear();
}

}  // namespace eng
