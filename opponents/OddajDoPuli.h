#pragma once
// Taking an opponent out of play: back to the world pool when the pool handed it out,
// otherwise only switched off (an opponent placed in a segment, or no pool at all).
#include <vector>

#include "platform/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace OddajDoPuli {

void Oddaj(eng::GameObject& obj);
// Drops `t` from a level manager's list of opponents in play (and entries whose object
// is gone, which count as absent anyway).
void UsunZListy(std::vector<eng::Ref<eng::Transform>>& lista, const eng::Transform& t);
// Adds `t` unless it is listed already.
void DodajDoListy(std::vector<eng::Ref<eng::Transform>>& lista, eng::Transform& t);

}  // namespace OddajDoPuli
