#include "world/bombaTriger.h"

#include "core/EffectService.h"
#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "world/BlastRules.h"

REGISTER_COMPONENT(bombaTriger);

void bombaTriger::Fields(eng::FieldVisitor& v) { v("Moc", Moc); }

void bombaTriger::OnEnable() {
  if (!trans) trans = &transform();
  ListaKopnietuch.clear();
}

// A pooled blast is handed out again without being switched off in between when its
// pool reuses it at once; the spawn forgets too.
void bombaTriger::OnSpawned() { ListaKopnietuch.clear(); }

void bombaTriger::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  eng::Vec3 srodek = transform().position();
  int layer = o.layer();
  if (BlastRules::Cegly(layer)) {
    eng::Vec3 poz = o.transform().position();
    o.SetActive(false);
    if (EffectService::instance) EffectService::instance->IskrySpam(poz, 5);
  } else if (layer == Layers::Enemies.number) {
    BlastRules::UderzWroga(o, srodek, 10);
  } else if (BlastRules::Pchany(layer) && !BlastRules::NaLiscie(o, ListaKopnietuch)) {
    // Without a rigid body the object is not listed: its next contact hits it again.
    BlastRules::Pchnij(o, srodek, ListaKopnietuch);
    if (o.CompareTag("Car"))
      BlastRules::UderzAuto(o, Moc, srodek);
    else if (o.CompareTag("Lata"))
      BlastRules::UderzLatajacy(o, Moc, srodek);
    else if (o.CompareTag("An"))
      BlastRules::ZabijZwierze(o);
  }
}
