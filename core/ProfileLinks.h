#pragma once
// What the game outside the director reads and writes of the player's profile holder
// (DataCr): the record itself and the few operations on it. Each reads as nothing
// (nullptr, no-op) while there is no profile holder.
struct PlayerData;

namespace ProfileLinks {

// The profile in use; nullptr without a profile holder.
PlayerData* InstDataKlas();
// Hands the profile to the background writer.
void SaveZmienne();
// The cloud copy: upload, the sign-in result, the cloud question and its two answers.
void SendDataToCloud();
void authenticationSucceededEvent();
void SprawdzChmure();
void NadpiszLocalDate();
void SkasujCloudDate();
// The profile back to its defaults, saved.
void Delete();

}  // namespace ProfileLinks
