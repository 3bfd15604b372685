#pragma once
// The pulse of a "!" or count badge: after a random pause it swells to 1.3 and back,
// over and over, begun afresh each time the badge is shown.
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

class wykrzykink : public eng::Component {
 public:
  eng::TweenHandle tween;

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Sequence Pulsuj();
};
