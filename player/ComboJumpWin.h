#pragma once
// The perfect-jump window of the interface: five stars that light one by one with each
// perfect jump; the fifth lights them all and releases the reward, and the window stays
// open with all stars lit until the next perfect jump. Its tweens run on real time.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class ComboJumpWin : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Transform>> StarsJump;  // five
  eng::Ref<eng::Transform> Pasek;
  eng::Ref<eng::Transform> NapisGowa, NapisDol;
  eng::Ref<eng::GameObject> PartEfekt;
  eng::TweenHandle Tween1, Tween2, Tween3, Tween4;
  bool Wlaczone = false;          // the window is open
  bool WszystkieZerbana = false;  // the fifth star of a set was just reached

  void Wlacz();
  // One perfect jump more.
  void Nabijanie();
  void JestWszystkoo();
  void Zamknij();
  void NaKoniec();
  void WylaczWcholere();
  void RefreshStars();
  void ZapalStars();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnEnable() override;

 private:
  void Pokaz();
  void Zabij();
};
