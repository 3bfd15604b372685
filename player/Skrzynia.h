#pragma once
// A crate: the dragon (or flying debris) smashes it anywhere, a loose body only once it
// is on screen, and out tumbles the pickup of its store item.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class CzymJestem;

class Skrzynia : public eng::Component {
 public:
  eng::Ref<CzymJestem> CzymJestemSkr;
  eng::AssetRef<AudioEvent> DZwiekRozw;
  eng::Color Kolor{0.72f, 0.5f, 0.25f, 1};  // the splinters

  // Whether a body on `layer` at the crate opens it now.
  bool OtwieraGo(int layer) const;
  void Otworz(eng::Vec3 od);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
