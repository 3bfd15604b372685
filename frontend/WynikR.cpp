#include "frontend/WynikR.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(WynikR);

void WynikR::Fields(eng::FieldVisitor& v) {
  v("SpriteTotalCoins", SpriteTotalCoins);
  v("TotalCoinsIle", TotalCoinsIle);
}

void WynikR::Methods(eng::MethodTable& t) { t.Add("Schowaj", &WynikR::Schowaj); }

void WynikR::Schowaj() {
  Slajd.Complete();
  transform().SetLocalPosition({0, -60, 0});
  Slajd = eng::Tween::MoveLocal(transform(), {800, 0, 0}, 0.4f)
              .SetEase(eng::Ease::QuadOut)
              .OnComplete([self = eng::Ref<WynikR>(this)] {
                if (self) self->gameObject().SetActive(false);
              });
}
