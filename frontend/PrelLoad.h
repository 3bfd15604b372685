#pragma once
// The loading percentage over the princess in the castle tower while a run's segments
// load, tinted by the sky behind it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Camera;
class Transform;
class UILabel;
}  // namespace eng

class PrelLoad : public eng::Component {
 public:
  eng::Ref<eng::Transform> Target;
  eng::Ref<eng::Transform> trans;
  eng::Ref<eng::Camera> worldCamera;
  eng::Ref<eng::Camera> guiCamera;
  eng::Ref<eng::UILabel> textLabe;
  eng::Ref<eng::UILabel> Text2;

  // The labels' colour for the sky's two upper colours: their product at half strength.
  static eng::Color Odcien(eng::Color gora, eng::Color dol);
  // Both labels show `tekst`; "100%" counts a finished load.
  void UstawTekst(const std::string& tekst);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  bool zalogowano_ = false;
};
