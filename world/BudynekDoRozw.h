#pragma once
// A town building the dragon can bring down. Its body container holds what is seen
// (the facade, the wall cells, the fittings); its trigger parts are brick cells and
// shop fronts that the dragon, blasts and breakages switch off one by one. When the last
// part is off the building collapses: the body sinks into the ground while the building
// shakes, rubble heaps rise at its rubble points, and random points of the sinking
// facade throw out splinters, stones, smoke and now and then an explosion.
//
// The building never switches its parts back on: a building that has come down and is
// handed out again by the building pool stands up, but cannot fall a second time.
#include <array>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class AudioSource;
class Collider2D;
class Transform;
}  // namespace eng

class KolBud;

class BudynekDoRozw : public eng::Component {
 public:
  eng::Ref<eng::Transform> KontenerBudynku;  // the body; it is what sinks
  std::vector<eng::Ref<KolBud>> Trigerry;
  // The end marker: the body sinks by its own height minus the marker's.
  eng::Ref<eng::Transform> Koniec;
  std::vector<eng::Ref<eng::Transform>> SapmGruzy;  // where rubble heaps rise
  eng::AssetRef<AudioEvent> OdlogsRozw;             // the probes' debris sound
  eng::Vec3 LocPozStart;                            // the body's place when made
  eng::Vec3 Poz;  // where the building stood when it began to fall
  std::array<eng::Collider2D*, 1> Kol{};
  // What a collapse probe must find; the data sets the building layers.
  eng::LayerMask Maska{14};

  // Called by a part that went off: down it comes once every part's own flag is off.
  void SprawdzCzyWszysktie();
  eng::Sequence Rozwalaj();
  void SpamGruz(float Time);
  void Explo();
  void OnUpdateee() { Explo(); }

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // The sink and the shake of the collapse under way (empty handles otherwise).
  eng::TweenHandle Opadanie, Trzesienie;

 private:
  float Glosnosc() const;
  void NaBanku(eng::AudioSource* bank, AudioEvent* dzwiek) const;
};
