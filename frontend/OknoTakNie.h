#pragma once
// The yes/no question window ("Menu/WinTakNie"): whoever opens it waits a frame, then
// sets its texts and gives its two buttons their actions.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class UIButton;
class UILabel;
}  // namespace eng

class OknoTakNie : public eng::Component {
 public:
  // Reads empty once the window is gone.
  inline static eng::Ref<OknoTakNie> instance;

  eng::Ref<eng::UIButton> BtnTak;
  eng::Ref<eng::UIButton> BtnNie;
  eng::Ref<eng::UILabel> Tytul;
  eng::Ref<eng::UILabel> Opis;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
