/*
 * Scales its object up each time it is enabled and switches it off when the tween completes.
 * OnEnable and NaKoniec share jestSlowMo, so only a blast that slowed the game sets the speed back
 * to 1.
 */
#include "world/BombNew.h"

#include "core/ExtRandom.h"
#include "core/HubLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(BombNew);

void BombNew::Fields(eng::FieldVisitor& v) {
  v("StartSize", StartSize);
  v("EndSize", EndSize);
  v("time", time);
}

void BombNew::Methods(eng::MethodTable& t) { t.Add("NaKoniec", &BombNew::NaKoniec); }

void BombNew::Awake() {
  trans = &transform();
  Tween.Kill();
}

void BombNew::OnEnable() {
  jestSlowMo = false;
  if (ExtRandom<int>::Chance(20, 80)) {
    jestSlowMo = true;
    HubLinks::SlowMooo(0.2f, 0.1f);
  }
  // A tween left from an earlier enable must end before the scale is reset, or its completion
  // could switch this blast off early.
  Tween.Kill();
  transform().SetLocalScale({StartSize, StartSize, StartSize});
  Tween = eng::Tween::ScaleLocal(transform(), EndSize, time).SetEase(eng::Ease::QuadOut);
  Tween.OnComplete([this] { NaKoniec(); });
}

void BombNew::NaKoniec() {
  if (jestSlowMo) HubLinks::SlowMooo(1, 0.4f);
  jestSlowMo = false;
  gameObject().SetActive(false);
}
