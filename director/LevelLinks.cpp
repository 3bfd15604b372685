/*
 * Forwards calls to the live LewelMenager, SpamWorld and GradientBackground, so callers need only
 * core/LevelLinks.h. No pointer is kept between calls: the instance is looked up again each time,
 * so a manager created late or destroyed early is noticed at the next call. Without an instance
 * the setters do nothing and the getters return a neutral value such as zero, null or an empty
 * string. A caller that must tell this from a real zero asks JestLewelMenager or JestSpamWorld
 * first.
 */
#include "core/LevelLinks.h"

#include "director/LewelMenager.h"
#include "director/SpamWorld.h"
#include "world/GradientBackground.h"

namespace LevelLinks {
namespace {
LewelMenager* Lm() { return LewelMenager::instance.get(); }
SpamWorld* Sw() { return SpamWorld::instance.get(); }
}  // namespace

bool JestLewelMenager() { return Lm() != nullptr; }
std::string NazwaSwiataKlucz(int swiat) {
  // An index of -1, or one equal to the list size, gives an empty string instead of a read past
  // the end.
  if (!Lm() || swiat < 0 || swiat >= static_cast<int>(Lm()->NazwySwiatowS.size())) return {};
  return Lm()->NazwySwiatowS[static_cast<size_t>(swiat)];
}
bool Poscig() { return Lm() && Lm()->Poscig; }
// The pointer leads to the manager's own list, not a copy: a change made through it moves the
// enemy count that the spawn cap is compared with. It must not be kept longer than the manager
// lives.
ListaTrans* ZombiWGrzee() { return Lm() ? &Lm()->ZombiWGrzee : nullptr; }
ListaTrans* ScigaczeWGrze() { return Lm() ? &Lm()->ScigaczeWGrze : nullptr; }
ListaTrans* LatajacyWGrze() { return Lm() ? &Lm()->LatajacyWGrze : nullptr; }
void SprCzySpamZomiee() {
  if (Lm()) Lm()->SprCzySpamZomiee();
}
void KtoryBoss() {
  if (Lm()) Lm()->KtoryBoss();
}
BossyDict JakieBossyDict() { return Lm() ? Lm()->JakieBossyDict : BossyDict{}; }
void Reset() {
  if (Lm()) Lm()->Reset();
}
std::string KtoryZamekFF(int swiat, int ktory) {
  return Lm() ? Lm()->KtoryZamekFF(swiat, ktory) : std::string();
}

int LiczbaMozgDoZebrr() { return Lm() ? Lm()->LiczbaMozgDoZebrr : 0; }
int IloscSwiatow() { return Lm() ? Lm()->IloscSwiatow : 0; }
std::string NazwaSwiata(int w) {
  if (!Lm() || w < 0 || w >= static_cast<int>(Lm()->NazwySwiatowS.size())) return {};
  return Lm()->NazwySwiatowS[static_cast<size_t>(w)];
}
int LiczbaNazwSwiatow() { return Lm() ? static_cast<int>(Lm()->NazwySwiatow.size()) : 0; }
std::string SkinOfPrincess(int w) { return LewelMenager::SkinOfPrincess(w); }

bool JestSpamWorld() { return Sw() != nullptr; }
eng::Vec3 PozOfEnd() { return Sw() ? Sw()->PozOfEnd : eng::Vec3{}; }
void UstawPozOfEnd(eng::Vec3 poz) {
  if (Sw()) Sw()->PozOfEnd = poz;
}
eng::Vec3 PozStart() { return Sw() ? Sw()->PozStart : eng::Vec3{}; }
float Dystans() { return Sw() ? Sw()->Dystans : 0; }
eng::Transform* KrawedzObrazuL() { return Sw() ? Sw()->KrawedzObrazuL.get() : nullptr; }
ListaTrans* ListaCarScigaczy() { return Sw() ? &Sw()->ListaCarScigaczy : nullptr; }
eng::Transform* KrawedzObrazuR() { return Sw() ? Sw()->KrawedzObrazuR.get() : nullptr; }
eng::Sequence WczytajLewelZamekwMenu(std::string nazwa) {
  return Sw() ? Sw()->WczytajLewelZamekwMenu(std::move(nazwa)) : eng::Sequence();
}
eng::Sequence WczyscPamiec() { return Sw() ? Sw()->WczyscPamiec() : eng::Sequence(); }
eng::SeqHandle StartSequenceSpamWorld(eng::Sequence seq) {
  return Sw() ? Sw()->StartSequence(std::move(seq)) : eng::SeqHandle();
}

bool KoloryTlaKamery(eng::Color& gora, eng::Color& dol) {
  GradientBackground* g = GradientBackground::instance.get();
  // On false, gora and dol keep whatever the caller had put in them.
  if (!g) return false;
  gora = g->ColoTlaKamT1;
  dol = g->ColoTlaKamT2;
  return true;
}

}  // namespace LevelLinks
