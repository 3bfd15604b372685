/*
 * Loads the leaderboard identifiers in Awake, reports one failed sign-in to ProfileLinks in Start,
 * and lets scores through only when isSignedIn agrees. With TestSignedIn set, submitted scores
 * pile up in SubmittedScores, while saving, loading and unlocking do no more than log when signed
 * out.
 */
#include "services/MyGoogleServices.h"

#include "core/ProfileLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(MyGoogleServices);

void MyGoogleServices::Awake() {
  instance = this;
  WczytajTablice();
}

// A missing or damaged file leaves the placeholder names; the game goes on.
void MyGoogleServices::WczytajTablice() {
  // The assets folder is known only through the engine, so without one the default names stay.
  if (!eng::Engine::Exists()) return;
  const std::filesystem::path plik =
      eng::Engine::Get().assetsDir() / "config" / "leaderboards.json";
  eng::Json j;
  std::string blad;
  // Valid JSON whose top level is not an object is refused too, because the look-ups below need
  // keys.
  if (!eng::ReadJsonFile(plik, j, blad) || !j.is_object()) {
    eng::Log::Warning("MyGoogleServices: leaderboards not read: ", blad);
    return;
  }
  for (auto [klucz, pole] : {std::pair{"ScoreLeaderboard", &ScoreLeaderboard},
                             std::pair{"PerfectJumpLeaderboard", &PerfectJumpLeaderboard},
                             std::pair{"LevelLeaderboard", &LevelLeaderboard}}) {
    // Each name is replaced on its own: a missing key or a non-string value keeps that field's
    // default while the others still load.
    if (auto it = j.find(klucz); it != j.end() && it->is_string()) *pole = it->get<std::string>();
  }
}

void MyGoogleServices::Start() {
  // The silent sign-in at start-up; with no account service it fails at once.
  SignInFinished(false);
}

void MyGoogleServices::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void MyGoogleServices::SignInFinished(bool succeeded) {
  eng::Log::Debug("sign-in ", succeeded ? "succeeded" : "failed");
  // The outcome is only logged; the handler is called without it, on failure as on success.
  ProfileLinks::authenticationSucceededEvent();
}

bool MyGoogleServices::isSignedIn() const {
  eng::Log::Debug("Sprawdzam Czy isSignedIn");
  eng::Log::Debug("isSignedIn ", TestSignedIn ? "True" : "False");
  return TestSignedIn;
}

void MyGoogleServices::submitScore(const std::string& identifier, int64_t value) {
  if (!isSignedIn()) {
    eng::Log::Debug("submitScore ", identifier, " ", value, ": not signed in");
    return;
  }
  // Repeated posts stay separate entries; nothing is merged or compared with an earlier value.
  SubmittedScores.emplace_back(identifier, value);
}

void MyGoogleServices::saveSnapshot(const std::string& SnapShotName, bool,
                                    const std::vector<uint8_t>&, const std::string&, ConflictPolicy,
                                    int64_t, int64_t) {
  if (!isSignedIn()) eng::Log::Debug("saveSnapshot ", SnapShotName, ": not signed in");
}

void MyGoogleServices::loadSnapshot(const std::string& SnapShotName) {
  if (!isSignedIn()) eng::Log::Debug(">>>FAILL  OnSavedGameOpened ", SnapShotName);
}

void MyGoogleServices::deleteSnapshot(const std::string&) {}

void MyGoogleServices::unlockAchievement(const std::string& id) {
  if (!isSignedIn()) eng::Log::Debug("unlockAchievement ", id, ": not signed in");
}
