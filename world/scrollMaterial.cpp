/*
 * Computes the offset from the clock instead of adding it up, so lines enabled at different times
 * scroll in step.
 */
#include "world/scrollMaterial.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/LineRenderer.h"

REGISTER_COMPONENT(scrollMaterial);

void scrollMaterial::Fields(eng::FieldVisitor& v) { v("mat", mat); }

void scrollMaterial::Update() {
  if (mat) mat->SetTextureOffset("_MainTex", {3 * static_cast<float>(eng::Time::time()), 0});
}
