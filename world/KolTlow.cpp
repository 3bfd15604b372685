/*
 * Redirects the whole speed upwards, sideways motion included: a velocity of (6, -8) has length 10
 * and becomes (0, 5).
 */
#include "world/KolTlow.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(KolTlow);

void KolTlow::OnCollisionEnter2D(eng::Collision2D& c) {
  eng::Rigidbody2D* rb = c.rigidbody();
  if (!rb) return;
  rb->SetVelocity({0, rb->velocity().magnitude() / 2});
}
