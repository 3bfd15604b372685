#pragma once
// A pooled shot's trail: on every enable it drops the old points (no streak from where
// the shot was last) and takes its sorting layer and order.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class TrailRenderer;
}  // namespace eng

class TrailOrder : public eng::Component {
 public:
  eng::Ref<eng::TrailRenderer> Taillll;
  std::string Layer = "Plan2";
  int id = 0;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
};
