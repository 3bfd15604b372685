/*
 * Registers the roof component and names its references for the field visitor; it does no work at
 * run time.
 */
#include "world/Dach.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(Dach);

void Dach::Fields(eng::FieldVisitor& v) {
  v("SprajtSVG", SprajtSVG);
  v("DachPoz", DachPoz);
  v("Shadow", Shadow);
}
