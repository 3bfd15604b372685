/*
 * Drops a lightning trail onto this object's position each time it is enabled and sets off the
 * strike when it lands. The fall is a tween whose completion calls NaKoniec, which makes the
 * blast, the sound and the camera shake.
 */
#include "player/Piorun.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"

REGISTER_COMPONENT(Piorun);

void Piorun::Fields(eng::FieldVisitor& v) {
  v("PArt", PArt);
  v("Trail", Trail);
  v("Explo", Explo);
  v("AuioBum", AuioBum);
}

void Piorun::OnEnable() {
  Tewwwen.Kill();
  if (PArt) PArt->Play();
  AudioLinks::Audio4FromString(AuioBum, eng::Random::Range(0.89f, 1.22f), 1);
  const eng::Vec3 p = transform().position();
  if (!Trail) {
    // With no trail to wait for, the strike comes at once.
    NaKoniec();
    return;
  }
  // The previous fall left the trail at the bottom, so it is lifted again before each one.
  Trail->SetPosition({p.x, p.y + kWysokosc, 0});
  Tewwwen = eng::Tween::Move(*Trail, {p.x, p.y, 0}, kCzasSpadania)
                .SetEase(eng::Ease::Linear)
                .OnComplete([self = eng::Ref<Piorun>(this)] {
                  if (self) self->NaKoniec();
                });
}

// Disabled in mid-fall, the bolt must not strike, so the tween goes before it can complete.
void Piorun::OnDisable() { Tewwwen.Kill(); }

void Piorun::NaKoniec() {
  ++Uderzenia;
  const eng::Vec3 p = transform().position();
  if (EffectService* fx = EffectService::instance) {
    fx->ExplodSpam(p);
    fx->SpamCzaf(p, 5);
    fx->SpamPekniecie(p, 1.4f);
    fx->BombaSpam(p, 20, 1);
  }
  if (Explo) {
    if (eng::AudioSource* s = AudioLinks::Audio3Source()) Explo->Play(*s, 1);
  }
  HubLinks::ProKamShake("Boom2");
}
