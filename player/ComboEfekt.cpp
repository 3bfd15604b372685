#include "player/ComboEfekt.h"

#include <string>

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(ComboEfekt);

void ComboEfekt::Fields(eng::FieldVisitor& v) {
  v("Label", Label);
  v("RodzajeObj", RodzajeObj);
}

namespace {

int KtoryObrazek(const std::string& rodzaj) {
  if (rodzaj == "ExtraLife") return 0;
  if (rodzaj == "Magnes") return 1;
  if (rodzaj == "20_Coins") return 2;
  return -1;
}

}  // namespace

// Read while the pool is spawning it: the kind, place and target of its own request.
void ComboEfekt::OnEnable() {
  EffectService* m = EffectService::instance;
  if (!m) return;
  // Any other kind leaves the pictures as they were.
  if (int k = KtoryObrazek(m->pola.RodzajEfektu); k >= 0) {
    for (size_t i = 0; i < RodzajeObj.size(); ++i) {
      if (RodzajeObj[i]) RodzajeObj[i]->SetActive(static_cast<int>(i) == k);
    }
  }
  Poz = m->pola.PozCombo;
  target = m->pola.ObiektGetHit;
  transform().SetLocalScale({1, 1, 1});
  LastPoz = target ? target->position() : Poz;
  transform().SetPosition(m->PozNaGui(LastPoz, transform()));
}

void ComboEfekt::OnDisable() {
  tween.Kill();
  tween2.Kill();
}
