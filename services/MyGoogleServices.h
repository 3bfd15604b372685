#pragma once
// The game-services account: silent sign-in, achievements, leaderboards and the saved
// game that mirrors the profile.
//
// There is no account service yet: the player is never signed in, so nothing is
// unlocked, posted or stored; every sign-in attempt still ends in the profile's
// sign-in handler, as the real service does.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MyGoogleServices : public eng::Component {
 public:
  enum class ConflictPolicy : int { UseMostRecentlySaved = 0, UseLongestPlaytime = 1 };

  inline static eng::Ref<MyGoogleServices> instance;

  // Tests sign in with this; the game has no account service yet.
  inline static bool TestSignedIn = false;
  // The scores posted while signed in, in order: leaderboard and value.
  std::vector<std::pair<std::string, int64_t>> SubmittedScores;
  // The three leaderboards, from config/leaderboards.json.
  std::string ScoreLeaderboard = "ScoreLeaderboard";
  std::string PerfectJumpLeaderboard = "PerfectJumpLeaderboard";
  std::string LevelLeaderboard = "LevelLeaderboard";

  bool isSignedIn() const;
  // Posts a value to a leaderboard; does nothing while signed out.
  void submitScore(const std::string& identifier, int64_t value);
  void saveSnapshot(const std::string& SnapShotName, bool CreateifMissing,
                    const std::vector<uint8_t>& data, const std::string& description,
                    ConflictPolicy conflictPolicy, int64_t playedTimeMilliseconds,
                    int64_t progressValue);
  void loadSnapshot(const std::string& SnapShotName);
  void deleteSnapshot(const std::string& SnapShootName);
  void unlockAchievement(const std::string& id);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SignInFinished(bool succeeded);
  void WczytajTablice();
};
