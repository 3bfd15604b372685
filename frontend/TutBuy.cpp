/*
 * Shows or ends the first-purchase hint each time its object is enabled. Potrzebny decides from
 * the profile and the coins, and Pokaz switches the hint and the listed buttons in opposite
 * directions.
 */
#include "frontend/TutBuy.h"

#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIButton.h"

REGISTER_COMPONENT(TutBuy);

void TutBuy::Fields(eng::FieldVisitor& v) {
  v("Reka", Reka);
  v("MaskaCzarna", MaskaCzarna);
  v("SortGroup", SortGroup);
  v("KolBtn", KolBtn);
}

bool TutBuy::Potrzebny() {
  const PlayerData* pd = ProfileLinks::InstDataKlas();
  // The list is checked for being empty before its first entry is read; without a profile the hint
  // is not needed.
  return pd && !pd->UgradeArmorDragon.empty() && pd->UgradeArmorDragon[0] == 0 &&
         RunLinks::TotalCoin() >= kMonety;
}

void TutBuy::OnEnable() {
  if (Potrzebny()) {
    Pokaz(true);
  } else {
    // Ending through the click's path also enables the buttons again and switches this object off.
    OnClick();
  }
}

void TutBuy::OnClick() {
  Pokaz(false);
  gameObject().SetActive(false);
}

void TutBuy::Pokaz(bool on) {
  for (const auto* o : {&Reka, &MaskaCzarna, &SortGroup}) {
    if (*o) (*o)->SetActive(on);
  }
  for (const auto& o : KolBtn) {
    if (!o) continue;
    if (auto* b = o->GetComponent<eng::UIButton>()) b->SetEnabled(!on);
  }
}
