#pragma once
// A goo blob: it flies along its own x, stains and hurts the dragon it hits, splats on
// the ground (or, as a bomb, blasts a crack into it), and breaks bricks on its way
// without stopping. Once it has hit it bubbles, switches off and goes back to the pool.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class Collider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
}  // namespace eng

class PociskGreen : public eng::Component {
 public:
  eng::Ref<eng::Collider2D> Kol;
  eng::Ref<eng::GameObject> DoWYl;  // shown while it flies
  eng::Ref<eng::Rigidbody2D> Rig;
  eng::TemplateRef ObiektToSpam;  // the splat left on the ground
  float SpeedX = -40;
  eng::TemplateRef PlamaMaz;  // the stain stuck on the dragon
  eng::Ref<eng::ParticleSystem> PArtDym;
  float MocRazenia = 0.5f;
  bool SpamujGluta = true;
  bool SpamujWyrwe = false;

  void Wylacz();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;

 private:
  void NaZiemi(eng::Collision2D& c);
};
