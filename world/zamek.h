#pragma once
// A castle: the menu backdrop, where a run starts and where a conquered castle's bulb
// waits. The most recently created castle is the current one.
//
// It rocks as the dragon bursts out of its tower and when the story's car crashes into
// it, watches for the dragon at a conquered castle, hands out the tower's bulb and shows
// the level caption. The story scenes' stage points are kept here for them.
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Animator;
class GameObject;
class Transform;
}  // namespace eng

class Wieza;

class zamek : public eng::Component {
 public:
  inline static eng::Ref<zamek> instance;

  eng::Ref<eng::Transform> SpamerCarIntro;
  eng::TemplateRef CarToSpam;  // the car the intro sends out
  eng::TemplateRef CarToSpamOutro;
  eng::Ref<eng::Transform> Limuzyna;
  eng::Ref<eng::Transform> KontIntro;
  eng::Ref<eng::Transform> KontOutro;
  eng::Ref<eng::Transform> KontConff;
  eng::Ref<eng::Transform> Dorr;
  std::vector<eng::Ref<eng::Transform>> SpamerZombie;
  std::vector<eng::TemplateRef> ZombieToSam;
  std::vector<eng::Ref<eng::Transform>> SpamerZombieL;
  std::vector<eng::TemplateRef> ZombieToSamL;
  eng::Ref<eng::Animator> AnimKam;
  eng::Ref<eng::Transform> KameraTarget;
  eng::Ref<eng::GameObject> Koliderrr;  // the castle's blocking collider
  eng::Ref<eng::GameObject> Pranie;
  bool rozbity = false;
  eng::Ref<Wieza> WiezaSkr;  // the castle's tower
  bool sledzSmoka = false;

  static constexpr const char* kZarowkaEfekt = "Interface/ZarowkaEfekt";

  // The castle rocks as the dragon bursts out of its tower.
  void WyskokEfekt();
  void HetHitF();
  // Watches for the dragon reaching the tower after a conquest.
  void SprawdzajPozycjeSmokaFF();
  // The tower's bulb taken: it flies to the dragon on the interface and ends the run.
  void ZapodajEfekt();
  // The castle blocking again after the story's hit.
  void IntroReset();
  void WyswietlLewel();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Sequence HetHitE();
  eng::Sequence SledzSmokaE();
  eng::Sequence WyswietlLewelE();
};
