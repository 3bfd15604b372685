#pragma once
// A goo stain on the part of the dragon it touched, faded by that part's stain mask.
// A part without a mask gets none: nothing would ever take it off again.
#include "platform/core/Assets.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace Plama {

// True when a stain was put on `czesc`.
bool Naloz(const eng::TemplateRef& PlamaMaz, eng::GameObject& czesc);

}  // namespace Plama
