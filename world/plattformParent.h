#pragma once
// A rider of moving platforms: it hangs on whatever neutral platform it touches, and lets
// go at the first touch of anything else.
#include "platform/core/Component.h"

class plattformParent : public eng::Component {
 public:
  void OnCollisionEnter2D(eng::Collision2D& c) override;
  void OnCollisionStay2D(eng::Collision2D& c) override;

 private:
  void Przyczep(eng::Collision2D& c);
};
