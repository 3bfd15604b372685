/*
 * Plays the smoke on spawning, follows the target in Update and stops emitting when the time is up
 * or the target goes, whichever is first.
 */
#include "world/SkokeKonst.h"
#include "platform/core/JsonText.h"

#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"

REGISTER_COMPONENT(SkokeKonst);

void SkokeKonst::Fields(eng::FieldVisitor& v) {
  v("Parti", Parti);
  v("Target", Target);
  v("LokalPos", LokalPos);
  v("jakDlugo", jakDlugo);
}

// The hub writes where and for how long just before it spawns the copy.
void SkokeKonst::OnSpawned() {
  if (!Parti) Parti = GetComponent<eng::ParticleSystem>();
  if (Parti) Parti->Play();
  EffectService* m = EffectService::instance;
  if (!m) return;
  // Copied now because the hub's fields are shared and the next spawn may overwrite them.
  Target = m->pola.TargetNasmoke;
  LokalPos = m->pola.PozLokalSmoke;
  jakDlugo = m->pola.JakDlugoFire;
  // A slow machine smokes a fifth as long.
  StartSequence(DymE(HubLinks::AvrFps() < 25 ? jakDlugo / 5 : jakDlugo));
}

// For jakDlugo 10, czas is 10 at an average of 25 frames per second or more, and 2 below that.
eng::Sequence SkokeKonst::DymE(float czas) {
  co_await eng::WaitForSeconds(czas);
  if (Parti) Parti->Stop();
}

void SkokeKonst::Update() {
  eng::Transform* t = Target.get();
  // Once the target is gone or inactive, the smoke stays at its last place.
  if (t && t->gameObject().activeInHierarchy()) {
    transform().SetPosition(t->TransformPoint(LokalPos));
  } else if (Parti && Parti->isEmitting()) {
    Parti->Stop();
  }
}
