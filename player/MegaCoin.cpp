/*
 * Hides the whole set each time it is enabled, waits a frame, then shows it piece by piece.
 */
#include "player/MegaCoin.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(MegaCoin);

void MegaCoin::Fields(eng::FieldVisitor& v) { v("Zest", Zest); }

void MegaCoin::OnEnable() {
  for (auto& o : Zest) {
    if (o) o->SetActive(false);
  }
  StartSequence(PokazE());
}

eng::Sequence MegaCoin::PokazE() {
  co_await eng::NextFrame();
  for (size_t i = 0; i < Zest.size(); ++i) {
    if (Zest[i]) Zest[i]->SetActive(true);
    // No wait follows the last piece: 5 pieces take 4 waits, 0.08 s. An empty slot still costs its
    // wait.
    if (i + 1 < Zest.size()) co_await eng::WaitForSeconds(kOdstep);
  }
}
