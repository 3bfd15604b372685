/*
 * Breaks on a trigger contact from one of two layers or on a direct call to Rozwal. Both routes
 * share Rozwal, which does the counting, the splinters, the switching off and the sound.
 */
#include "world/plotek.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/ExtRandom.h"
#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "world/PomocnikEfektow.h"
#include "world/Rekwizyt.h"

REGISTER_COMPONENT(plotek);

void plotek::Fields(eng::FieldVisitor& v) { v("Sounds", Sounds); }

void plotek::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!gameObject().activeInHierarchy()) return;
  const int layer = other.gameObject().layer();
  if (layer != Layers::DragonBody.number && layer != Layers::LooseBodies.number) return;
  Rozwal(other.gameObject().transform().position());
}

void plotek::Rozwal(eng::Vec3 Poz) {
  // Rozwal is public and can be reached without the trigger's check, so it tests again; a fence
  // already down is not counted twice.
  if (!gameObject().activeInHierarchy()) return;
  Rekwizyt::Policz();
  const eng::Vec3 P = transform().position();
  if (EffectService::instance) EffectService::instance->WoodSpam(P, Poz, 8, {0.5f, 0.5f, 0.5f, 1});
  gameObject().SetActive(false);
  // The fence is already down here, so a missing clip list or audio manager costs only the sound.
  if (Sounds.empty() || !AudioLinks::JestAudioManager()) return;
  // Relies on the integer Range leaving out its upper bound: three clips give index 0, 1 or 2.
  const std::string& klip =
      Sounds[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(Sounds.size())))];
  AudioLinks::Audio3FromString(klip, eng::Random::Range(0.78f, 1.33f), PomocnikEfektow::OdlVel(P));
}
