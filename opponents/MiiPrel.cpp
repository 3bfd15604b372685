/*
 * Makes the label and sprite references available as fields and has no behaviour of its own.
 */
#include "opponents/MiiPrel.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

REGISTER_COMPONENT(MiiPrel);

void MiiPrel::Fields(eng::FieldVisitor& v) {
  v("Label", Label);
  v("PrelSprite", PrelSprite);
}
