#pragma once
// The revive offer after the dragon's death: a revive for coins, one for a video, or
// the end of the run.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class Revive_PopUp : public eng::Component {
 public:
  inline static eng::Ref<Revive_PopUp> instance;

  static constexpr int kCenaRevive = 500;

  eng::Ref<eng::GameObject> BtnRevive;  // offered with enough coins only

  // A revive was bought: the run goes on (the hub spends it), the offer goes.
  void KupioneRevive();
  // The offer is declined: the offer goes, the run ends.
  void ZakonczGre();
  // What both revive buttons show and play when pressed: bubbles and green scraps where
  // the button stands in the world, a hit and a splash.
  static void EfektPrzycisku(eng::GameObject& przycisk);

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnDestroy() override;
};
