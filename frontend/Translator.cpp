/*
 * Holds short texts in numbered slots and copies them to registered labels. NadpiszTekst fills the
 * slots for the chosen language, then TekstSetup gives the label at place i the text of slot i.
 * Both Inicialize and JakiJezyk keep that order, since labels filled first would show the previous
 * language.
 */
#include "frontend/Translator.h"

#include "frontend/FontLokalize.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(Translator);

namespace {

// One row of the table. The slot is used as an array index without a check, so it must stay from 0
// to kSloty - 1, which is 499.
struct Wiersz {
  int slot;
  const char* angielski;  // null: the English column leaves the slot alone
  const char* polski;
};

// clang-format off
constexpr Wiersz kTabela[] = {
    {0, "TOTAL COINS", "WSZYSTKIE MONETY"},
    {1, "RECORD", "WYNIK"},
    {2, "LEVEL", "POZIOM"},
    {3, "NEW RECORD", "NOWY REKORD"},
    {4, "UPGRADE", "ULEPSZ"},
    {53, "SINGLE USE", "JEDNORAZOWE UŻYCIE"},
    {54, "UNLOCKABLE", "DO ODBLOKOWANIA"},
    {55, "SELECT", "WYBIERZ"},
    {56, "ONE WAY TICKET", "BILET W JEDNĄ STRONĘ"},
    {57, "SHIELD", "ZBROJA"},
    {58, "CZAS POD ZIMIĄ", "CZAS POD ZIMIĄ"},
    {59, "BOOST", "DOPALACZ"},
    {60, "UNLOCK NOW", "ODBLOKUJ WCZEŚNIEJ"},
    {175, "GOD'S FINGER", "PALEC ZNISZCZEŃ"},
    {176, "DRAGON TSUNAMI", "TSUNAMI"},
    {177, "SHIELD", "TWÓJ PANCERZ"},
    {178, "PREDATOR OF THE SKY", "METALOWA RAKIETA"},
    {179, "PANTHER ROAR", "CZARNY NISZCZYCIEL"},
    {180, "CHEAP POP POP GUN", "BROŃ 1"},
    {181, "GREEN BEE", "BROŃ 2"},
    {182, "RATA TATA", "BROŃ 3"},
    {183, "SPACEGUN PLUS", "BROŃ 4"},
    {184, "BOUNCING BULLETS", "BROŃ 5"},
    {185, "MISSILE LAUNCHER", "BROŃ 6"},
    {186, "MISSILE LAUNCHER EXTREME", "BROŃ 7"},
    {187, "YOU ARE HERE", "TU JESTEŚ"},
    {188, "LOCKED", "ZABLOKOWANE"},
    {189, "UNLOCKED", "ODBLOKOWANE"},
    {198, "EXTRA LIFE", "EXTRA ŻYCIE"},
    {199, "MONEY MAGNET", "MAGNES"},
    {203, "SPEED BOOST 10s", "SPEED BOOST 10s"},
    {250, "ZOMBINATTI", "MIASTO ZOMBI"},
    {251, "WILD WEST", "DZIKI ZACHÓD"},
    {252, "PLANET Z", "KSIĘŻYC"},
    {253, "POTRZEBUJESZ JESZCZE", "POTRZEBUJESZ JESZCZE"},
    {254, "ORAZ", "ORAZ"},
    {255, "ABY UŻYĆ MASZYNY DO PODROZY W CZASIE", "ABY UŻYĆ MASZYNY DO PODROZY W CZASIE"},
    {256, "BOSS FIGHT", "BOSS FIGHT"},
    {257, "Video unavailable", "Video unavailable"},
    {258, "No video available at this time", "No video available at this time"},
    {260, "NIE, DZIĘKUJĘ", "NIE, DZIĘKUJĘ"},
    {261, nullptr, "POLUB NAS"},
    {262, nullptr, "ŚLEDŹ NAS"},
    {263, nullptr, "SUBSKRYBUJ"},
    {264, nullptr, "FACEBOOK"},
    {265, nullptr, "TWITTER"},
    {266, nullptr, "SUBSKRYBUJ"},
};
// clang-format on

// Slots 205 to 224 hold "OPIS1" to "OPIS20" in both languages.
constexpr int kOpisOd = 205;
// The range must end within the 500 slots and keep clear of the table, because it is written after
// the table; its neighbours there are 203 and 250.
constexpr int kOpisIle = 20;

}  // namespace

void Translator::Awake() {
  instancee = this;
  Inicialize();
}

void Translator::OnDestroy() {
  // Cleared only by the current holder, so a translator that woke later keeps its place.
  if (instancee.get() == this) instancee = nullptr;
}

// Starts from nothing: the label list is emptied as well, so labels registered earlier must be
// added again before they follow a language change.
void Translator::Inicialize() {
  ObiektyTeksty.clear();
  Index.fill(std::string());
  WybranyJezyk = Language::Polski;
  NadpiszTekst();
  TekstSetup();
}

void Translator::JakiJezyk(Language Jaki) {
  WybranyJezyk = Jaki;
  NadpiszTekst();
  TekstSetup();
}

void Translator::NadpiszTekst() {
  const bool angielski = WybranyJezyk == Language::Angielski;
  // Another language, such as Niemiecji, has no column here: the slots keep their texts and
  // TekstSetup shows those again.
  if (!angielski && WybranyJezyk != Language::Polski) return;
  for (const Wiersz& w : kTabela) {
    const char* tekst = angielski ? w.angielski : w.polski;
    // A null text is skipped, so after a change from Polish to English slot 261 still holds "POLUB
    // NAS".
    if (tekst) Index[w.slot] = tekst;
  }
  // k = 0 writes "OPIS1" to slot 205 and k = 19 writes "OPIS20" to slot 224.
  for (int k = 0; k < kOpisIle; ++k) Index[kOpisOd + k] = "OPIS" + std::to_string(k + 1);
}

void Translator::TekstSetup() {
  // Stops at the shorter of the two lists, so a label past place 499 keeps its text. An empty
  // entry is skipped but still takes up its slot number.
  for (size_t i = 0; i < ObiektyTeksty.size() && i < Index.size(); ++i) {
    FontLokalize* f = ObiektyTeksty[i].get();
    if (f && f->MyLabel) f->MyLabel->SetText(Index[i]);
  }
}
