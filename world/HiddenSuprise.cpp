/*
 * Filters trigger contacts by layer, then counts the break, spawns effects where the object
 * stands, plays its sound and deactivates it.
 */
#include "world/HiddenSuprise.h"

#include "core/EffectService.h"
#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "world/PomocnikEfektow.h"
#include "world/Rekwizyt.h"

REGISTER_COMPONENT(HiddenSuprise);

void HiddenSuprise::Fields(eng::FieldVisitor& v) { v("AudioDzwiek", AudioDzwiek); }

void HiddenSuprise::OnTriggerEnter2D(eng::Collider2D& other) {
  // Further contacts may still arrive after the first has deactivated the object; they stop here,
  // so one break counts once.
  if (!gameObject().activeInHierarchy()) return;
  const int layer = other.gameObject().layer();
  if (layer != Layers::LooseBodies.number && layer != Layers::DragonSecond.number &&
      layer != Layers::DragonBody.number)
    return;
  Rekwizyt::Policz();
  const eng::Vec3 P = transform().position();
  const eng::Color zolty{1, 0.92156863f, 0.015686275f, 1};
  // Effects are optional: without a service the break still counts and sounds.
  if (EffectService* m = EffectService::instance) {
    m->SpamSkrzyniaRig(P);
    m->SkrawkiSpam(P, 10, zolty);
    m->DymSpam(P, 1, 2, zolty);
    m->BombaSpam(P, 7, 0.4f);
    m->ExplodSpamSmall(P);
  }
  PomocnikEfektow::Graj(AudioDzwiek.get(), 3, 1);
  gameObject().SetActive(false);
}
