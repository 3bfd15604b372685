/*
 * Registers the gun asset and binds its fields, the fixed settings and the run-time counters
 * alike, to string keys.
 */
#include "core/WeaponClass.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_DATA_ASSET(WeaponClass);

void WeaponClass::Fields(eng::FieldVisitor& v) {
  v("NameTemp", NameTemp);
  v("IdGun", IdGun);
  v("IdGunUISprite", IdGunUISprite);
  v("AnimWeponSet", AnimWeponSet);
  v("AnimWeponIdle", AnimWeponIdle);
  v("AnimFire", AnimFire);
  v("Czestotliwosc", Czestotliwosc);
  v("FirePower", FirePower);
  v("FireRate", FireRate);
  v("Ammo", Ammo);
  // AmmoTemp, FireRateTemp and Wmagazynku are run-time counters, visited here under their own
  // keys.
  v("AmmoTemp", AmmoTemp);
  v("FireRateTemp", FireRateTemp);
  v("Wmagazynku", Wmagazynku);
  v("GunPrefab", GunPrefab);
  v("AudioFire", AudioFire);
}
