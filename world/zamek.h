#pragma once
// A castle: the menu backdrop, where a run starts and where a conquered castle's bulb
// waits. The most recently created castle is the current one.
//
// For now the castle only marks where it stands; its tower, the story props and the
// watch for the dragon come with the world.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class Wieza;

class zamek : public eng::Component {
 public:
  inline static eng::Ref<zamek> instance;

  eng::Ref<eng::GameObject> Koliderrr;  // the castle's blocking collider
  bool rozbity = false;
  eng::Ref<Wieza> WiezaSkr;  // the castle's tower
  bool sledzSmoka = false;

  // Arms the watch for the dragon after a conquest (for now it only marks it armed).
  void SprawdzajPozycjeSmokaFF();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
};
