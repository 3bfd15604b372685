/*
 * Flips the music setting on each click and keeps the mark in step with it, then counts the switch
 * and saves the profile.
 */
#include "frontend/btnMusic.h"

#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnMusic);

void btnMusic::Fields(eng::FieldVisitor& v) { v("Stop", Stop); }

void btnMusic::Start() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  // The mark is only hidden here; while the music is off it keeps the state it came with.
  if (Stop && pd && !pd->MusicOff) Stop->SetActive(false);
}

void btnMusic::OnClick() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  if (!pd || !RunLinks::JestPlayerManager()) {
    eng::Log::Warning("btnMusic: no profile or run statistics to keep the music setting in");
    return;
  }
  // The run statistics keep the setting in the profile and stop or play the music.
  const bool off = !pd->MusicOff;
  // The new value is worked out before this call, which changes the profile's own flag.
  RunLinks::UstawMusic(off);
  if (Stop) Stop->SetActive(off);
  eng::RunSummary::Add(RunCounters::MusicSwitches, 1);
  ProfileLinks::SaveZmienne();
}
