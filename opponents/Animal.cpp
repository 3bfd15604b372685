/*
 * A kill plays the hurt sound if both it and its audio source are there, then goes on to Usun.
 * Usun takes the transform off the racers' list before the object is handed back, so the list
 * holds no animal that is out of play.
 */
#include "opponents/Animal.h"

#include "core/AudioLinks.h"
#include "core/LevelLinks.h"
#include "opponents/OddajDoPuli.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(Animal);

void Animal::Fields(eng::FieldVisitor& v) {
  v("AudioRyk", AudioRyk);
  v("AudioHurt", AudioHurt);
}

void Animal::Zabij() {
  if (AudioHurt) {
    if (eng::AudioSource* s = AudioLinks::Audio4Source()) AudioHurt->Play(*s, 1);
  }
  Usun();
}

void Animal::Usun() {
  if (LevelLinks::ListaTrans* scigacze = LevelLinks::ScigaczeWGrze())
    OddajDoPuli::UsunZListy(*scigacze, transform());
  OddajDoPuli::Oddaj(gameObject());
}

void Animal::Methods(eng::MethodTable& t) {
  t.Add("Zabij", &Animal::Zabij);
  t.Add("Usun", &Animal::Usun);
}
