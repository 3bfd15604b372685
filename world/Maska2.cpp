/*
 * Applies the colours only in Awake, so a later enable does not restore changed ones.
 */
#include "world/Maska2.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(Maska2);

void Maska2::Fields(eng::FieldVisitor& v) {
  v("Mat", Mat);
  v("Mesh", Mesh);
}

void Maska2::Awake() {
  if (Mesh && Mat) Mat->Naloz(*Mesh);
}
