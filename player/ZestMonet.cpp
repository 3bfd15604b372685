#include "player/ZestMonet.h"

#include "player/CheckCoin.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(ZestMonet);

void ZestMonet::Fields(eng::FieldVisitor& v) { v("Coinss", Coinss); }

// The buried coins are hidden again once the set stands where the pool put it.
void ZestMonet::OnSpawned() {
  Odnow();
  if (auto* check = gameObject().GetComponent<CheckCoin>()) check->Sprawdz();
}

void ZestMonet::Odnow() {
  IleZebranych = 0;
  for (auto& c : Coinss) {
    if (!c) continue;
    c->gameObject().SetActive(true);
    c->SetLocalRotation(eng::Quat::identity());
  }
}
