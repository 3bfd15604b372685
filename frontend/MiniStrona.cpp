/*
 * Records a sub-page's children in child order with their local positions, and keeps the tile list
 * only when the first child is a tile.
 */
#include "frontend/MiniStrona.h"

#include "frontend/ItemStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(MiniStrona);

void MiniStrona::ZapiszPozycje() {
  ListaDzieci.clear();
  ItemsyDoAnim.clear();
  PozLocal.clear();
  for (int i = 0; i < transform().childCount(); ++i) {
    eng::Transform* c = transform().GetChild(i);
    ListaDzieci.emplace_back(c);
    ItemsyDoAnim.emplace_back(c->gameObject().GetComponent<ItemStore>());
  }
  const bool kafelki = !ItemsyDoAnim.empty() && ItemsyDoAnim.front();
  // Later children without a tile stay as empty entries, so a kept list shares its indexes with
  // ListaDzieci.
  if (!kafelki) ItemsyDoAnim.clear();
  for (const auto& t : ListaDzieci) PozLocal.push_back(t ? t->localPosition() : eng::Vec3{});
}
