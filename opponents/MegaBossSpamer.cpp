/*
 * Watches once a second, while the flag is unset, for the moment the object is far enough off
 * screen to hand to the hub. JestemGotowyDoSpam must be set before enabling, since OnEnable reads
 * it to choose between the two.
 */
#include "opponents/MegaBossSpamer.h"

#include "core/HubLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(MegaBossSpamer);

void MegaBossSpamer::Fields(eng::FieldVisitor& v) { v("JestemGotowyDoSpam", JestemGotowyDoSpam); }

void MegaBossSpamer::OnEnable() {
  if (JestemGotowyDoSpam) {
    eng::Log::Debug("MegaBossSpamer: released, attacking");
    return;
  }
  StartSequence(UkrywanieE());
}

// More than half a screen beyond the right edge, or past the left one.
eng::Sequence MegaBossSpamer::UkrywanieE() {
  while (!JestemGotowyDoSpam) {
    co_await eng::WaitForSeconds(1);
    if (!HubLinks::JestHub()) continue;
    float x = HubLinks::PozNeEkranie(transform().position()).x;
    // An x of 1.2 keeps the watch going; 1.6 or -0.1 ends it.
    if (x > 1.5f || x < 0) {
      HubLinks::PrzechowajBosa(&gameObject());
      co_return;
    }
  }
}
