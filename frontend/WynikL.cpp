/*
 * Slides the left results panel in and out and exposes its fields and its two slide methods by
 * name. Both slides share tween1, and each sets its start position outright before moving for 0.4
 * seconds. The panel is switched off at the end of the outward slide.
 */
#include "frontend/WynikL.h"

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

REGISTER_COMPONENT(WynikL);

void WynikL::Fields(eng::FieldVisitor& v) {
  v("ZebraneMozgiL", ZebraneMozgiL);
  v("HighScoreL", HighScoreL);
  v("RekordMozgi", RekordMozgi);
  v("RekordHS", RekordHS);
  v("MozgiKont", MozgiKont);
  v("HIGHSORE_Kont", HIGHSORE_Kont);
  v("ZarowkiKont", ZarowkiKont);
  v("SpriteMozg", SpriteMozg);
  v("ZAROWKInaPasku", ZAROWKInaPasku);
}

void WynikL::Methods(eng::MethodTable& t) {
  t.Add("Wysun", &WynikL::Wysun);
  t.Add("Schowaj", &WynikL::Schowaj);
}

void WynikL::Wysun() {
  // An earlier slide is ended first, so that two tweens never pull the panel at once.
  tween1.Complete();
  transform().SetLocalPosition({-800, 0, 0});
  tween1 = eng::Tween::MoveLocal(transform(), {-50, -60, 0}, 0.4f).SetEase(eng::Ease::QuadOut);
}

void WynikL::Schowaj() {
  tween1.Complete();
  transform().SetLocalPosition({-50, -60, 0});
  tween1 = eng::Tween::MoveLocal(transform(), {-800, 0, 0}, 0.4f)
               .SetEase(eng::Ease::QuadOut)
               .OnComplete([self = eng::Ref<WynikL>(this)] {
                 // The panel may be gone when the slide ends, so the reference is tested first.
                 if (self) self->gameObject().SetActive(false);
               });
}

void WynikL::OnDisable() {
  // At shutdown the engine may already be gone, and the tweens with it.
  if (eng::Engine::Exists()) eng::Tweens::KillAll(transform());
}
