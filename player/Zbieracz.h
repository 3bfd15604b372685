#pragma once
// The dragon's collector: a trigger circle that takes what it touches by tag, yellow
// coins ("C"), blue coins ("B") and pickups ("Pick" from crates and rewards, "PickFly"
// for hovering ones). What it takes is drawn into it over a few frames with its
// collider off, so that a second contact cannot count it, and only then counted. A
// magnet widens the circle for ten seconds.
#include <string>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class CircleCollider2D;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace eng
class CzymJestem;

class Zbieracz : public eng::Component {
 public:
  inline static eng::Ref<Zbieracz> instance;

  eng::Ref<eng::Transform> trans;
  eng::AssetRef<AudioEvent> ZebranaMoneta;
  eng::Ref<eng::ParticleSystem> PartMagnez;
  eng::Ref<eng::CircleCollider2D> CircKol;
  float KolNorm = 0.9f;
  std::string AudioMagnesStart = "MagnesStart";
  std::string AudioMagnesFinish = "MagnesKoniec";
  bool JestMagnez = false;
  int JakDlugo = 100;  // magnet ticks of 0.1 s left

  static constexpr float kPromienMagnesu = 6;
  static constexpr int kTikiMagnesu = 100;

  // The three ways of taking, each a sequence on the collector.
  eng::Sequence ZbierzMonet(eng::Ref<eng::GameObject> moneta);
  eng::Sequence ZbierzMonetBlue(eng::Ref<eng::GameObject> moneta);
  eng::Sequence ZbierzPickUpow(eng::Ref<eng::GameObject> pickup);
  // The jerk of a blue coin ahead of the dragon towards itself.
  void BlueCoin(const eng::GameObject& moneta);
  eng::Sequence MagnezE();
  // A hint for a scripted finger: +1 to let go (something to take lies ahead and above
  // the dragon), -1 to dive (ahead and below), 0 when nothing lies ahead.
  static int Podpowiedz();
  // What a counted pickup does, by its kind.
  void Dzialaj(CzymJestem& czym);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerStay2D(eng::Collider2D& other) override;

 private:
  eng::Vec3 Srodek() const;
  void Przyciagnij(eng::GameObject& o, float s) const;
  void Wystaw(const std::string& sciezka);
  void GrajMonete();
};
