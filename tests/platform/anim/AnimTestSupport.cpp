/*
 * Registers both test components and makes the colour of Tinted animatable by clips, during static
 * initialisation, before any test asks for them by name.
 */
#include "AnimTestSupport.h"

#include "platform/anim/AnimPropertyRegistry.h"
#include "platform/core/TypeRegistry.h"

namespace anim_test {

REGISTER_COMPONENT(Recorder);
REGISTER_COMPONENT(Tinted);

namespace {
const bool kTintedAnimatable = [] {
  eng::AnimPropertyRegistry::Get().RegisterColorOf<Tinted>(
      "Tinted", "color", [](Tinted& t) { return t.color; },
      [](Tinted& t, eng::Color c) { t.color = c; });
  return true;
}();
}  // namespace

}  // namespace anim_test
