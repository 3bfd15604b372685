/*
 * Plays the ending as one sequence: it marks the ending as seen, awaits the castle from
 * StoryCastle, awards the medal, brightens the screen and switches the game to a run.
 */
#include "frontend/StoryOutro.h"

#include "core/AudioLinks.h"
#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "frontend/StoryCastle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

eng::Sequence StoryOutro::OutroE() {
  // Set in memory here and written by the SaveZmienne below, together with the medal.
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) pd->ByloOutro = true;
  FlowLinks::UsunMySetingsBtn();
  co_await StoryCastle::Przygotuj("StoryOutro");
  AudioLinks::SnapMusicOff(1);
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) {
    pd->MamMedal = true;
    ProfileLinks::SaveZmienne();
  }
  FlowLinks::Rozjasnianie();
  co_await eng::WaitForSeconds(1);

  HubLinks::UstawIntro(false);
  FlowLinks::SetMyState(GameMode::Gra);
}
