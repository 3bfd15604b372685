#pragma once
// The revive offer after the dragon's death: a revive for 500 coins or for watching a
// rewarded video, while a ten-second clock runs down; when it runs out the run ends.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class GameObject;
class Transform;
class UILabel;
}  // namespace eng

class Revive_PopUp : public eng::Component {
 public:
  // The last offer; reads empty once it is gone.
  inline static eng::Ref<Revive_PopUp> instance;

  static constexpr int kCenaRevive = 500;

  int Time = 10;  // seconds left on the clock
  eng::Ref<eng::UILabel> TextZegar;
  std::string CykAudio = "Click";         // the tick
  eng::TweenHandle Tween;                 // the clock's running punch
  eng::Ref<eng::Transform> BtnReviveN;    // the coin button
  eng::Ref<eng::Transform> BtnReviveAds;  // the video button
  eng::Ref<eng::Transform> Zegra;         // the clock

  // The clock's text for `time` seconds: "0:10", "0:09" ... "0:01".
  static std::string TekstZegara(int time);

  // A revive was bought: the run goes on (the hub spends it), the offer goes.
  void KupioneRevive();
  // The clock ran out: the offer goes, the run ends.
  void ZakonczGre();
  // What both revive buttons show and play when pressed: bubbles and green scraps where
  // the button stands in the world, a hit and a splash.
  static void EfektPrzycisku(eng::GameObject& przycisk);

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  eng::Sequence Odliczaj();
};
