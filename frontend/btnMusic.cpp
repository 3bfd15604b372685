#include "frontend/btnMusic.h"

#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnMusic);

void btnMusic::Fields(eng::FieldVisitor& v) { v("Stop", Stop); }

void btnMusic::Start() {
  DataCr* data = DataCr::instance;
  if (Stop && data && !data->InstDataKlas->MusicOff) Stop->SetActive(false);
}

void btnMusic::OnClick() {
  DataCr* data = DataCr::instance;
  if (!data) {
    eng::Log::Warning("btnMusic: no profile to keep the music setting in");
    return;
  }
  bool off = !data->InstDataKlas->MusicOff;
  data->InstDataKlas->MusicOff = off;
  // The music source follows the profile: it stops and is muted, or plays again.
  if (AudioManager* a = AudioManager::instance) {
    if (a->MusicSource) a->MusicSource->SetMute(off);
    a->PlayMusic();
  }
  if (Stop) Stop->SetActive(off);
  data->SaveZmienne();
}
