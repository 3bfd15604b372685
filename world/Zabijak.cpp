/*
 * Checks the layer of the collider that struck and calls for the game over on a match; a collision
 * without a collider is ignored.
 */
#include "world/Zabijak.h"

#include "core/HubLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

REGISTER_COMPONENT(Zabijak);

namespace {
constexpr int kLuzneCiala = 16;
}

void Zabijak::OnCollisionEnter2D(eng::Collision2D& c) {
  if (c.collider() && c.collider()->gameObject().layer() == kLuzneCiala) HubLinks::GameOver();
}
