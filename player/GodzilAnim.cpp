/*
 * Turns two animation callbacks, one for each foot, into a single step routine. That routine asks
 * the giant whether it stands on the ground, then plays the sound, counts the blast and spawns the
 * effects at the foot.
 */
#include "player/GodzilAnim.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/RunCounters.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "player/Godzilla.h"

REGISTER_COMPONENT(GodzilAnim);

namespace {
constexpr eng::Color kZoltyPyl{1, 0.92156863f, 0.015686275f, 1};
}

void GodzilAnim::Fields(eng::FieldVisitor& v) {
  v("RStopaTrans", RStopaTrans);
  v("LStopaTrans", LStopaTrans);
  v("AudioStopa", AudioStopa);
  v("GodzillaSkr", GodzillaSkr);
}

void GodzilAnim::Methods(eng::MethodTable& t) {
  // Callers find these methods by text, so the names must match those used in the animation.
  t.Add("Rstopa", &GodzilAnim::Rstopa);
  t.Add("Lstopa", &GodzilAnim::Lstopa);
}

void GodzilAnim::Awake() {
  if (!GodzillaSkr) GodzillaSkr = gameObject().GetComponentInParent<Godzilla>();
}

void GodzilAnim::Rstopa() { Krok(RStopaTrans.get()); }
void GodzilAnim::Lstopa() { Krok(LStopaTrans.get()); }

void GodzilAnim::Krok(eng::Transform* stopa) {
  // The walking animation may go on in mid-air, and those steps must stay silent and harmless.
  if (!GodzillaSkr || !GodzillaSkr->Grounded) return;
  ++Kroki;
  if (AudioStopa) {
    if (eng::AudioSource* s = AudioLinks::Audio2Source()) AudioStopa->Play(*s, 1);
  }
  // Without a foot transform the step lands at this object's own position.
  const eng::Vec3 p = stopa ? stopa->position() : transform().position();
  // Counted even when no effect service is there to show the blast.
  eng::RunSummary::Add(RunCounters::GiantBlasts, 1);
  if (EffectService* fx = EffectService::instance) {
    fx->DymSpam(p, 2, 10, kZoltyPyl);
    fx->BombaSpam(p, 6, 0.5f);
  }
  HubLinks::ProKamShake("ShakePreset3");
}
