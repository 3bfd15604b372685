/*
 * Enter and stay contacts both lead to Przyczep, which makes the touched object the parent or
 * clears the parent.
 */
#include "world/plattformParent.h"

#include "core/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision2D.h"

REGISTER_COMPONENT(plattformParent);

void plattformParent::OnCollisionEnter2D(eng::Collision2D& c) { Przyczep(c); }
void plattformParent::OnCollisionStay2D(eng::Collision2D& c) { Przyczep(c); }

// Every reported contact decides anew, so the last one reported wins.
void plattformParent::Przyczep(eng::Collision2D& c) {
  eng::GameObject* other = c.gameObject();
  // Null, meaning no parent, also covers a contact that has no object.
  eng::Transform* rodzic =
      other && other->layer() == Layers::Neutral.number ? &other->transform() : nullptr;
  // Stay contacts repeat while touching, so an unchanged parent is left alone.
  if (transform().parent() != rodzic) transform().SetParent(rodzic, true);
}
