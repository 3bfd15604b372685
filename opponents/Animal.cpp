#include "opponents/Animal.h"

#include "director/AudioManager.h"
#include "director/LewelMenager.h"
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
  if (AudioManager* am = AudioManager::instance; am && AudioHurt) {
    if (eng::AudioSource* s = am->Audio4Source()) AudioHurt->Play(*s, 1);
  }
  Usun();
}

void Animal::Usun() {
  if (LewelMenager* lm = LewelMenager::instance)
    OddajDoPuli::UsunZListy(lm->ScigaczeWGrze, transform());
  OddajDoPuli::Oddaj(gameObject());
}

void Animal::Methods(eng::MethodTable& t) {
  t.Add("Zabij", &Animal::Zabij);
  t.Add("Usun", &Animal::Usun);
}
