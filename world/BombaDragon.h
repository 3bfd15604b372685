#pragma once
// The short-lived bomb the dragon sets off when it bursts out of the ground; the run hub
// moves it there and switches it on for a tenth of a second.
//
// For now it carries no contact rules: the cars it lifts and the animals it kills come
// with the blasts.
#include "platform/core/Component.h"

class BombaDragon : public eng::Component {};
