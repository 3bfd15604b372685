#pragma once
// The medal bomb: a gold medal that rises from the dragon and hops six times ahead of it,
// dropping a gold shot at the end of every hop, while the camera follows the medal.
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

class medalBomb : public eng::Component {
 public:
  eng::TemplateRef GoldPoisk;
  std::string AuioStart = "collect_item_12";
  int Skoki = 0;  // hops made, for the checks

  // Where hop k aims: ahead of and above the player at the hop's start.
  static eng::Vec3 CelSkoku(eng::Vec3 gracz, int k);

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool sledzi_ = false;  // the camera follows the medal
  eng::Sequence LotE();
  void Kamera(bool naMedal);
};
