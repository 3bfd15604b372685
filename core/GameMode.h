#pragma once
// The modes the whole game moves through. The game flow owns the current one; run code
// reads it through FlowLinks. The numbers are the ones the scene data and the run
// summary's "modes" list know.
enum class GameMode : int {
  Reset = 0,
  Start = 1,
  Intro = 2,
  NoweIntro = 3,
  Outro = 4,
  MenuGlowne = 5,
  Gra = 6,
  KoniecGry = 7,
  Setings = 8,
  StoreFromOutSide = 9,
  WczytujeScene = 10,
  Wyjscie_Z_wiezy = 11,
  Store = 12,
};

// "Gra" for 6; "" for a value outside the table.
inline const char* GameModeName(int mode) {
  static const char* const kNames[] = {
      "Reset", "Start",     "Intro",   "NoweIntro",        "Outro",         "MenuGlowne",
      "Gra",   "KoniecGry", "Setings", "StoreFromOutSide", "WczytujeScene", "Wyjscie_Z_wiezy",
      "Store"};
  if (mode < 0 || mode > 12) return "";
  return kNames[mode];
}
