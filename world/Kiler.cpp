#include "world/Kiler.h"

#include "core/Layers.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"

REGISTER_COMPONENT(Kiler);

void Kiler::Fields(eng::FieldVisitor& v) {
  v("Kol", Kol);
  v("MyRig", MyRig);
  v("KolidujTylkoZGlowa", KolidujTylkoZGlowa);
  v("WylaczPoKol", WylaczPoKol);
  v("MocKopniecia", MocKopniecia);
  v("PartKamienie", PartKamienie);
  v("PartDrewno", PartDrewno);
  v("BigExplo", BigExplo);
  v("PlazmaSplash", PlazmaSplash);
  v("MocZabijania", MocZabijania);
}

void Kiler::OnEnable() {
  if (Kol) Kol->SetEnabled(true);
}

void Kiler::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!gameObject().activeInHierarchy() || (Kol && !Kol->enabled())) return;
  const eng::GameObject& o = other.gameObject();
  if (o.layer() != Layers::DragonBody.number) return;
  if (KolidujTylkoZGlowa ? (!o.CompareTag("H") || RunLinks::Niesmierelnyy()) : RunLinks::Boost()) {
    return;
  }
  if (Player* p = Player::instance) p->Dostal(transform().position(), MocZabijania);
  if (Kol) Kol->SetEnabled(false);
  StartSequence(PoczkajE());
}

eng::Sequence Kiler::PoczkajE() {
  co_await eng::WaitForSeconds(0.2);
  if (Kol) Kol->SetEnabled(true);
}
