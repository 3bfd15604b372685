/*
 * Registers the root component and exposes its virtual screen height as a field.
 */
#include "platform/ui/UIRoot.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(UIRoot);

void UIRoot::Fields(FieldVisitor& v) { v("manualHeight", manualHeight); }

}  // namespace eng
