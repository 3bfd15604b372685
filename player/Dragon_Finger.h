#pragma once
// The finger dragon: it flies right by itself about 20 above the ground, and every tap
// on ground drops a lightning strike there. After its last strike the player's own
// dragon comes back. The first one a profile meets pauses the game with a hint.
#include <array>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/physics/PhysicsTypes.h"

namespace eng {
class Rigidbody2D;
class Transform;
struct Gesture;
}  // namespace eng

class Dragon_Finger : public eng::Component {
 public:
  static constexpr int kStrzaly = 20;
  static constexpr float kWysokosc = 20;  // how high above the ground it likes to fly

  eng::LayerMask LayerCOmozBZiemia;
  eng::Ref<eng::Transform> OgonKoniec;
  eng::Ref<eng::Transform> trans;
  std::array<eng::RaycastHit2D, 1> RayWynik{};
  eng::Ref<eng::Rigidbody2D> Rig;
  float PozX = 0;
  float PoxY = 0;
  float SmothY = 0;
  float SmothVe = 0;
  eng::TemplateRef Piorun_;
  int LiczbaStrzalow = kStrzaly;

  void On_TouchStart(const eng::Gesture& g);
  // A tap at this world point: a strike where the ground lies under it.
  void Uderz(eng::Vec3 swiat);
  // One physics step of the flight.
  void Lot(float dt);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  bool subscribed_ = false;
  eng::Sequence PodpowiedzE();
};
