#include "frontend/Store.h"

#include "core/RunLinks.h"
#include "frontend/strona.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(Store);

void Store::Fields(eng::FieldVisitor& v) {
  v("Strony", Strony);
  v("Monety", Monety);
}

void Store::Awake() {
  instance = this;
  if (Monety && RunLinks::JestInventory()) Monety->SetText(std::to_string(RunLinks::TotalCoin()));
}

void Store::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}
