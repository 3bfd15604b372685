#pragma once
// Settles a foot of a walker when it is switched on: one frame later the foot's ground
// constraint remembers the height the walker stands at now, so the foot does not reach
// for a ground it left behind.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class FootGroundConstraint;
class SkeletonAnimation;
}  // namespace eng

class FixNogi : public eng::Component {
 public:
  eng::Ref<eng::SkeletonAnimation> Szkielet;  // the figure whose foot chain it settles
  std::string Noga;                           // the foot's IK chain in that figure
  std::shared_ptr<eng::FootGroundConstraint> Skr;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;

 private:
  eng::Sequence UstawE();
  void Zbuduj();
};
