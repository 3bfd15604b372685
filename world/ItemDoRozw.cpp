/*
 * Turns one qualifying trigger contact into a complete break of the prop. OnTriggerEnter2D decides
 * by layer whether the contact counts, then runs Dalej on this prop and on each linked prop that
 * is still active. Dalej works out a throw speed, spawns the pieces and effects, and ends with
 * Koniec, which changes the prop's state. Rozwalony is the shared guard: it is set when a prop
 * with two looks breaks and cleared by OnEnable.
 */
#include "world/ItemDoRozw.h"

#include "core/EffectService.h"
#include "core/Layers.h"
#include "core/RunLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/PomocnikEfektow.h"
#include "world/Rekwizyt.h"

REGISTER_COMPONENT(ItemDoRozw);

void ItemDoRozw::Fields(eng::FieldVisitor& v) {
  v("OtherItemDoRozw", OtherItemDoRozw);
  v("ObiektToSpam", ObiektToSpam);
  v("PozToSpam", PozToSpam);
  v("PozPartilke", PozPartilke);
  v("KolPartikli", KolPartikli);
  v("Sounds", Sounds);
  v("Partikle", Partikle);
  v("PartikleDrewno", PartikleDrewno);
  v("PartikleLiscie", PartikleLiscie);
  v("ExploPArtikle", ExploPArtikle);
  v("JakiKolorPart", JakiKolorPart);
  v("Wybuchowy", Wybuchowy);
  v("SizeExpl", SizeExpl);
  v("SoundsExplo", SoundsExplo);
  v("SilaWyrzuty", SilaWyrzuty);
  v("PrzedIPoRozw", PrzedIPoRozw);
  v("Rozwalony", Rozwalony);
  v("Skaluj", Skaluj);
  v("RozwPrzezOdlamki", RozwPrzezOdlamki);
  v("WylW1Lewelu", WylW1Lewelu);
}

void ItemDoRozw::Methods(eng::MethodTable& t) { t.Add("Explo", &ItemDoRozw::Explo); }

void ItemDoRozw::OnEnable() {
  // This comes first so that a prop barred from the first level never gets as far as restoring its
  // looks.
  if (WylW1Lewelu && RunLinks::LewelZdobytyT() <= 1) {
    gameObject().SetActive(false);
    return;
  }
  // With a single look there is nothing to restore, because Koniec simply switched the whole
  // object off.
  if (!DwaWyglady()) return;
  if (auto* kol = GetComponent<eng::Collider2D>()) kol->SetEnabled(true);
  if (PrzedIPoRozw[0]) PrzedIPoRozw[0]->SetActive(true);
  if (PrzedIPoRozw[1]) PrzedIPoRozw[1]->SetActive(false);
  Rozwalony = false;
}

void ItemDoRozw::OnTriggerEnter2D(eng::Collider2D& other) {
  // A prop with two looks stays active after breaking, so Rozwalony has to be tested as well as
  // the active state.
  if (!gameObject().activeInHierarchy() || Rozwalony) return;
  const int layer = other.gameObject().layer();
  const bool naEkranie = Rekwizyt::LewoOdKrawedzi(transform().position());
  const bool lamie = layer == Layers::DragonBody.number ||
                     (layer == Layers::LooseBodies.number && naEkranie) ||
                     (RozwPrzezOdlamki && layer == Layers::Debris.number && naEkranie);
  if (!lamie) return;
  Dalej(other);
  // Dalej is called directly, so the links of a linked prop are not followed, and two props naming
  // each other cannot recurse. Inactive ones are passed over because they are already gone or
  // hidden.
  for (auto& inny : OtherItemDoRozw) {
    if (inny && inny->gameObject().activeInHierarchy()) inny->Dalej(other);
  }
}

float ItemDoRozw::Predkosc(int layer) const {
  // The speed follows the dragon's own with a random share mixed in. A loose body gives a flat 20.
  // Debris gives 0, so those pieces only spin.
  if (layer == Layers::DragonBody.number && Rekwizyt::JestSmok()) {
    const float v = Rekwizyt::PredkoscSmoka().magnitude();
    return Rekwizyt::PredkoscKawalkow(v, SilaWyrzuty, eng::Random::Range(-1, 10));
  }
  return layer == Layers::LooseBodies.number ? 20.0f : 0.0f;
}

void ItemDoRozw::Dalej(eng::Collider2D& other) {
  Rekwizyt::Policz();
  const eng::Vec3 B = other.gameObject().transform().position();
  const eng::Vec3 P = transform().position();
  const int layer = other.gameObject().layer();
  const float predkosc = Predkosc(layer);
  EffectService* m = EffectService::instance;
  if (PartikleDrewno && m) m->WoodSpam(P, B, 4, JakiKolorPart);
  RzucKawalki(B, layer, predkosc);
  // Tints are matched to points by index, and a point beyond the end of KolPartikli gets white:
  // with three points and two tints, the third sprays white stones.
  for (size_t i = 0; i < PozPartilke.size(); ++i) {
    if (!PozPartilke[i] || !m) continue;
    const eng::Vec3 D = PozPartilke[i]->position();
    m->KamienieSpam(D, B, 15, i < KolPartikli.size() ? KolPartikli[i] : eng::Color::white());
    if (ExploPArtikle) m->ExplodSpamSmall(D);
    if (PartikleDrewno) m->WoodSpam(D, B, 4, JakiKolorPart);
    if (PartikleLiscie) m->LiscieSpam(B, P, 8, JakiKolorPart);
  }
  PomocnikEfektow::Graj(Sounds.get(), 2, PomocnikEfektow::OdlVel(P));
  if (Wybuchowy) Explo();
  if (Partikle && m) m->KamienieSpam(P, B, 15, JakiKolorPart);
  // Must stay last: it may switch this object off, and RzucKawalki skips points that are not
  // active in the hierarchy, so points placed under the prop would throw nothing.
  Koniec();
}

// A piece without a rigid body just appears; the rest of the break goes on.
void ItemDoRozw::RzucKawalki(eng::Vec3 B, int layer, float predkosc) {
  eng::SpawnPool* pool = PomocnikEfektow::WorldPool();
  if (!pool) return;
  const bool odSmoka = layer == Layers::DragonBody.number;
  const eng::Vec2 kierunekSmoka = Rekwizyt::PredkoscSmoka().normalized();
  // Points and templates pair up by index and the shorter list sets the limit: three points with
  // two templates throw at most two pieces.
  for (size_t i = 0; i < PozToSpam.size() && i < ObiektToSpam.size(); ++i) {
    eng::Transform* punkt = PozToSpam[i].get();
    if (!punkt || !punkt->gameObject().activeInHierarchy()) continue;
    std::shared_ptr<eng::Prefab> szablon = ObiektToSpam[i].shared();
    if (!szablon) continue;
    eng::GameObject* kawalek = pool->Spawn(szablon, punkt->position(), punkt->rotation());
    if (!kawalek) continue;
    if (Skaluj) kawalek->transform().SetLocalScale(punkt->localScale());
    auto* rig = kawalek->GetComponent<eng::Rigidbody2D>();
    if (!rig) continue;
    // The dragon drives all pieces along its own flight direction, while other breakers push each
    // piece away from themselves. With a loose body at (0, 0) and a point at (3, 4), the direction
    // is (0.6, 0.8) and the velocity at speed 20 is (12, 16).
    const eng::Vec2 kierunek = odSmoka ? kierunekSmoka : (punkt->position() - B).xy().normalized();
    rig->SetVelocity(kierunek * predkosc);
    rig->AddTorque(static_cast<float>(eng::Random::Range(-250, 250)));
  }
}

// Only plays effects and sound and leaves the prop's state alone, so calling it by name through
// the method table does not break the prop.
void ItemDoRozw::Explo() {
  const eng::Vec3 P = transform().position();
  if (EffectService* m = EffectService::instance) {
    m->ExplodSpam(P);
    m->BombaSpam(P, SizeExpl, 0.7f);
  }
  PomocnikEfektow::Graj(SoundsExplo.get(), 3, 1);
}

void ItemDoRozw::SpamujObiekty(eng::Vec3, float) {}

// A trigger part of a building counts towards its collapse by switching itself off.
void ItemDoRozw::Koniec() {
  if (!DwaWyglady()) {
    gameObject().SetActive(false);
    return;
  }
  // The object stays active to show the broken look, so its collider is turned off here and
  // OnEnable turns it back on.
  if (auto* kol = GetComponent<eng::Collider2D>()) kol->SetEnabled(false);
  if (PrzedIPoRozw[0]) PrzedIPoRozw[0]->SetActive(false);
  if (PrzedIPoRozw[1]) PrzedIPoRozw[1]->SetActive(true);
  Rozwalony = true;
}
