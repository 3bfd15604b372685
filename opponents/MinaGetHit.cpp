/*
 * Destroys a mine struck by a loose body, metal or debris. The trigger checks the layer, switches
 * DoWylaczenia off, plays the explosion, counts the mine and finally switches its own object off.
 */
#include "opponents/MinaGetHit.h"

#include "core/AudioEvent.h"
#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "core/RunCounters.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"

REGISTER_COMPONENT(MinaGetHit);

void MinaGetHit::Fields(eng::FieldVisitor& v) { v("DoWylaczenia", DoWylaczenia); }

void MinaGetHit::OnTriggerEnter2D(eng::Collider2D& other) {
  const int l = other.gameObject().layer();
  if (l != Layers::LooseBodies.number && l != Layers::Metal.number && l != Layers::Debris.number)
    return;
  // DoWylaczenia doubles as the once-guard: it is active only until the first hit, so a second
  // body arriving at the same moment finds it off and the mine is counted once. Without the
  // reference hits are ignored.
  if (!DoWylaczenia || !DoWylaczenia->activeSelf()) return;
  DoWylaczenia->SetActive(false);
  if (AudioEvent* boom = HubLinks::ExploAudio()) {
    if (eng::AudioSource* s = AudioLinks::Audio4Source()) boom->Play(*s, 1);
  }
  const eng::Vec3 p = transform().position();
  if (EffectService* e = EffectService::instance) {
    e->ExplodSpam(p);
    e->BombaSpam(p, 15, 1);
    e->SkrawkiSpam(p, 10, {1, 0, 0, 1});
  }
  eng::RunSummary::Add(RunCounters::MinesBlown, 1);
  gameObject().SetActive(false);
}
