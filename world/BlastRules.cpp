/*
 * Applies a blast's effects to one object at a time and keeps no state of its own. The caller owns
 * the list of pushed objects, and Pchnij both reads and extends it, so clearing that list is what
 * begins a new blast. The hit functions look up one receiver component each and pass the hit on.
 */
#include "world/BlastRules.h"

#include <algorithm>
#include <cmath>

#include "core/Layers.h"
#include "opponents/Animal.h"
#include "opponents/Car_.h"
#include "opponents/EnemyLife.h"
#include "opponents/EnemyPojazd.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

namespace BlastRules {
namespace {

void Brak(const char* odbiorca, const eng::GameObject& o) {
  eng::Log::Debug("blast: no ", odbiorca, " on ", o.name(), ", hit skipped");
}

}  // namespace

// Matches by address, not by name or tag, with a linear scan of what was pushed so far.
bool NaLiscie(const eng::GameObject& o, const std::vector<eng::Ref<eng::GameObject>>& lista) {
  return std::any_of(lista.begin(), lista.end(), [&](const auto& r) { return r.get() == &o; });
}

bool Pchnij(eng::GameObject& o, eng::Vec3 srodek, std::vector<eng::Ref<eng::GameObject>>& lista) {
  if (NaLiscie(o, lista)) return false;
  auto* rig = o.GetComponent<eng::Rigidbody2D>();
  if (!rig) return false;
  eng::Vec3 p = o.transform().position();
  eng::Vec2 d{p.x - srodek.x, p.y - srodek.y};
  float dl = std::sqrt(d.x * d.x + d.y * d.y);
  // Normalised, so distance does not weaken the push: an offset of (3, 4) has length 5, giving d =
  // (0.6, 0.8) and an impulse of (3, 8). An object at the very centre gets d = (0, 0) and only the
  // torque.
  d = dl > 0.00001f ? eng::Vec2{d.x / dl, d.y / dl} : eng::Vec2{0, 0};
  rig->AddForce({d.x * 5, d.y * 10}, eng::ForceMode2D::Impulse);
  rig->AddTorque(static_cast<float>(eng::Random::Range(-10, 10)), eng::ForceMode2D::Impulse);
  // Listed last, so an object without a rigid body is not recorded and is looked at again on its
  // next contact.
  lista.emplace_back(&o);
  return true;
}

void UderzAuto(eng::GameObject& o, float moc, eng::Vec3 Poz) {
  if (auto* c = o.GetComponent<Car_>())
    c->Dostall(moc, {Poz.x, Poz.y});
  else
    Brak("Car_", o);
}

void UderzLatajacy(eng::GameObject& o, float moc, eng::Vec3 Poz) {
  if (auto* e = o.GetComponent<EnemyPojazd>())
    e->Dostal(moc, {Poz.x, Poz.y});
  else
    Brak("EnemyPojazd", o);
}

// EnemyLife takes the position first and keeps its z, unlike the two vehicle hits above.
void UderzWroga(eng::GameObject& o, eng::Vec3 PozKolizji, float moc) {
  if (auto* e = o.GetComponent<EnemyLife>())
    e->Dostal(PozKolizji, moc);
  else
    Brak("EnemyLife", o);
}

void ZabijZwierze(eng::GameObject& o) {
  if (auto* a = o.GetComponent<Animal>())
    a->Zabij();
  else
    Brak("Animal", o);
}

bool Pchany(int layer) {
  return layer == Layers::Metal.number || layer == Layers::Vehicles.number ||
         layer == Layers::Debris.number;
}

bool Cegly(int layer) {
  return layer == Layers::Bricks.number || layer == Layers::BricksPlain.number;
}

}  // namespace BlastRules
