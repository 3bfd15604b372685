#pragma once
// One category page of the store: a strip of sub-pages that the arrows page through,
// and the count of purchases the player can afford on all of them.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class MiniStrona;

class strona : public eng::Component {
 public:
  eng::Ref<eng::Transform> AnimKont;
  std::vector<eng::Ref<MiniStrona>> MiniStronaList;
  eng::Ref<eng::GameObject> MyKatTogle;
  eng::Ref<eng::Transform> KontenerItemsow;
  eng::Ref<eng::Transform> KontenerNapisow;
  eng::Ref<eng::GameObject> PartEfektR;
  eng::Ref<eng::GameObject> PartEfektL;
  int RrzeczyNaKtoreMnieStac = 0;
  int idStrTemp = 0;
  eng::Ref<eng::GameObject> BtnL;
  eng::Ref<eng::GameObject> BtnR;
  eng::TweenHandle TweenKontener, TweenKontener2, Anim, Anim2;
  eng::Ref<eng::GameObject> TutKupNoweSmoki;
  bool StronaZeSmokami = false;
  bool WlaczonaB = false;
  bool bylSwipe = false;

  int idStr() const { return idStrTemp; }
  void SetIdStr(int v);
  int IleStron() const { return static_cast<int>(MiniStronaList.size()); }

  void AwakeFF();
  void OdswiezItemsyF();
  void Next();
  void Back();
  // The category toggle: this page on, the others off.
  void Zmiana();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t) {
    t.Add("Next", &strona::Next);
    t.Add("Back", &strona::Back);
    t.Add("Zmiana", &strona::Zmiana);
  }
  void Start() override;

 private:
  eng::Sequence AnimujKarte(int id);
};
