/*
 * Colours its renderer from Mat once, in Awake, and does nothing if either reference is empty.
 */
#include "world/Maskowany.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(Maskowany);

void Maskowany::Fields(eng::FieldVisitor& v) {
  v("Mat", Mat);
  v("Mesh", Mesh);
}

void Maskowany::Awake() {
  if (Mesh && Mat) Mat->Naloz(*Mesh);
}
