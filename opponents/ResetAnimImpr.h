#pragma once
// A pooled corpse: it takes the skin of the enemy that just died, spins through the air,
// and when it lands plays a death animation (now and then with a cry) and lies along the
// ground, knocking at every impact. While it flies its killer child is armed, so that a
// flying corpse knocks down other enemies; it arms half a second after the spawn.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace eng

class ResetAnimImpr : public eng::Component {
 public:
  static constexpr double kUzbrojenie = 0.5;
  // Impacts faster than this land it again.
  static constexpr float kNoweLadowanie = 9;

  eng::Ref<eng::SkeletonAnimation> skeletonAnim;
  eng::LayerMask PodlozeMAska;
  std::string AnimRot = "DethRot";
  std::vector<std::string> AnimDeth;
  std::string HitSound;  // a sound by name
  eng::Ref<eng::GameObject> KolKiler;
  eng::AssetRef<AudioEvent> HitVoice;

  bool gotowy = false;  // collisions count; never cleared, so a reused corpse counts at once
  int ileRazy = 0;      // impacts since the spawn

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnSpawned() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;

  // The skin, the mirroring by the hub and the setup pose, shared with the simpler twin.
  static void Ubierz(eng::SkeletonAnimation& s, bool setupPose);
  // Lays `rig` along the ground under `p` (two rays 0.3 either side, from 1 above).
  static void PolozNaZiemi(eng::Rigidbody2D& rig, eng::Vec3 p, eng::LayerMask ground);

 private:
  eng::Sequence UzbrojE();
  void Ladowanie();
  void Uderzenie();
  eng::Ref<eng::Rigidbody2D> Rig;
};
