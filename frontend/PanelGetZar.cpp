/*
 * Shows the bulb count for the selected world, then plays the bulb's flourish after a short delay,
 * by animator state or by tween.
 */
#include "frontend/PanelGetZar.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(PanelGetZar);

void PanelGetZar::Fields(eng::FieldVisitor& v) {
  v("Anim", Anim);
  v("tekst2", tekst2);
  v("Zarowka", Zarowka);
}

// The results have not banked the bulb yet, so the count includes it.
void PanelGetZar::PlayEfekt() {
  const PlayerData* pd = ProfileLinks::InstDataKlas();
  int mam = 0;
  if (pd) {
    // A negative world becomes 0 before the cast, which would otherwise turn it into a huge index.
    const size_t w = static_cast<size_t>(std::max(pd->WybranySwiat, 0));
    // A world beyond the list leaves the count at 0, so the label starts with "1/6"; two banked
    // bulbs give "3/6".
    if (w < pd->KeyForMachine.size()) mam = pd->KeyForMachine[w];
  }
  if (tekst2) {
    tekst2->SetText(std::to_string(mam + 1) + "/6 " + eng::Localization::Get("RETRIEVE"));
  }
  StartSequence(Efekt());
}

eng::Sequence PanelGetZar::Efekt() {
  co_await eng::WaitForSeconds(0.2);
  Zagrane = true;
  if (Anim && Anim->HasState(0, "getZarowka")) {
    Anim->Play("getZarowka", 0, 0);
  } else if (Zarowka) {
    // Back to full size first, so the punch starts from a known scale even if an earlier one was
    // cut short.
    Zarowka->SetLocalScale({1, 1, 1});
    eng::Tween::ScaleLocal(*Zarowka, {1.3f, 1.3f, 1}, 0.8f).SetEase(eng::Ease::Punch);
  }
}
