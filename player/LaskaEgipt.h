#pragma once
// The staff: thrown up and forward, it spins along its flight, sticks where it first
// meets the ground and draws a lava crack of ten jagged segments down into it.
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class EdgeCollider2D;
class LineRenderer;
class ParticleSystem;
class Rigidbody2D;
class TrailRenderer;
}  // namespace eng

class LaskaEgipt : public eng::Component {
 public:
  static constexpr int kOdcinki = 10;

  eng::Ref<eng::LineRenderer> ZiemiaLineR;
  eng::Ref<eng::LineRenderer> LawaLineR;
  std::vector<eng::Vec3> VektorsList;
  eng::Ref<eng::EdgeCollider2D> MyEdgeKol;
  eng::Ref<eng::ParticleSystem> Part;
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Ref<eng::TrailRenderer> TrailSmoke;
  bool HitGround = false;
  eng::AssetRef<AudioEvent> AudioHitGround;
  eng::AssetRef<AudioEvent> AudioHit;
  bool Narysowana = false;  // the crack is finished

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  eng::Sequence RysujE();
  eng::Sequence OdcinekE();
  void Odswiez();
  static void Zagraj(const eng::AssetRef<AudioEvent>& e);
};
