#pragma once
// A deadly touch: spikes, a blade, a barricade, a rock pile, a plasma blob. The dragon's
// head (or any part, out of head mode) entering the trigger is hurt, thrown upwards and
// showered with debris; the trigger rests for 0.2 s before it hurts again, or the hazard
// breaks and goes back to the pool.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}  // namespace eng

class Kiler : public eng::Component {
 public:
  eng::Ref<eng::Collider2D> Kol;
  eng::Ref<eng::Rigidbody2D> MyRig;
  std::vector<std::string> Sounds;  // by name; one at random after a hit
  bool KolidujTylkoZGlowa = true;
  bool WylaczPoKol = false;
  float MocKopniecia = 20;
  bool PartKamienie = false, PartDrewno = false, BigExplo = false, PlazmaSplash = false;
  float MocZabijania = 0.5f;

  static constexpr double kOdpoczynek = 0.2;
  // The dragon's velocity after the throw: half its way across, and upwards from at
  // most 10.
  static eng::Vec2 Wyrzut(eng::Vec2 v, float MocKopniecia);

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void Efekty(const eng::Collider2D& other);
  void Odrzut();
  void Poczkaj();
  eng::Sequence UzbrojE();
};
