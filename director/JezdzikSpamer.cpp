#include "director/JezdzikSpamer.h"

#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(JezdzikSpamer);

// Racer points register nothing: racers come from the segments' object spawners.
void JezdzikSpamer::OnEnable() {}
void JezdzikSpamer::OnDisable() {}
