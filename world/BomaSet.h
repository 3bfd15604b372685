#pragma once
// The pooled blast every explosion asks for: a circle that grows from a point for a
// fraction of a second, with the glow of a blast, then goes back to the world pool.
//
// For now the blast only grows and ends; the probe grid that bites decals into walls and
// the slow motion of big blasts come with the blasts themselves.
#include <array>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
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
  eng::Ref<eng::GameObject> Kropka;  // the probe point template
  int Kolumny = 20, Wiersze = 20;
  float Odsetp = 0.5f;
  bool jestSlowMo = false;
  std::array<eng::Collider2D*, 2> Kol{}, KolRoz{};
  uint32_t MaskaZczymKol = 0;  // walls that take a decal
  uint32_t MaskaRoz = 0;       // already broken areas

  void NaKoniec();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnSpawned() override;
  static void Methods(eng::MethodTable& t);
};
