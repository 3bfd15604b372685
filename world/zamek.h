#pragma once
// A castle: the menu backdrop, where a run starts and where a conquered castle's bulb
// waits. The most recently created castle is the current one.
//
// For now: the tilt when the dragon bursts out of its tower, the story's hit, and the
// watch for the dragon at a conquered castle, whose bulb ends the run; the bulb's flight
// on the interface and the story props come with the world.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class Wieza;

class zamek : public eng::Component {
 public:
  inline static eng::Ref<zamek> instance;

  eng::Ref<eng::GameObject> Koliderrr;  // the castle's blocking collider
  bool rozbity = false;
  eng::Ref<Wieza> WiezaSkr;  // the castle's tower
  bool sledzSmoka = false;
  // The car the castle's intro sends out, and where it starts.
  eng::TemplateRef CarToSpam;
  eng::Ref<eng::Transform> SpamerCarIntro;

  // The castle rocks as the dragon bursts out of its tower.
  void WyskokEfekt();
  void HetHitF();
  eng::Sequence HetHitE();
  // Watches for the dragon reaching the tower after a conquest.
  void SprawdzajPozycjeSmokaFF();
  eng::Sequence SledzSmokaE();
  // The tower's bulb taken: the run ends with the bulb panel.
  void ZapodajEfekt();
  eng::Sequence KoniecZarowkiE();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnDestroy() override;
};
