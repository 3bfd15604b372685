/*
 * Only registers the component; its methods are empty and inline in the header.
 */
#include "opponents/Z_ind_Behave.h"

#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Z_ind_Behave);
