#pragma once
// One level segment: the root of a segment scene. Once loaded it either waits in the
// segment library or places itself at the end of the world built so far; a castle
// segment loaded for the menu becomes the menu's backdrop.
//
// For now: the menu castle's registration and placing. Library filing, parallax
// planes, spawn points and the boss tower come with the run.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class Lewel : public eng::Component {
 public:
  int JesetemLewelem = 0;
  eng::Vec3 KoniecPoz;  // the world end moves on by this when the segment is placed
  eng::Ref<eng::GameObject> Kontener;
  eng::Ref<eng::Transform> Logo;
  eng::Vec3 LogoPozLokal;
  eng::Ref<eng::Transform> PodLogoBtn;
  eng::Ref<eng::Transform> KamCel1;
  bool JestZamek = false;
  std::string WiezaName;
  eng::Ref<eng::Transform> BossKontZamek;
  bool BossSpam = false;
  std::vector<eng::Ref<eng::Transform>> TrigBud;
  std::string ScenName;

  // At least 4 characters with a "Z" third.
  static bool IsCastleName(const std::string& name);

  eng::Sequence StartF();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
