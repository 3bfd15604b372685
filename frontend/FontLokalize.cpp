/*
 * Hands the label and its number to the field visitor; it adds no behaviour.
 */
#include "frontend/FontLokalize.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(FontLokalize);

void FontLokalize::Fields(eng::FieldVisitor& v) {
  v("ID", ID);
  v("MyLabel", MyLabel);
}
