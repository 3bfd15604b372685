#include "frontend/btnSound.h"

#include "director/DataCr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnSound);

void btnSound::Fields(eng::FieldVisitor& v) { v("Stop", Stop); }

void btnSound::Start() {
  DataCr* data = DataCr::instance;
  if (Stop && data && !data->InstDataKlas->AudioOff) Stop->SetActive(false);
}

void btnSound::OnClick() {
  DataCr* data = DataCr::instance;
  if (!data) {
    eng::Log::Warning("btnSound: no profile to keep the sound setting in");
    return;
  }
  bool off = !data->InstDataKlas->AudioOff;
  data->InstDataKlas->AudioOff = off;
  eng::AudioSystem::Get().SetListenerVolume(off ? 0.0f : 1.0f);
  if (Stop) Stop->SetActive(off);
  data->SaveZmienne();
}
