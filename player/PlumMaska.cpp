/*
 * Fades a growing list of stain renderers from one shared sequence. AddPlama adds to the list and
 * starts the sequence if it is not running, and the sequence ends itself once the list is empty.
 */
#include "player/PlumMaska.h"

#include <algorithm>

#include "core/EffectService.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(PlumMaska);

void PlumMaska::Fields(eng::FieldVisitor& v) {
  v("Maska", Maska);
  v("Lawa", Lawa);
  v("SizeMin", SizeMin);
  v("SizeMax", SizeMax);
}

void PlumMaska::Awake() {
  if (Maska) Maska->SetActive(false);
  if (Lawa) Lawa->SetActive(false);
}

void PlumMaska::AddPlama(eng::GameObject* Objekt) {
  if (!Objekt) return;
  if (auto* r = Objekt->GetComponent<eng::Renderer>()) PlamkiSprajty.emplace_back(r);
  // Without this flag each new stain would start another loop, and all stains would fade faster.
  if (!OdejmujeAllfe) {
    OdejmujeAllfe = true;
    StartSequence(ZanikanieE());
  }
}

eng::Sequence PlumMaska::ZanikanieE() {
  for (;;) {
    co_await eng::WaitForSeconds(0.1);
    if (eng::Random::Range(0, 2) == 0) {
      if (EffectService* e = EffectService::instance) {
        e->DymSpam(transform().position(), 1, SizeMin * 2, {0, 1, 0, 1});
      }
    }
    // Empty refs go first, because the fade below dereferences every entry that is left.
    std::erase_if(PlamkiSprajty, [](const eng::Ref<eng::Renderer>& r) { return !r; });
    if (PlamkiSprajty.empty()) {
      bool lawa = RunLinks::Boost();
      if (Maska && !lawa) Maska->SetActive(false);
      // Cleared before ending, so that the next stain starts a new loop.
      OdejmujeAllfe = false;
      co_return;
    }
    if (Maska) Maska->SetActive(true);
    std::erase_if(PlamkiSprajty, [](const eng::Ref<eng::Renderer>& r) {
      if (r->color.a <= 0) {
        eng::Destroy(&r->gameObject());
        return true;
      }
      // A stain at alpha 1 loses 0.02 every 0.1 s, so it lasts about 50 ticks, or 5 seconds.
      r->color.a -= 0.02f;
      return false;
    });
  }
}
