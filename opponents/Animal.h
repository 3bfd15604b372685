#pragma once
// An animal of a herd (horses, bulls, ...), killed at once by a hit.
//
// For now the least of it: its hurt sound, and out of play. The thrown death template,
// the riders and the herd drive come with the animals.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

class Animal : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> AudioRyk{"Data/Sounds/Animal_AudioRyk"};
  eng::AssetRef<AudioEvent> AudioHurt{"Data/Sounds/Animal_AudioHurt"};

  // No once-guard: every call kills (callers call it only on a live animal).
  void Zabij();
  // Leaves the racers in play and goes back to the world pool.
  void Usun();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
};
