/*
 * Registers the view component of a store tile and lists its parts by name for the field visitor;
 * the view has no behaviour of its own, so whoever holds it reads and changes the parts directly.
 */
#include "frontend/Item_pref.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(Item_pref);

// Each string repeats its member's spelling, odd ones such as "ButtonEqiup" included, so renaming
// a member means deciding what happens to its key. A member added to the class stays unknown to
// the visitor until it gets a line here.
void Item_pref::Fields(eng::FieldVisitor& v) {
  v("KontNormalny", KontNormalny);
  v("CenaLabel", CenaLabel);
  v("KontImage", KontImage);
  v("LebelNazwa", LebelNazwa);
  v("LalbelRodzaj", LalbelRodzaj);
  v("Upgrade_B_Buy", Upgrade_B_Buy);
  v("TextOrange", TextOrange);
  v("ButtonBuy", ButtonBuy);
  v("ButtonEqiup", ButtonEqiup);
  v("ButtonItem", ButtonItem);
  v("Lock", Lock);
  v("Fistasze_1", Fistasze_1);
  v("Wykrzyk_BtnBuy", Wykrzyk_BtnBuy);
  v("OrangeB_Buy", OrangeB_Buy);
  v("GreenB_Buy", GreenB_Buy);
  v("CoinSpriteBuy", CoinSpriteBuy);
  v("SpriteZaznaczony", SpriteZaznaczony);
  v("LightZdolu", LightZdolu);
  v("ParikleItem", ParikleItem);
  v("ShadowUnderItem", ShadowUnderItem);
  v("GlowUnderItem", GlowUnderItem);
  v("StarsKont", StarsKont);
  v("Stars", Stars);
  v("AnimItem", AnimItem);
  v("PartStars", PartStars);
  v("PartStars2", PartStars2);
  v("PartGlow", PartGlow);
  v("DragonWlasciwosci", DragonWlasciwosci);
  // From here the same four parts, mark, button, price label and stars, repeat for armour, ground
  // and nitro.
  v("Wykrzyk_BtnArm", Wykrzyk_BtnArm);
  v("ButtonBuyARMOR", ButtonBuyARMOR);
  v("CenaLabelARMOR", CenaLabelARMOR);
  v("StarsARMOR", StarsARMOR);
  v("Wykrzyk_BtnGroun", Wykrzyk_BtnGroun);
  v("ButtonBuyGROUND", ButtonBuyGROUND);
  v("CenaLabelGROUND", CenaLabelGROUND);
  v("StarsGROUND", StarsGROUND);
  v("Wykrzyk_BtnNitro", Wykrzyk_BtnNitro);
  v("ButtonBuyNITRO", ButtonBuyNITRO);
  v("CenaLabelNITRO", CenaLabelNITRO);
  v("StarsNITRO", StarsNITRO);
}
