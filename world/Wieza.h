#pragma once
// A castle's tower: the bulb at its top, the hole the dragon bursts out of, the princess
// at the window and the princess who runs in and out of it. The boss-spawn segment shows
// the next castle's tower far off.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng
class KsiezWwiezy;

class Wieza : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Zarowka;
  eng::Ref<eng::GameObject> Dziura;
  eng::Ref<eng::GameObject> Ksiezniczka;
  eng::Ref<KsiezWwiezy> KsiezWwiezySkr;

  // The tower princess staggers from the story's hit.
  void WiezHit();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
};
