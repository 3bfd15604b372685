#pragma once
// The gel ball: it bursts into ten small balls on its first impact with anything but a
// vehicle or a living target.
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"

class ZelowaKulka : public eng::Component {
 public:
  static constexpr int kMaleKulki = 10;

  eng::TemplateRef MiniKulka;
  std::string AudioStart = "whoos_small";
  std::string AudioKol = "Splash";
  bool Peklo = false;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;
};
