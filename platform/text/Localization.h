#pragma once
// The game's texts by key, in the current language. Tables are assets/text/<Language>.json,
// flat objects of key to text; a language is available when its table loads. Languages
// without a table fall back to English; a key missing from the current language shows
// its English text, and a key missing everywhere shows the key itself (logged once).
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"

namespace eng {

class Localization : public EngineService {
 public:
  static constexpr const char* kFallbackLanguage = "English";

  explicit Localization(Engine& engine);
  static Localization& Instance();

  // Game-facing calls on the engine's instance.
  static std::string Get(std::string_view key) { return Instance().Text(key); }
  static bool Exists(std::string_view key) { return Instance().Has(key); }
  static const std::string& language() { return Instance().current(); }
  // Switches the language; one that is not available falls back to English. Returns
  // whether the asked language is now current.
  static bool SetLanguage(std::string_view name) { return Instance().Select(name); }
  static bool IsAvailable(std::string_view name) { return Instance().Available(name); }
  static std::vector<std::string> knownLanguages() { return Instance().Languages(); }

  // The device's language by its English name ("Polish", "ChineseSimplified", ...),
  // read from LC_ALL, LC_MESSAGES, then LANG; "English" when none says.
  static std::string DeviceLanguage();
  using EnvReader = std::function<const char*(const char*)>;
  static std::string DeviceLanguageFrom(const EnvReader& getenv);
  // "pl_PL.UTF-8", "pl-PL", "zh_TW" -> the language name; "Unknown" when not known.
  static std::string LanguageFromLocale(std::string_view locale);

  // Called after every change of language (labels follow it). One callback per owner;
  // adding again replaces it. Safe to add or remove from inside a callback.
  static void AddListener(const void* owner, std::function<void()> callback);
  static void RemoveListener(const void* owner);

  std::string Text(std::string_view key);
  bool Has(std::string_view key);
  const std::string& current();
  bool Select(std::string_view name);
  bool Available(std::string_view name);
  std::vector<std::string> Languages();
  // Reads the tables again (a test that wrote new ones).
  void Reload();

  using Table = std::unordered_map<std::string, std::string>;
  // One language's table from its file; false (and one log line) when the file is no
  // table at all. Entries that are not texts are logged and left out.
  static bool ReadTable(const std::filesystem::path& file, Table& out);

 private:
  void EnsureLoaded();
  void LoadTables();
  const Table* TableOf(std::string_view language) const;
  void Notify();
  static std::filesystem::path RememberedFile();
  void Remember(const std::string& language);
  void Recall();

  struct Listener {
    int id;
    const void* owner;
    std::function<void()> callback;
  };

  Engine& engine_;
  bool loaded_ = false;
  std::map<std::string, Table> tables_;  // by language name
  std::string current_ = kFallbackLanguage;
  std::set<std::string> reported_;  // "language/key" already logged
  std::vector<Listener> listeners_;
  int nextListenerId_ = 1;
};

}  // namespace eng
