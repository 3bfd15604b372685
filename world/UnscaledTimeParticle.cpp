#include "world/UnscaledTimeParticle.h"
#include "platform/core/JsonText.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"

REGISTER_COMPONENT(UnscaledTimeParticle);

void UnscaledTimeParticle::Fields(eng::FieldVisitor& v) { v("Part", Part); }

void UnscaledTimeParticle::Start() {
  if (!Part) Part = GetComponent<eng::ParticleSystem>();
  if (!Part) return;
  for (eng::ParticleSystem* p :
       Part->gameObject().GetComponentsInChildren<eng::ParticleSystem>(true))
    systemy_.emplace_back(p, p->useUnscaledTime);
}

// While the game is slowed the systems step on the real frame time, picking up where
// they are; afterwards each goes back to its own clock.
void UnscaledTimeParticle::Update() {
  const bool zwolnione = eng::Time::timeScale() < 1;
  for (auto& [p, wlasny] : systemy_) {
    if (p) p->useUnscaledTime = wlasny || zwolnione;
  }
}
