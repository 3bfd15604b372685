#pragma once
// A spawner placed in a level segment: on its first frame it waits a moment (a random
// 0 to 0.7 s, then its own delay) and spawns its template at its place. Racers are held
// to one at a time across the level: one comes only while no other is in play.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

class SpamObiekt : public eng::Component {
 public:
  eng::TemplateRef Obiekt;
  float TimeOpoz = 0;  // seconds

  // The templates the one-racer rule holds back, by object name.
  static bool JestScigaczem(const std::string& name);

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;

 private:
  eng::Sequence SpamE();
};
