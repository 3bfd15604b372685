#pragma once
// A stand-alone blast that props spawn: it grows by its own tween, pushes and hurts what
// it touches once per blast, switches off bricks, takes coins, and slows the game one
// time in four.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Collider2D;
class GameObject;
class Transform;
}  // namespace eng

class Bomba : public eng::Component {
 public:
  eng::Ref<eng::Transform> trans;
  float StartSize = 0.1f;
  float EndSize = 3;
  float time = 0.5f;
  eng::TweenHandle Tween;
  std::vector<eng::Ref<eng::GameObject>> ListaKopnietuch;  // pushed by this blast
  bool jestSlowMo = false;

  void NaKoniec();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnSpawned() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  static void Methods(eng::MethodTable& t);
};
