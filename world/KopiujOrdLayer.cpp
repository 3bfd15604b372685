/*
 * Copies the sorting order once, in Awake, if both references are set; later changes to Mesh are
 * not followed.
 */
#include "world/KopiujOrdLayer.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(KopiujOrdLayer);

void KopiujOrdLayer::Fields(eng::FieldVisitor& v) {
  v("Mesh", Mesh);
  v("MojSprajt", MojSprajt);
}

void KopiujOrdLayer::Awake() {
  if (Mesh && MojSprajt) MojSprajt->sortingOrder = Mesh->sortingOrder;
}
