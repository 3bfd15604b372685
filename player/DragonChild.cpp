/*
 * Puts its transform in the shared camera's target list in Start and takes it out in OnDisable.
 * Between the two, Update compares its position with the player's and pushes the body held by the
 * engine component that Awake looks up, so without a player, an engine or a body no force is
 * applied.
 */
#include "player/DragonChild.h"

#include <cmath>

#include "core/HubLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/FollowCamera2D.h"
#include "player/DragEngin.h"
#include "player/Player.h"

REGISTER_COMPONENT(DragonChild);

void DragonChild::Fields(eng::FieldVisitor& v) { v("DragEngSkr", DragEngSkr); }

void DragonChild::Awake() {
  trans = &transform();
  if (!DragEngSkr) DragEngSkr = gameObject().GetComponent<DragEngin>();
}

void DragonChild::Start() {
  if (eng::FollowCamera2D* cam = HubLinks::ProKam()) cam->AddCameraTarget(&transform(), 0.5f, 1, 1);
}

void DragonChild::OnDisable() {
  if (eng::FollowCamera2D* cam = HubLinks::ProKam()) cam->RemoveCameraTarget(&transform(), 1);
}

bool DragonChild::Ciagnie(float x, float graczX) { return std::fabs(x - graczX) > kLuz; }

void DragonChild::Update() {
  const Player* gracz = Player::instance;
  if (!gracz || !DragEngSkr || !DragEngSkr->Rig) return;
  const eng::Vec3 ja = transform().position();
  const eng::Vec3 on = gracz->transform().position();
  if (!Ciagnie(ja.x, on.x)) return;
  eng::Vec3 d = on - ja;
  // Only the sideways gap starts the pull, but it aims at the player in height too: with equal z,
  // a gap of (6, 8) gives a force of (30, 40).
  d = d.magnitude() > 1e-5f ? d.normalized() : eng::Vec3{};
  DragEngSkr->Rig->AddForce(eng::Vec2{d.x, d.y} * kCiagnie);
}
