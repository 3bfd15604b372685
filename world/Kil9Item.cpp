/*
 * Sorts what enters by layer: debris with a KillerItem leaves through Zabij, other debris stays in
 * play on another layer, and enemies are struck only when the flag allows it.
 */
#include "world/Kil9Item.h"

#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "world/BlastRules.h"
#include "world/KillerItem.h"

REGISTER_COMPONENT(Kil9Item);

void Kil9Item::Fields(eng::FieldVisitor& v) { v("ZabijakZomb", ZabijakZomb); }

void Kil9Item::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  if (!o.activeInHierarchy()) return;
  if (o.layer() == Layers::Debris.number) {
    if (auto* k = o.GetComponent<KillerItem>())
      k->Zabij();
    else
      o.SetLayer(Layers::Neutral.number);
    return;
  }
  // The strike carries 10, where a rolling KillerItem passes 1.
  if (ZabijakZomb && o.layer() == Layers::Enemies.number)
    BlastRules::UderzWroga(o, transform().position(), 10);
}
