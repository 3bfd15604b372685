#pragma once
// The contact rules of the pooled blast: bricks off with sparks, enemies killed, and
// vehicles, debris and animals pushed once per blast and hit with its power.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Collider2D;
class GameObject;
class Transform;
}  // namespace eng

class bombaTriger : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> ListaKopnietuch;  // pushed by this blast
  eng::Ref<eng::Transform> trans;
  float Moc = 1;  // the power of its vehicle hits

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnSpawned() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
