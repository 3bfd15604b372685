#include "player/ComboAnim.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(ComboAnim);

void ComboAnim::Fields(eng::FieldVisitor& v) {
  v("Label", Label);
  v("ComboMedal", ComboMedal);
  v("TimeWyskok", TimeWyskok);
  v("TimePrzerwa", TimePrzerwa);
  v("TimeX", TimeX);
  v("TimeY", TimeY);
}

// Read while the pool is spawning it: two captions of one frame keep their own places.
void ComboAnim::OnEnable() {
  EffectService* m = EffectService::instance;
  if (!m) return;
  Poz = m->pola.PozCombo;
  if (Label) Label->SetLocalScale({0.5f, 0.5f, 0.5f});
  transform().SetPosition(m->PozNaGui(Poz, transform()));
}

void ComboAnim::OnSpawned() { transform().SetLocalScale({1, 1, 1}); }

void ComboAnim::OnDisable() {
  tween.Kill();
  AnimX.Kill();
  AnimY.Kill();
}
