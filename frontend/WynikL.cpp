#include "frontend/WynikL.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(WynikL);

void WynikL::Fields(eng::FieldVisitor& v) {
  v("Dystans", Dystans);
  v("Monety", Monety);
  v("Mozgi", Mozgi);
}

void WynikL::Methods(eng::MethodTable& t) { t.Add("Schowaj", &WynikL::Schowaj); }

void WynikL::Schowaj() {
  Slajd.Complete();
  transform().SetLocalPosition({-50, -60, 0});
  Slajd = eng::Tween::MoveLocal(transform(), {-800, 0, 0}, 0.4f)
              .SetEase(eng::Ease::QuadOut)
              .OnComplete([self = eng::Ref<WynikL>(this)] {
                if (self) self->gameObject().SetActive(false);
              });
}
