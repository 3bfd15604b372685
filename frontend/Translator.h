#pragma once
// A fixed table of short texts by slot, in Polish and English. Labels registered with
// it take the text of the slot of their place in the list. Nothing registers a label
// today: every text on screen comes from the localisation table.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class FontLokalize;

class Translator : public eng::Component {
 public:
  enum class Language { Polski = 0, Angielski = 1, Niemiecji = 2 };
  static constexpr int kSloty = 500;

  inline static eng::Ref<Translator> instancee;

  Language WybranyJezyk = Language::Polski;
  std::array<std::string, kSloty> Index;
  std::vector<eng::Ref<FontLokalize>> ObiektyTeksty;

  void Awake() override;
  void OnDestroy() override;

  void Inicialize();
  void JakiJezyk(Language Jaki);
  // Writes the chosen language's slots; the slots it has no text for keep theirs.
  void NadpiszTekst();
  // Every registered label shows the slot of its place in the list.
  void TekstSetup();
};
