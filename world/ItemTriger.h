#pragma once
// A prop that breaks when the dragon or a loose body passes it: a window, a board. It
// sprays its debris, sounds and switches itself off. A window may drop the safe: one
// break in twelve, while the run has not had its share of safes and the last one fell
// more than one clock step ago.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"

class ItemTriger : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> Sounds;
  int Ilosc = 8;  // debris per burst
  eng::Color MyKolor = eng::Color::white();
  bool PartikleDrewno = false;
  bool PartikleKamienie = false;
  bool PartikleSkrawki = false;
  bool PartikleIskry = false;
  bool Okno = false;  // a window: its collider is a trigger, and it may drop the safe

  // Breaks the prop with the breaker at `Poz`.
  void Rozwal(eng::Vec3 Poz);
  // Safes the run may still have: two while the distance run is 300 or less, then one;
  // a safe may drop while no more than that many have paid, once the run clock has moved
  // on by more than 3 since the last drop.
  static int LimitSejfow(float Dystans);
  static bool SejfMozeSpasc(float Dystans, int IleRazySejff, int MyTime, float TimeSejf);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void ZrzucSejf();
};
