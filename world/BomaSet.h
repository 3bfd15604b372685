#pragma once
// The pooled blast every explosion asks for: a circle that grows from a point for a
// fraction of a second, with the glow of a blast, then goes back to the world pool.
//
// A fixed grid of probe points rides inside it (children of the blast, so they move
// outward as it grows): every 0.05 s of game time each point the circle has reached is
// probed once at its current world position, and a point over a wall bites a jagged hole
// into it. The grid is made once per pooled object; a spawn only clears the visited marks.
// A big blast now and then slows the game, and undoes only the slow motion it started.
#include <array>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Collider2D;
class GameObject;
class Transform;
}  // namespace eng

class BomaSet : public eng::Component {
 public:
  eng::Ref<eng::Transform> trans;
  float StartSize = 0.1f;
  float EndSize = 3;  // overwritten at every spawn
  float time = 0.5f;  // growth time, overwritten at every spawn
  eng::TweenHandle Tween;
  eng::AssetRef<AudioEvent> AudioCrashBeton;
  // The probe points, their distances from the centre when the grid was made, and
  // whether each was probed during this blast.
  std::vector<eng::Ref<eng::Transform>> TabPoz;
  std::vector<float> TabDyst;
  std::vector<bool> TabBool;
  eng::Ref<eng::GameObject> Kropka;  // the probe point template
  int Kolumny = 20, Wiersze = 20;
  float Odsetp = 0.5f;
  int IleIchJest = 0;
  float PozX = 0, PozY = 0;  // the grid's construction cursor
  bool jestSlowMo = false;
  std::array<eng::Collider2D*, 2> Kol{}, KolRoz{};
  uint32_t MaskaZczymKol = 0;  // walls that take a decal
  uint32_t MaskaRoz = 0;       // already broken areas
  int index = 0;               // the next free slot while the grid is made

  void SetGrid();
  void WierszeF();
  void PodajOBiekt(eng::GameObject& o);
  eng::Sequence Sprawdzaj();
  void SprawdzamOdleglosc();
  void SprawdzamKolizje(int x);
  void ResetBool();
  void NaKoniec();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnSpawned() override;
  static void Methods(eng::MethodTable& t);

 private:
  eng::SeqHandle sprawdzaj_;
};
