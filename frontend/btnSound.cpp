#include "frontend/btnSound.h"

#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnSound);

void btnSound::Fields(eng::FieldVisitor& v) { v("Stop", Stop); }

void btnSound::Start() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (Stop && pd && !pd->AudioOff) Stop->SetActive(false);
}

void btnSound::OnClick() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!pd) {
    eng::Log::Warning("btnSound: no profile to keep the sound setting in");
    return;
  }
  bool off = !pd->AudioOff;
  pd->AudioOff = off;
  eng::AudioSystem::Get().SetListenerVolume(off ? 0.0f : 1.0f);
  if (Stop) Stop->SetActive(off);
  ProfileLinks::SaveZmienne();
}
