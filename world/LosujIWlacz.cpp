/*
 * Hides the listed looks on every enable and shows one drawn at random, possibly the same as last
 * time. An empty list, or one with a missing entry, is first rebuilt from the direct children.
 */
#include "world/LosujIWlacz.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(LosujIWlacz);

void LosujIWlacz::Fields(eng::FieldVisitor& v) { v("Childs", Childs); }

// Every child, hidden.
void LosujIWlacz::ZbierzDzieci() {
  Childs.clear();
  for (int i = 0; i < transform().childCount(); ++i) {
    eng::Transform* c = transform().GetChild(i);
    c->gameObject().SetActive(false);
    Childs.emplace_back(c);
  }
}

void LosujIWlacz::OnEnable() {
  bool calaLista = !Childs.empty();
  for (auto& c : Childs) {
    if (!c) {
      calaLista = false;
      // Stopping early is enough for the children, as ZbierzDzieci hides each of them again.
      break;
    }
    c->gameObject().SetActive(false);
  }
  // A list with a look gone is made anew from the children.
  if (!calaLista) ZbierzDzieci();
  if (Childs.empty()) {
    eng::Log::Debug("LosujIWlacz: '", gameObject().name(), "' has no looks to choose from");
    return;
  }
  // The upper bound has to be exclusive: three looks need an index from 0 to 2.
  Childs[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(Childs.size())))]
      ->gameObject()
      .SetActive(true);
}
