/*
 * Flips the sound setting on each click, shows or hides the mark to match and saves the profile.
 */
#include "frontend/btnSound.h"

#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnSound);

void btnSound::Fields(eng::FieldVisitor& v) { v("Stop", Stop); }

// Hides the mark when the sound is on; otherwise, or without a profile, it is left as it was.
void btnSound::Start() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (Stop && pd && !pd->AudioOff) Stop->SetActive(false);
}

void btnSound::OnClick() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!pd || !RunLinks::JestPlayerManager()) {
    eng::Log::Warning("btnSound: no profile or run statistics to keep the sound setting in");
    return;
  }
  // The run statistics keep the setting in the profile and set the master volume.
  const bool off = !pd->AudioOff;
  RunLinks::UstawAudio(off);
  if (Stop) Stop->SetActive(off);
  // The save comes last, so that it includes the setting changed above.
  ProfileLinks::SaveZmienne();
}
