/*
 * Keeps this object's transform in the level manager's ListaLatajacySpamer while the component is
 * enabled. Enabling appends it, disabling removes every entry pointing to it, and without a
 * manager neither does anything.
 */
#include "director/LatajaceSpamer.h"

#include <algorithm>

#include "director/LewelMenager.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(LatajaceSpamer);

void LatajaceSpamer::OnEnable() {
  if (LewelMenager* lm = LewelMenager::instance) lm->ListaLatajacySpamer.push_back(&transform());
}

void LatajaceSpamer::OnDisable() {
  LewelMenager* lm = LewelMenager::instance;
  if (!lm) return;
  auto& l = lm->ListaLatajacySpamer;
  eng::Transform* me = &transform();
  l.erase(std::remove_if(l.begin(), l.end(), [me](const auto& r) { return r.get() == me; }),
          l.end());
}
