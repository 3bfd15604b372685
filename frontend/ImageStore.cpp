/*
 * Switches a store picture between its locked and unlocked objects and starts its sway whenever it
 * is enabled.
 */
#include "frontend/ImageStore.h"

#include "platform/anim/Animator.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(ImageStore);

void ImageStore::Fields(eng::FieldVisitor& v) {
  v("ImageLock", ImageLock);
  v("Unlock", Unlock);
  v("Anim", Anim);
  v("NameOfAnim", NameOfAnim);
}

void ImageStore::OnEnable() {
  if (Anim) Anim->PlayInFixedTime(NameOfAnim, -1, eng::Random::Range(0.0f, 1.89f));
}

void ImageStore::Pokaz(bool zablokowane) {
  for (const auto& o : ImageLock) {
    if (o) o->SetActive(zablokowane);
  }
  // Null entries are skipped; an object listed in both groups ends up as this second loop sets it.
  for (const auto& o : Unlock) {
    if (o) o->SetActive(!zablokowane);
  }
}
