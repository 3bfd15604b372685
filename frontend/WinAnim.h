#pragma once
// On the root of every pop-up window: slides the window in over a dimmed backdrop,
// keeps touch gestures from the game while it is open, and on "Close" slides it out
// and destroys it. Windows animate on real time, so they work while the game is paused.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Transform;
class UISprite;
}  // namespace eng

class WinAnim : public eng::Component {
 public:
  eng::Ref<eng::Transform> Kont;  // the content that slides
  eng::TweenHandle Tween;         // the backdrop fade
  eng::TweenHandle Tween2;        // the content slide
  eng::Ref<eng::UISprite> BlackBG;
  float BlurT = 0;
  bool Zamkinete = false;  // closing has begun

  float Blur() const { return BlurT; }
  void SetBlur(float v);

  void Open();
  void Close();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Start() override;
  void OnDisable() override;

 private:
  void EndStep();
};
