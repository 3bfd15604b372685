#pragma once
// A spot the camera leans toward while the dragon's head is inside it.
#include "platform/core/Component.h"

class TrigerKameraCel : public eng::Component {
 public:
  bool WKamerze = false;

  void Fields(eng::FieldVisitor& v) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

 private:
  static bool Glowa(const eng::Collider2D& c);
};
