#pragma once
// The view of one store tile ("Interface/ITEM_PREF"): only the parts the tile reaches.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
class Transform;
class UILabel;
}  // namespace eng

class Item_pref : public eng::Component {
 public:
  using Obj = eng::Ref<eng::GameObject>;
  using Lbl = eng::Ref<eng::UILabel>;

  Obj KontNormalny;  // the normal panel, hidden for the equipped dragon
  Lbl CenaLabel;
  eng::Ref<eng::Transform> KontImage;  // holds the picture
  Lbl LebelNazwa;
  Lbl LalbelRodzaj;   // the kind or state line
  Lbl Upgrade_B_Buy;  // the buy button's label
  eng::Color TextOrange{1.0f, 0.6f, 0.1f, 1.0f};
  Obj ButtonBuy, ButtonEqiup, ButtonItem;
  Obj Lock, Fistasze_1, Wykrzyk_BtnBuy, OrangeB_Buy, GreenB_Buy, CoinSpriteBuy;
  Obj SpriteZaznaczony, LightZdolu, ParikleItem, ShadowUnderItem, GlowUnderItem;
  Obj StarsKont;
  std::vector<Obj> Stars;
  eng::Ref<eng::Transform> AnimItem;
  Obj PartStars, PartStars2, PartGlow;
  Obj DragonWlasciwosci;
  Obj Wykrzyk_BtnArm, ButtonBuyARMOR;
  Lbl CenaLabelARMOR;
  std::vector<Obj> StarsARMOR;
  Obj Wykrzyk_BtnGroun, ButtonBuyGROUND;
  Lbl CenaLabelGROUND;
  std::vector<Obj> StarsGROUND;
  Obj Wykrzyk_BtnNitro, ButtonBuyNITRO;
  Lbl CenaLabelNITRO;
  std::vector<Obj> StarsNITRO;

  void Fields(eng::FieldVisitor& v) override;
};
