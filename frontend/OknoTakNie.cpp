/*
 * Publishes the question window in Awake, ahead of any Start, and exposes its buttons and labels;
 * a later window takes over the reference.
 */
#include "frontend/OknoTakNie.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(OknoTakNie);

void OknoTakNie::Fields(eng::FieldVisitor& v) {
  v("BtnTak", BtnTak);
  v("BtnNie", BtnNie);
  v("Tytul", Tytul);
  v("Opis", Opis);
}

void OknoTakNie::Awake() { instance = this; }
