#pragma once
// What a blast does to what it touches, shared by the blasts' contact components: the
// push that lifts vehicles and debris once per blast, and the hits handed to the
// vehicles, enemies and animals it reaches. A hit on an object that lacks its receiver is
// skipped with one debug line.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace BlastRules {

// Pushes `o` away from `srodek` when it is not yet in `lista` and has a rigid body:
// impulse (d.x * 5, d.y * 10) along the unit direction d, and a whole-number angular
// impulse from -10 to 9. Only a pushed object is listed. Returns whether it was pushed.
bool Pchnij(eng::GameObject& o, eng::Vec3 srodek, std::vector<eng::Ref<eng::GameObject>>& lista);
bool NaLiscie(const eng::GameObject& o, const std::vector<eng::Ref<eng::GameObject>>& lista);

// The receivers of a blast's hits.
void UderzAuto(eng::GameObject& o, float moc, eng::Vec3 Poz);          // Car_.Dostall
void UderzLatajacy(eng::GameObject& o, float moc, eng::Vec3 Poz);      // EnemyPojazd.Dostal
void UderzWroga(eng::GameObject& o, eng::Vec3 PozKolizji, float moc);  // EnemyLife.Dostal
void ZabijZwierze(eng::GameObject& o);                                 // Animal.Zabij

// Layers whose objects a blast pushes: metal, vehicles and debris.
bool Pchany(int layer);
// Brick layers a blast switches off.
bool Cegly(int layer);

}  // namespace BlastRules
