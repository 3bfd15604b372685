/*
 * The offset grows before use, so the first building's renderers gain 50 and the second's 100, on
 * top of their own order.
 */
#include "world/IncreaseSortingOrder.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(IncreaseSortingOrder);

void IncreaseSortingOrder::Awake() {
  rendeOrderOffset2 += 50;
  for (eng::Renderer* r : gameObject().GetComponentsInChildren<eng::Renderer>()) {
    if (r->enabled()) r->sortingOrder += rendeOrderOffset2;
  }
}
