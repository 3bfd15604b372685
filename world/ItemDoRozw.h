#pragma once
// A breakable prop: a crate, a shop front, a gas can. The dragon breaks it on touch, a
// loose body only while the prop is on screen or passed, and flying debris too when the
// prop is that frail. Breaking throws its pieces and debris, sounds, blows up an
// explosive prop, breaks its linked props with it, and then either switches the prop off
// or swaps its intact look for the broken one (a prop with two looks stands intact again
// each time it is shown).
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class Collider2D;
class GameObject;
class Transform;
}  // namespace eng

class ItemDoRozw : public eng::Component {
 public:
  std::vector<eng::Ref<ItemDoRozw>> OtherItemDoRozw;  // break together with this one
  std::vector<eng::TemplateRef> ObiektToSpam;         // piece templates, one per point
  std::vector<eng::Ref<eng::Transform>> PozToSpam;    // piece points (active ones throw)
  std::vector<eng::Ref<eng::Transform>> PozPartilke;  // debris points
  std::vector<eng::Color> KolPartikli;                // stone tint per debris point
  eng::AssetRef<AudioEvent> Sounds;
  bool Partikle = false;
  bool PartikleDrewno = false;
  bool PartikleLiscie = false;
  bool ExploPArtikle = false;
  eng::Color JakiKolorPart{0, 0, 0, 0};
  bool Wybuchowy = false;
  float SizeExpl = 0;
  eng::AssetRef<AudioEvent> SoundsExplo;
  float SilaWyrzuty = 20;
  std::vector<eng::Ref<eng::GameObject>> PrzedIPoRozw;  // none, or intact and broken look
  bool Rozwalony = false;
  bool Skaluj = false;
  bool RozwPrzezOdlamki = false;
  bool WylW1Lewelu = false;

  // Breaks the prop with `other` as the breaker.
  void Dalej(eng::Collider2D& other);
  void Explo();
  void SpamujObiekty(eng::Vec3 Poz, float Sila);

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  static void Methods(eng::MethodTable& t);

 private:
  bool DwaWyglady() const { return PrzedIPoRozw.size() >= 2; }
  float Predkosc(int layer) const;
  void RzucKawalki(eng::Vec3 B, int layer, float predkosc);
  void Koniec();
};
