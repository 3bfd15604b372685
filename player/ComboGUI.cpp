/*
 * Pops up a label, keeps it over a fixed world point and puts it away after one second. The tweens
 * move the label inside the root while LateUpdate moves only the root, so the two motions add up.
 */
#include "player/ComboGUI.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(ComboGUI);

void ComboGUI::Fields(eng::FieldVisitor& v) { v("Label", Label); }

void ComboGUI::OnEnable() {
  EffectService* m = EffectService::instance;
  if (!m) return;
  Poz = m->pola.PozCombo;
  transform().SetLocalScale({1, 1, 1});
  if (Label) {
    Label->gameObject().SetActive(true);
    Label->SetLocalScale({0, 0, 0});
    Label->SetLocalPosition({0, 0, 0});
    tween = eng::Tween::ScaleLocal(*Label, eng::Vec3{1, 1, 1}, 2).SetEase(eng::Ease::ElasticOut);
    tween2 =
        eng::Tween::MoveLocal(*Label, {0, 110, 0}, 0.5f).SetEase(eng::Ease::QuadOut).SetRelative();
  }
  // Started even without a label, so that the object still goes back to its pool.
  StartSequence(KoniecE());
}

eng::Sequence ComboGUI::KoniecE() {
  co_await eng::WaitForSeconds(0.8);
  // The pop is 2 s long and is cut here at 0.8 s, before the shrink takes over the scale.
  tween.Kill();
  if (Label) {
    tween = eng::Tween::ScaleLocal(*Label, eng::Vec3{0, 0, 0}, 0.2f).SetEase(eng::Ease::QuadIn);
  }
  co_await eng::WaitForSeconds(0.2);
  eng::SpawnPool* gui = eng::Pools().Get("GUI");
  if (gui && gui->IsSpawned(&gameObject())) {
    gui->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}

void ComboGUI::LateUpdate() {
  if (EffectService* m = EffectService::instance) {
    // The point is mapped to the interface again each frame, so the caption stays over it when the
    // view moves.
    transform().SetPosition(m->PozNaGui(Poz, transform()));
  }
}

void ComboGUI::OnDisable() {
  tween.Kill();
  tween2.Kill();
}
