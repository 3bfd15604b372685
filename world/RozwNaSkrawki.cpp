/*
 * Filters trigger contacts by layer and, for a fitting one, runs the whole tear in Rozwal: count,
 * chosen effects, sound, then the change of look. The tear leaves either the object inactive or,
 * with two looks, its collider off, and the trigger handler reads both as signs that the work is
 * done.
 */
#include "world/RozwNaSkrawki.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "world/PomocnikEfektow.h"
#include "world/Rekwizyt.h"

REGISTER_COMPONENT(RozwNaSkrawki);

void RozwNaSkrawki::Fields(eng::FieldVisitor& v) {
  v("AudioString", AudioString);
  v("AudioEv", AudioEv);
  v("SkrawkiPart", SkrawkiPart);
  v("Iskry", Iskry);
  v("MyKol", MyKol);
  v("Dym", Dym);
  v("Lisie", Lisie);
  v("CalyIRozw", CalyIRozw);
}

// A torn sign has switched its collider off; a contact of the same step that arrives
// after the tear finds it so and is not a second tear.
void RozwNaSkrawki::OnTriggerEnter2D(eng::Collider2D& other) {
  // Covers the sign without looks, which the first contact has switched off whole.
  if (!gameObject().activeInHierarchy()) return;
  // A sign with no collider of its own passes this test.
  if (auto* kol = GetComponent<eng::Collider2D>(); kol && !kol->enabled()) return;
  const int layer = other.gameObject().layer();
  if (layer != Layers::DragonBody.number && layer != Layers::LooseBodies.number &&
      layer != Layers::Debris.number && layer != Layers::Metal.number)
    return;
  // The hitter's position goes along as B; only the leaves use it, together with the sign's own
  // place.
  Rozwal(other.gameObject().transform().position());
}

void RozwNaSkrawki::Rozwal(eng::Vec3 B) {
  Rekwizyt::Policz();
  const eng::Vec3 P = transform().position();
  if (EffectService* m = EffectService::instance) {
    if (SkrawkiPart) m->SkrawkiSpam(P, 5, MyKol);
    if (Lisie) m->LiscieSpam(B, P, 8, MyKol);
    if (Dym) m->DymSpam(P, 1, 4, MyKol);
    if (Iskry) m->IskrySpam(P, 20);
  }
  Dzwiek(P);
  if (CalyIRozw.empty()) {
    gameObject().SetActive(false);
  } else if (CalyIRozw.size() >= 2) {
    // This is the mark that OnTriggerEnter2D checks, so it must go off with the change of look.
    if (auto* kol = GetComponent<eng::Collider2D>()) kol->SetEnabled(false);
    if (CalyIRozw[0]) CalyIRozw[0]->SetActive(false);
    if (CalyIRozw[1]) CalyIRozw[1]->SetActive(true);
  }
}

void RozwNaSkrawki::Dzwiek(eng::Vec3 P) {
  // The sound event wins; AudioString is tried only when no event is set.
  if (AudioEv.get()) {
    PomocnikEfektow::Graj(AudioEv.get(), 1, PomocnikEfektow::OdlVel(P));
  } else if (!AudioString.empty() && AudioLinks::JestAudioManager()) {
    AudioLinks::Audio1FromString(AudioString, eng::Random::Range(0.89f, 1.22f),
                                 PomocnikEfektow::OdlVel(P));
  }
}
