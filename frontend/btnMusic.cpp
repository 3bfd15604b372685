#include "frontend/btnMusic.h"

#include "core/AudioLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnMusic);

void btnMusic::Fields(eng::FieldVisitor& v) { v("Stop", Stop); }

void btnMusic::Start() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (Stop && pd && !pd->MusicOff) Stop->SetActive(false);
}

void btnMusic::OnClick() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!pd) {
    eng::Log::Warning("btnMusic: no profile to keep the music setting in");
    return;
  }
  bool off = !pd->MusicOff;
  pd->MusicOff = off;
  // The music source follows the profile: it stops and is muted, or plays again.
  if (eng::AudioSource* muzyka = AudioLinks::MusicSource()) muzyka->SetMute(off);
  AudioLinks::PlayMusic();
  if (Stop) Stop->SetActive(off);
  ProfileLinks::SaveZmienne();
}
