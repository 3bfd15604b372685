#include "world/Wieza.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "player/KsiezWwiezy.h"

REGISTER_COMPONENT(Wieza);

void Wieza::Fields(eng::FieldVisitor& v) {
  v("Zarowka", Zarowka);
  v("Dziura", Dziura);
  v("Ksiezniczka", Ksiezniczka);
  v("KsiezWwiezySkr", KsiezWwiezySkr);
}

void Wieza::Methods(eng::MethodTable& t) { t.Add("WiezHit", &Wieza::WiezHit); }

// Towers made before the princess had her own part get her from the window's object.
void Wieza::Awake() {
  if (KsiezWwiezySkr || !Ksiezniczka) return;
  KsiezWwiezySkr = Ksiezniczka->GetComponent<KsiezWwiezy>();
  if (!KsiezWwiezySkr) KsiezWwiezySkr = Ksiezniczka->AddComponent<KsiezWwiezy>();
}

void Wieza::WiezHit() { ++Trafienia; }
