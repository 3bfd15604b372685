#pragma once
// One level segment: the root of a segment scene. Once loaded it either waits in the
// segment library or places itself at the end of the world built so far; a castle
// segment loaded for the menu becomes the menu's backdrop.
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

class SpamBud;
class SpamPoint;

class Lewel : public eng::Component {
 public:
  int JesetemLewelem = 0;              // not used
  eng::Vec3 KoniecPoz;                 // the world end moves on by this when the segment is placed
  eng::Ref<eng::GameObject> Kontener;  // all visible content
  std::vector<eng::Ref<eng::Transform>> PlanParalax;  // background planes 0 and 1
  eng::Ref<eng::Transform> Logo;
  eng::Vec3 LogoPozLokal;
  eng::Ref<eng::Transform> PodLogoBtn;
  eng::Ref<eng::Transform> KamCel1;
  bool JestZamek = false;
  std::string WiezaName;                   // not used
  eng::Ref<eng::Transform> BossKontZamek;  // holds the next castle's distant tower
  bool BossSpam = false;
  std::vector<eng::Ref<SpamBud>> SpamBudLista;  // not used here
  std::vector<eng::Ref<SpamPoint>> SpamPLista;
  std::vector<eng::Ref<eng::Transform>> TrigBud;  // authored hidden, shown when placed
  std::string ScenName;

  // At least 4 characters with a "Z" third.
  static bool IsCastleName(const std::string& name);

  // Places the segment at the world's end and switches its content on.
  eng::Sequence StartF();
  // The tower of the next castle in the boss-spawn segment.
  eng::Sequence WiezaNastepnegoZamkuE();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;
};
