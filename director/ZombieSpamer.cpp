/*
 * Keeps the point's transform in the level manager's ListaZombSpamer for as long as the component
 * is enabled.
 */
#include "director/ZombieSpamer.h"

#include <algorithm>

#include "director/LewelMenager.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(ZombieSpamer);

void ZombieSpamer::OnEnable() {
  if (LewelMenager* lm = LewelMenager::instance) lm->ListaZombSpamer.push_back(&transform());
}

void ZombieSpamer::OnDisable() {
  LewelMenager* lm = LewelMenager::instance;
  if (!lm) return;
  auto& l = lm->ListaZombSpamer;
  eng::Transform* me = &transform();
  // Matches by address and removes every entry for this point, leaving the others in order.
  l.erase(std::remove_if(l.begin(), l.end(), [me](const auto& r) { return r.get() == me; }),
          l.end());
}
