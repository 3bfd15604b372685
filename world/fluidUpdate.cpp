/*
 * Adds Speed times the frame's delta time to an offset kept between frames, so changing Speed
 * alters the pace without a jump.
 */
#include "world/fluidUpdate.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(fluidUpdate);

void fluidUpdate::Fields(eng::FieldVisitor& v) {
  v("Speed", Speed);
  v("MaterialFuluid", MaterialFuluid);
}

void fluidUpdate::Update() {
  offsFluid.y += Speed * eng::Time::deltaTime();
  if (MaterialFuluid) MaterialFuluid->SetTextureOffset("_MainTex", offsFluid);
}
