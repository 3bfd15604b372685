/*
 * WKamerze records whether this spot has been given to the camera, so additions and removals pair
 * up: further entries are ignored until an exit has cleared it.
 */
#include "world/TrigerKameraCel.h"

#include "core/HubLinks.h"
#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/FollowCamera2D.h"

REGISTER_COMPONENT(TrigerKameraCel);

namespace {
constexpr float kWplyw = 0.8f;
constexpr float kPrzejscie = 0.5f;  // seconds
}  // namespace

void TrigerKameraCel::Fields(eng::FieldVisitor& v) { v("WKamerze", WKamerze); }

bool TrigerKameraCel::Glowa(const eng::Collider2D& c) {
  const eng::GameObject& o = c.gameObject();
  // Both the layer and the tag must match, so other parts of the dragon do not count.
  return o.layer() == Layers::DragonBody.number && o.CompareTag("H");
}

void TrigerKameraCel::OnTriggerEnter2D(eng::Collider2D& other) {
  if (WKamerze || !Glowa(other)) return;
  eng::FollowCamera2D* k = HubLinks::ProKam();
  // With no camera the flag stays false, and the next entry tries again.
  if (!k) return;
  k->AddCameraTarget(&transform(), kWplyw, kWplyw, kPrzejscie);
  WKamerze = true;
}

void TrigerKameraCel::OnTriggerExit2D(eng::Collider2D& other) {
  if (!WKamerze || !Glowa(other)) return;
  if (eng::FollowCamera2D* k = HubLinks::ProKam()) k->RemoveCameraTarget(&transform(), kPrzejscie);
  // Cleared even when the camera is gone, so that a later entry can add the spot anew.
  WKamerze = false;
}
