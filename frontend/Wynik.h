#pragma once
// The results screen. From the moment it is made it banks the run into the profile
// (coins, brains, bulbs, the records, the count of runs), saves the profile and, when
// signed in, sends it to the cloud; then it shows what the run reached.
//
// For now that is all: the time machine to the next world and the results' own buttons
// come with the front end. The machine is never ready, so the run end shows the next and
// exit buttons.
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng
class WynikL;
class WynikR;

class Wynik : public eng::Component {
 public:
  inline static eng::Ref<Wynik> instance;

  bool MaszynaGotowa = false;  // the time machine is ready for the next world
  eng::Ref<WynikL> WynikLSkr;
  eng::Ref<WynikR> WynikRSkr;

  // Banks the run once: a second results screen for the same run adds nothing.
  void ZapiszWynik();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnDestroy() override;

 private:
  void Pokaz();
};
