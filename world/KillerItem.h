#pragma once
// A loose heavy thing (a barrel, a boulder) that hurts the enemies it runs into. An
// explosive one arms itself half a second after it comes into play and goes off at its
// next knock, or by itself five seconds after arming. The hub keeps every killer item in
// play in one list; once it holds more than ten, those left behind the screen go back.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

class KillerItem : public eng::Component {
 public:
  std::vector<std::string> Sounds;  // knock clips by name, one at random
  eng::AssetRef<AudioEvent> AudioEvents;
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::Color MyKolor = eng::Color::white();
  bool Wybuchowy = false;
  bool PartKamienie = false;
  float SizeExpl = 0;
  bool Smoke = false;
  float JakDlugoSmoke = 3;
  bool IskryOnKoll = false;
  bool GotowyDoWyb = false;

  void Explosia();
  // Takes the item out of play with a puff of stones.
  void Zabij();
  eng::Sequence PoeczkajChwile();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnSpawned() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;

 private:
  void Stuknij(const eng::Collision2D& c);
  void Odloz();
  static void Sprzataj(std::vector<eng::Ref<eng::GameObject>>& lista);
};
