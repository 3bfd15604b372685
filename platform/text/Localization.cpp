/*
 * Looks up texts by key in per-language tables and keeps track of the current language. The
 * instance methods that read tables or the language call EnsureLoaded first, which on first use
 * loads the tables and then recalls the kept choice. Text tries the current table, then English,
 * then returns the key. Select changes the language, writes the choice to disk and calls the
 * listeners, in that order, so a listener asking for texts gets the new ones. The locale functions
 * stand apart: they only turn environment values into language names and select nothing.
 */
#include "platform/text/Localization.h"

#include "platform/io/DataFolder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"

namespace eng {
namespace {

// Compares byte by byte, ignoring ASCII case. The cast to unsigned char matters: tolower is
// undefined for the negative values a plain char can hold in UTF-8 text.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct LanguageCode {
  const char* code;
  const char* name;
};
// Names as phone systems report them to games.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},     {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},  {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},    {"el", "Greek"},
    {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"}, {"id", "Indonesian"},
    {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},    {"lv", "Latvian"},
    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"}, {"no", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

}  // namespace

Localization::Localization(Engine& engine) : engine_(engine) {}

Localization& Localization::Instance() { return Engine::Get().Service<Localization>(); }

std::string Localization::LanguageFromLocale(std::string_view locale) {
  // "pl_PL.UTF-8@euro" -> language "pl", region "pl"
  std::string_view base = locale.substr(0, locale.find_first_of(".@"));
  // "zh_TW.UTF-8" has become "zh_TW" here, which splits into "zh" and "tw" and gives
  // ChineseTraditional. Without a separator the region stays empty, so plain "zh" gives
  // ChineseSimplified.
  size_t sep = base.find_first_of("_-");
  std::string lang = Lower(base.substr(0, sep));
  std::string region = sep == std::string_view::npos ? "" : Lower(base.substr(sep + 1));
  // "C" and "POSIX" are the locales of a system with no language set, so they count as English and
  // not as "Unknown".
  if (lang.empty() || lang == "c" || lang == "posix") return kFallbackLanguage;
  if (lang == "zh") {
    bool traditional = region == "tw" || region == "hk" || region == "mo" || region == "hant";
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const auto& l : kLanguages) {
    if (lang == l.code) return l.name;
  }
  return "Unknown";
}

// The first variable that is set and not empty decides alone: with LC_ALL "C" and LANG "pl_PL" the
// answer is English. The reader is passed in, so the choice can be tested without touching the
// real environment.
std::string Localization::DeviceLanguageFrom(const EnvReader& getenv) {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = getenv(var);
    if (v && *v) {
      // LANGUAGE-style lists ("pl:en") name the preferred one first.
      std::string_view first(v);
      return LanguageFromLocale(first.substr(0, first.find(':')));
    }
  }
  return kFallbackLanguage;
}

std::string Localization::DeviceLanguage() {
  return DeviceLanguageFrom([](const char* name) { return std::getenv(name); });
}

void Localization::EnsureLoaded() {
  if (loaded_) return;
  LoadTables();
  // Must follow LoadTables, because a kept language is accepted only if it has a table.
  Recall();
}

void Localization::LoadTables() {
  // Set before anything can fail, so a missing folder is logged once and not searched for on every
  // lookup; only Reload tries again.
  loaded_ = true;
  tables_.clear();
  std::filesystem::path dir = engine_.assetsDir() / "text";
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    Log::Error("localisation: no text folder at ", dir.string(), "; keys show as themselves");
    return;
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".json") continue;
    // The file's name without its extension is the language's name: "Polish.json" becomes
    // "Polish".
    std::string language = entry.path().stem().string();
    Table table;
    if (!ReadTable(entry.path(), table)) continue;
    tables_[language] = std::move(table);
  }
  if (!tables_.count(kFallbackLanguage)) {
    Log::Error("localisation: no ", kFallbackLanguage, ".json in ", dir.string());
  }
}

// Both failures return before anything is written to out, so it is then left as it was.
bool Localization::ReadTable(const std::filesystem::path& file, Table& out) {
  nlohmann::json j;
  std::string error;
  if (!ReadJsonFile(file, j, error)) {
    Log::Error("localisation: ", error, "; the language is left out");
    return false;
  }
  if (!j.is_object()) {
    Log::Error("localisation: ", file.string(),
               " is not a JSON object of texts; the language is left out");
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it.value().is_string()) {
      Log::Warning("localisation: ", file.string(), " key '", it.key(), "' is not a text (",
                   JsonPreview(it.value()), "); skipped");
      continue;
    }
    out[it.key()] = it.value().get<std::string>();
  }
  return true;
}

// Clearing reported_ lets gaps in the new tables be logged afresh. Since EnsureLoaded also recalls
// the kept choice, the current language may change here. Listeners are called even if it did not,
// as the texts themselves may have.
void Localization::Reload() {
  loaded_ = false;
  reported_.clear();
  EnsureLoaded();
  if (!tables_.count(current_)) current_ = kFallbackLanguage;
  Notify();
}

// The map's keys are case-sensitive, so a scan with SameName is needed to let "polish" find
// "Polish". The pointer is good only until the tables are loaded again.
const Localization::Table* Localization::TableOf(std::string_view language) const {
  for (const auto& [name, table] : tables_) {
    if (SameName(name, language)) return &table;
  }
  return nullptr;
}

std::string Localization::Text(std::string_view key) {
  EnsureLoaded();
  std::string k(key);
  if (const Table* t = TableOf(current_)) {
    if (auto it = t->find(k); it != t->end()) return it->second;
  }
  if (const Table* en = TableOf(kFallbackLanguage)) {
    if (auto it = en->find(k); it != en->end()) {
      // insert reports true only the first time, so a gap is logged once per language and key,
      // under a name such as "Polish/menu.play".
      if (reported_.insert(current_ + "/" + k).second) {
        Log::Warning("localisation: '", k, "' has no ", current_, " text; English shown");
      }
      return it->second;
    }
  }
  // With no language before the slash, this entry stays apart from the per-language ones, and the
  // key is logged once whatever language is current.
  if (reported_.insert("/" + k).second) {
    Log::Warning("localisation: no text for key '", k, "'; the key is shown");
  }
  return k;
}

// True also when only English has the key; it is false just where Text would give back the key
// itself.
bool Localization::Has(std::string_view key) {
  EnsureLoaded();
  const Table* t = TableOf(current_);
  const Table* en = TableOf(kFallbackLanguage);
  std::string k(key);
  return (t && t->count(k)) || (en && en->count(k));
}

const std::string& Localization::current() {
  EnsureLoaded();
  return current_;
}

bool Localization::Available(std::string_view name) {
  EnsureLoaded();
  return TableOf(name) != nullptr;
}

std::vector<std::string> Localization::Languages() {
  EnsureLoaded();
  std::vector<std::string> out;
  for (const auto& [name, table] : tables_) out.push_back(name);
  return out;
}

// An unknown name is not ignored: it switches to English, and that replaces the kept choice as
// well. The result tells whether the name was found, so choosing the current language again
// returns true without a write or a call to the listeners.
bool Localization::Select(std::string_view name) {
  EnsureLoaded();
  std::string chosen = kFallbackLanguage;
  bool found = false;
  for (const auto& [n, table] : tables_) {
    if (SameName(n, name)) {
      // Takes the table's own spelling, so asking for "polish" makes "Polish" current.
      chosen = n;
      found = true;
    }
  }
  if (!found) {
    Log::Warning("localisation: no texts for '", name, "'; ", kFallbackLanguage, " used");
  }
  if (chosen != current_) {
    current_ = chosen;
    Remember(current_);
    Notify();
  }
  return found;
}

// The player's choice of language outlives the process, as it does on a phone: it is
// kept in the data folder once the game has set one up (tests that never do keep none).
std::filesystem::path Localization::RememberedFile() {
  // An empty path means there is nowhere to keep the choice; Remember and Recall both return early
  // on it.
  return DataFolder::initialized() ? DataFolder::path() / "language.txt" : std::filesystem::path();
}

void Localization::Remember(const std::string& language) {
  std::filesystem::path file = RememberedFile();
  if (file.empty()) return;
  std::ofstream out(file, std::ios::trunc);
  out << language << '\n';
  if (!out) Log::Warning("localisation: the language choice could not be kept in ", file.string());
}

// Sets current_ directly, without Notify or a write, since it runs as part of loading. With no
// file, or a language that has no table, current_ stays as it was.
void Localization::Recall() {
  std::filesystem::path file = RememberedFile();
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return;
  std::ifstream in(file);
  std::string language;
  std::getline(in, language);
  if (TableOf(language)) {
    current_ = language;
  } else if (!language.empty()) {
    Log::Warning("localisation: the kept language '", language, "' has no texts; ",
                 kFallbackLanguage, " used");
  }
}

void Localization::AddListener(const void* owner, std::function<void()> callback) {
  Localization& l = Instance();
  for (auto& e : l.listeners_) {
    if (e.owner == owner) {
      // The entry keeps its id and place, so if this happens during Notify and its turn is still
      // to come, the new callback is the one called.
      e.callback = std::move(callback);
      return;
    }
  }
  l.listeners_.push_back({l.nextListenerId_++, owner, std::move(callback)});
}

void Localization::RemoveListener(const void* owner) {
  // Owners may outlive the engine, so removal does nothing when the engine or this service is not
  // there.
  if (!Engine::Exists()) return;
  Localization* l = Engine::Get().FindService<Localization>();
  if (!l) return;
  std::erase_if(l->listeners_, [owner](const Listener& e) { return e.owner == owner; });
}

void Localization::Notify() {
  // Listeners may come and go while we call them: walk ids, look each one up again.
  std::vector<int> ids;
  // With ids 1, 2 and 3, if callback 1 removes listener 2, then 2 is passed over and 3 is still
  // called. A listener added during the walk has an id that is not in this list and waits for the
  // next change.
  for (auto& e : listeners_) ids.push_back(e.id);
  for (int id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [id](const Listener& e) { return e.id == id; });
    if (it == listeners_.end()) continue;
    std::function<void()> cb = it->callback;  // the entry may vanish during the call
    cb();
  }
}

}  // namespace eng
