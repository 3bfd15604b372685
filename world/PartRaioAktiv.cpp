/*
 * Hooks itself to a particle system and turns its collisions into splashes. Awake installs the
 * callback, which passes the object that was hit to Zderzenie; that fetches the contact points
 * and, for ground and buildings, makes smoke, sound and a pooled puddle at each.
 */
#include "world/PartRaioAktiv.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/Layers.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"

REGISTER_COMPONENT(PartRaioAktiv);

void PartRaioAktiv::Fields(eng::FieldVisitor& v) {
  v("part", part);
  v("PlamaLawaPref", PlamaLawaPref);
}

void PartRaioAktiv::Awake() {
  // The buffer starts with room for one contact; the loop in Zderzenie is held to both the
  // reported count and the buffer's size.
  collisionEvents.resize(1);
  if (part) {
    // The callback captures this object's address, so it must not be called after the component is
    // gone.
    part->onParticleCollision = [this](eng::ParticleSystem&, eng::GameObject& other) {
      Zderzenie(other);
    };
  }
}

void PartRaioAktiv::Zderzenie(eng::GameObject& other) {
  if (!part) return;
  int n = part->GetCollisionEvents(other, collisionEvents);
  if (other.layer() != Layers::Ground.number && other.layer() != Layers::Buildings.number) return;
  eng::SpawnPool* pool = eng::Pools().Get("P");
  for (int i = 0; i < n && i < static_cast<int>(collisionEvents.size()); ++i) {
    eng::Vec2 p = collisionEvents[static_cast<size_t>(i)].intersection;
    if (EffectService* e = EffectService::instance) e->DymSpam({p.x, p.y, 0}, 1, 2, {0, 1, 0, 1});
    // Loudness is judged from this component's position, not the droplet's, and is full when no
    // positional sound exists.
    float vol =
        PositionalSound::instance ? PositionalSound::instance->OdlVel(transform().position()) : 1;
    AudioLinks::Audio1FromString("Splash", eng::Random::Range(0.8f, 1.22f), vol);
    // Smoke and splash are already done here, so a missing pool or template costs only the puddle.
    if (!pool || PlamaLawaPref.empty()) continue;
    eng::Quat obrot = eng::Quat::Euler(0, 0, static_cast<float>(eng::Random::Range(0, 360)));
    if (eng::GameObject* kaluza = pool->Spawn(PlamaLawaPref, {p.x, p.y, -1}, obrot)) {
      float s = eng::Random::Range(0.9f, 2.0f);
      // One random factor for all three axes keeps the puddle's proportions.
      kaluza->transform().SetLocalScale({s, s, s});
      eng::RunSummary::Add(RunCounters::Puddles, 1);
    }
  }
}
