/*
 * Turns four animation callbacks, one for each foot, into one shared step that plays a sound while
 * the linked legs run.
 */
#include "player/CzarnySmokF.h"

#include "core/AudioLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "player/ObslugaSpine.h"

REGISTER_COMPONENT(CzarnySmokF);

void CzarnySmokF::Fields(eng::FieldVisitor& v) {
  v("AudioStopa", AudioStopa);
  v("DragCZarSkr", DragCZarSkr);
}

void CzarnySmokF::Methods(eng::MethodTable& t) {
  t.Add("LPstopa", &CzarnySmokF::LPstopa);
  t.Add("RPstopa", &CzarnySmokF::RPstopa);
  t.Add("RBstopa", &CzarnySmokF::RBstopa);
  t.Add("LBstopa", &CzarnySmokF::LBstopa);
}

void CzarnySmokF::Awake() {
  // A link set in the fields wins over the component found on the same object.
  if (!DragCZarSkr) DragCZarSkr = gameObject().GetComponent<ObslugaSpine>();
}

void CzarnySmokF::Krok() {
  if (!DragCZarSkr || !DragCZarSkr->Biegnie) return;
  // Counted before the sound is sought, so a running step counts even with no clip or source.
  ++Kroki;
  if (AudioStopa) {
    if (eng::AudioSource* s = AudioLinks::Audio2Source()) AudioStopa->Play(*s, 1);
  }
}
