/*
 * Puts the material's colours back on the renderer at every enable, if both are set.
 */
#include "world/Maska.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(Maska);

void Maska::Fields(eng::FieldVisitor& v) {
  v("Mat", Mat);
  v("Mesh", Mesh);
}

void Maska::OnEnable() {
  if (Mesh && Mat) Mat->Naloz(*Mesh);
}
