#pragma once
// A launcher that, every 15 s, moves to the right screen edge just above the ground
// there and lets one projectile go at 45 degrees. Without ground under the edge the
// volley is skipped and the launcher waits for the next one.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Sequence.h"

class SpamPociski : public eng::Component {
 public:
  static constexpr double kCoIle = 15;
  static constexpr int kIlosc = 1;

  eng::TemplateRef TrigerPocisk;
  eng::LayerMask Ground;

  // One volley now; false when there was no ground to stand it on.
  bool Salwa();

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;

 private:
  eng::Sequence StrzelajE();
  eng::Sequence WypuscE();
};
