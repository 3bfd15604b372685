/*
 * Turns a hard knock into a splash at the first contact point, a wobble of the picture and a sound
 * that depends on distance.
 */
#include "world/PryskajOdKolizji.h"

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(PryskajOdKolizji);

void PryskajOdKolizji::Fields(eng::FieldVisitor& v) {
  v("AudioPlusk", AudioPlusk);
  v("DoSklaownia", DoSklaownia);
}

void PryskajOdKolizji::OnCollisionEnter2D(eng::Collision2D& c) {
  // The limit itself is soft: a relative speed of 5 does nothing, 5.1 goes on.
  if (!PomocnikEfektow::Twarde(c)) return;
  // Without a contact point there is no splash, but the wobble and sound still follow.
  if (c.contactCount() > 0) {
    const eng::Vec2 at = c.GetContact(0).point;
    if (EffectService* e = EffectService::instance) {
      e->BubleSpam({at.x, at.y, 0}, 36);
      e->SplashPlamaSpam({at.x, at.y, 0}, eng::Random::Range(0.5f, 1.5f));
    }
  }
  Podskocz();
  PomocnikEfektow::Graj(AudioPlusk.get(), 2, PomocnikEfektow::OdlVel(transform().position()));
}

// A new knock starts the wobble afresh from the rest scale, so wobbles never pile up.
void PryskajOdKolizji::Podskocz() {
  eng::Transform* s = DoSklaownia.get();
  if (!s) return;
  if (t.IsRunning()) t.Complete();
  t.Kill();
  // Comes after the old tween is ended, or that tween could write over the rest scale.
  s->SetLocalScale({1, 1, 1});
  t = eng::Tween::ScaleLocal(*s, {1, 1.5f, 1}, 1.7f).SetEase(eng::Ease::Punch);
}
