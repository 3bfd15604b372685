#pragma once
// A turret head: each "PlayAtak" from its gun opens the two stone doors, fires two
// volleys of arrows one barrel after the other, and closes the doors again. Attacks
// asked for while one runs run alongside it.
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

class AtakGlowa : public eng::Component {
 public:
  static constexpr double kOtwarcie = 0.5;
  static constexpr double kMiedzyStrzalami = 0.05;
  static constexpr double kPrzedZamknieciem = 1.05;

  std::vector<eng::Ref<eng::Transform>> StrzalyLufa;
  eng::TemplateRef PrefStrzla;
  eng::AssetRef<AudioEvent> AudioStrzala{"Data/Sounds/AtakGlowa_AudioStrzala"};
  eng::AssetRef<AudioEvent> DorrOpen{"Data/Sounds/AtakGlowa_DorrOpen"};
  eng::AssetRef<AudioEvent> DorrClose{"Data/Sounds/AtakGlowa_DorrClose"};
  eng::Ref<eng::Transform> d0, d1;

  void PlayAtak();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);

 private:
  eng::Sequence AtakE();
  void Drzwi(float wysokosc);
};
