/*
 * Enabling loads the burst template and, if there are points, starts an endless loop that waits,
 * picks a point and spawns a burst from the world pool with a sound.
 */
#include "world/Confetti.h"

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(Confetti);

namespace {
constexpr const char* kSzablon = "ConfExploRainb";
}  // namespace

void Confetti::Fields(eng::FieldVisitor& v) {
  v("Boom", Boom);
  v("PozObj", PozObj);
}

void Confetti::OnEnable() {
  auto& res = eng::Engine::Get().resources();
  // Loaded once and kept for later enables; a missing template leaves it empty and the loop then
  // spawns nothing.
  if (ConfettiObj.empty() && res.Exists(kSzablon)) ConfettiObj = res.LoadPrefab(kSzablon);
  if (PozObj.empty()) {
    // Logged once per component, however often it is enabled.
    if (!zgloszony_) eng::Log::Warning("Confetti: '", gameObject().name(), "' has no points");
    zgloszony_ = true;
    return;
  }
  StartSequence(StrzelajE());
}

eng::Transform* Confetti::LosujPunkt() const {
  const int n = static_cast<int>(PozObj.size());
  if (n == 0) return nullptr;
  // Random::Range(0, n - 1) stops short of the last point, and gives 0 for a single one.
  return PozObj[static_cast<size_t>(eng::Random::Range(0, n - 1))].get();
}

eng::Sequence Confetti::StrzelajE() {
  for (;;) {
    co_await eng::WaitForSeconds(eng::Random::Range(0.5f, 1.3f));
    eng::Transform* punkt = LosujPunkt();
    eng::SpawnPool* pool = PomocnikEfektow::WorldPool();
    // Checked anew after each wait, so a pool that turns up later is used from then on. A skipped
    // round makes no sound either.
    if (!punkt || !pool || ConfettiObj.empty()) continue;
    pool->Spawn(ConfettiObj, punkt->position(), punkt->rotation());
    PomocnikEfektow::Graj(Boom.get(), 3, 0.5f);
  }
}
