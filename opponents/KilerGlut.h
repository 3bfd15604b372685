#pragma once
// A goo puddle: the dragon's head or body stepping in it sizzles, is stained and loses
// life; the puddle then goes back to the pool (or rests 0.2 s). It also eats the wall
// bricks that fall in.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
}  // namespace eng

class KilerGlut : public eng::Component {
 public:
  static constexpr double kPrzerwa = 0.2;

  eng::TemplateRef PlamaMaz;
  bool Wylaczaj = true;
  eng::Ref<eng::Collider2D> KolToWyl;
  float Moc = 0.5f;
  bool PrzerwaWrazeniu = false;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  eng::Sequence PrzerwaE();
};
