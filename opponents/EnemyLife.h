#pragma once
// The life of every ground enemy: it counts the enemy among those in play while it is
// enabled (the zombie cap counts them), and any hit kills it once.
//
// For now the death is the least of it: the sounds, the brain of the kill and the
// removal. The blood, the thrown corpse and the bubble burst come with the enemies.
#include <string>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

class Animal;

class EnemyLife : public eng::Component {
 public:
  std::string SkinName;        // the skin of the enemy's skeletal figure, handed to its corpse
  bool JestemBomblem = false;  // the bubble of the bubble gun
  eng::AssetRef<AudioEvent> AudioDeth{"Data/Sounds/EnemyLife_AudioDeth"};
  eng::Ref<Animal> AnimalSkr;  // the animal this enemy rides, killed with it
  bool Zabity = false;
  eng::Vec3 PozKolizji;

  // A hit at `PozKolizji_`; the power is not read: any hit kills, the first one only.
  void Dostal(eng::Vec3 PozKolizji_, float moc);
  // Out of play without a death: no sound, corpse, caption or brain.
  void Usun();

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  static void Methods(eng::MethodTable& t);
};
