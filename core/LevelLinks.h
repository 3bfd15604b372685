#pragma once
// What the game outside the director reads and asks of the level manager (LewelMenager:
// the run's composition, the chase, the bosses, the opponents in play) and of the
// streamer (SpamWorld: the segment's end, the distance, the screen edge, loading).
// Each reads as nothing (0, false, nullptr, an empty list or sequence) while its manager
// is missing.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Transform;
}  // namespace eng

namespace LevelLinks {

using ListaTrans = std::vector<eng::Ref<eng::Transform>>;
// Boss template name and its waiting flag, in the order the level manager adds them.
using BossyDict = std::vector<std::pair<std::string, bool>>;

// ---- the level manager ----
bool JestLewelMenager();
// The localisation key of world `swiat`'s name; empty when there is none.
std::string NazwaSwiataKlucz(int swiat);
// The chase is on.
bool Poscig();
// The opponents in play by kind; nullptr without a level manager.
ListaTrans* ZombiWGrzee();
ListaTrans* ScigaczeWGrze();
ListaTrans* LatajacyWGrze();
// Tops the zombies up to the run's number.
void SprCzySpamZomiee();
// Draws the run's bosses; JakieBossyDict() then lists them.
void KtoryBoss();
BossyDict JakieBossyDict();
void Reset();
// The castle scene of world `swiat`, castle `ktory`; empty without a level manager.
std::string KtoryZamekFF(int swiat, int ktory);
// The time machine's brain quota (0 without a level manager), the number of worlds, the
// localisation key of world w's name ("" outside the list), the length of the name list,
// and the princess's skin in world w.
int LiczbaMozgDoZebrr();
int IloscSwiatow();
std::string NazwaSwiata(int w);
int LiczbaNazwSwiatow();
std::string SkinOfPrincess(int w);

// ---- the streamer ----
bool JestSpamWorld();
eng::Vec3 PozOfEnd();
void UstawPozOfEnd(eng::Vec3 poz);
eng::Vec3 PozStart();
// Metres run in this run.
float Dystans();
// The racer held in play at a time; nullptr without the streamer.
ListaTrans* ListaCarScigaczy();
// The left screen-edge marker; nullptr without it.
eng::Transform* KrawedzObrazuL();
// The right screen-edge marker; nullptr without it.
eng::Transform* KrawedzObrazuR();
// The streamer's sequences, for a caller to run (on itself, or on the streamer with
// StartSequenceSpamWorld so that they live as long as the streamer does).
eng::Sequence WczytajLewelZamekwMenu(std::string nazwa);
eng::Sequence WczyscPamiec();
eng::SeqHandle StartSequenceSpamWorld(eng::Sequence seq);

// The sky's two upper colours behind the camera; false (and nothing written) before the
// colour themes have painted a sky.
bool KoloryTlaKamery(eng::Color& gora, eng::Color& dol);

}  // namespace LevelLinks
