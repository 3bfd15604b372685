#pragma once
// Pinned to the middle of the screen's right (or left) edge, on the interface camera.
#include "platform/core/Component.h"

class SetOnScreen : public eng::Component {
 public:
  bool Prawy = true;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void Update() override;

 private:
  void Przypnij();
};
