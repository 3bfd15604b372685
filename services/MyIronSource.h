#pragma once
// The ad service: keeps an interstitial loaded, shows one when the player leaves the
// results and the cool-down has run out, and plays rewarded videos (a revive, or the
// run's coins doubled).
//
// There is no ad network yet: nothing is ever ready, so nothing is shown; the
// cool-down and the requests behave as they will.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

class MyIronSource : public eng::Component {
 public:
  enum class RewardType : int { Revive = 0, DubleCoin = 1, None = 2 };

  inline static eng::Ref<MyIronSource> instance;
  // Tests make a rewarded video available with this; the game has no ad network yet.
  inline static bool TestVideoReady = false;
  // The results screen on show and the doubling of a run's coins, both set by the
  // screen; the doubling runs here, so that it finishes even when the screen goes first.
  inline static eng::Ref<eng::Component> EkranWynikow;
  inline static eng::Sequence (*PodwojenieWyniku)() = nullptr;

  bool CzyJestWczytanaReklama = false;
  RewardType JakaNagroda = RewardType::None;
  float MinutyOdOstReklamy = 0;  // the interstitial cool-down
  float CoIleMinutReklama = 3;

  // True once the cool-down has run out.
  bool CzyMozeBycInterstitial();
  void LoadIntersitial();
  void ShowInterstitial();
  void ShowRewardAds(RewardType Ktora);
  // What the ad network reports.
  bool isInterstitialReady() const;
  bool isRewardedVideoAvailable() const;
  void RewardedVideoAdRewardedEvent();
  void RewardedVideoAdClosedEvent();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Sequence LaunchE();
};
