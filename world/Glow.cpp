/*
 * Each frame turns a fixed viewport point into world space and moves tran there in x and y,
 * keeping its depth.
 */
#include "world/Glow.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

REGISTER_COMPONENT(Glow);

void Glow::Fields(eng::FieldVisitor& v) {
  v("tran", tran);
  v("Kam", Kam);
}

void Glow::Update() {
  if (!tran || !Kam) return;
  eng::Vec3 p = Kam->ViewportToWorldPoint({0.5f, 0.25f, 1});
  tran->SetPosition({p.x, p.y, tran->position().z});
}
