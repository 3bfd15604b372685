#pragma once
// The look of a pickup gun in the princess's hands: the poses it asks of her, its
// barrels, flashes, cases and bullets, and its sounds.
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class ParticleSystem;
class Transform;
}  // namespace eng
class KsiezAnim;

class GunAnim : public eng::Component {
 public:
  std::string AnimWeponSet;
  std::string AnimFire;
  eng::Ref<KsiezAnim> KsiezAnimSkr;  // the rider who mounted it
  eng::Ref<eng::Transform> Lufa;
  std::vector<eng::Ref<eng::Transform>> Lufy;
  eng::Ref<eng::ParticleSystem> GunMuzzle;
  eng::Ref<eng::ParticleSystem> GunPart;
  eng::Ref<eng::ParticleSystem> LuskaPart;
  eng::TemplateRef PociskPref;
  std::vector<eng::TemplateRef> PociskiPref;  // one per entry of Lufy
  std::string AudioFire;
  std::string AudioKoniecBroni;

  // She takes the gun up: her weapon layers on, its pose from the start.
  void SetGun();

  void Fields(eng::FieldVisitor& v) override;
};
