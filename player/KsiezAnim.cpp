#include "player/KsiezAnim.h"

#include "core/StoreItemsClass.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(KsiezAnim);

void KsiezAnim::Methods(eng::MethodTable& t) {
  t.Add("UnderGroundOn", &KsiezAnim::UnderGroundOn);
  t.Add("UnderGroundOf", &KsiezAnim::UnderGroundOf);
  t.Add("HitOnGround", &KsiezAnim::HitOnGround);
  t.Add("Jump", &KsiezAnim::Jump);
}

void KsiezAnim::Awake() { instance = this; }

// She tells the dragon she rides on about herself once it is all set up.
void KsiezAnim::Start() {
  if (Dragon* d = gameObject().GetComponentInParent<Dragon>()) d->KsiezAnimSkr = this;
}

void KsiezAnim::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void KsiezAnim::UnderGroundOn() { ++Podziemia; }
void KsiezAnim::UnderGroundOf() {}
void KsiezAnim::HitOnGround() { ++Ladowania; }
void KsiezAnim::Jump() { ++Skoki; }

void KsiezAnim::NadajNowaBron(const StoreItemsClass& item) {
  NowaBron = item.NazwaPomocDlaM;
  ++NadaneBronie;
}
