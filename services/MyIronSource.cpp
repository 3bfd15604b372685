/*
 * Drains the interstitial cool-down in a sequence begun by Start, and pays out the reward noted by
 * ShowRewardAds when the rewarded event comes. MinutyOdOstReklamy is the shared state: the show
 * calls refill it from CoIleMinutReklama, LaunchE lowers it and CzyMozeBycInterstitial reads it.
 */
#include "services/MyIronSource.h"

#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/RunCounters.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RunSummary.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(MyIronSource);

void MyIronSource::Fields(eng::FieldVisitor& v) { v("CoIleMinutReklama", CoIleMinutReklama); }

void MyIronSource::Awake() { instance = this; }

void MyIronSource::Start() { StartSequence(LaunchE()); }

void MyIronSource::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

eng::Sequence MyIronSource::LaunchE() {
  co_await eng::WaitForSeconds(1);
  eng::Log::Debug("Validate");
  LoadIntersitial();
  // Game time: the cool-down all but stops while the game is paused.
  while (true) {
    co_await eng::WaitForSeconds(10);
    // Each 10 s step takes off 0.1, so a cool-down of 3 needs about 30 steps, some 300 s of game
    // time. The last step can land just below zero, so readers must test for <= 0, not for
    // equality.
    if (MinutyOdOstReklamy > 0) MinutyOdOstReklamy -= 0.1f;
  }
}

bool MyIronSource::CzyMozeBycInterstitial() {
  eng::Log::Debug("CzyMozeBycInterstitial ", MinutyOdOstReklamy);
  return MinutyOdOstReklamy <= 0;
}

void MyIronSource::LoadIntersitial() {
  eng::Log::Debug("isInterstitialReady  ", isInterstitialReady() ? "True" : "False", "Reward ",
                  isRewardedVideoAvailable() ? "True" : "False");
}

void MyIronSource::ShowInterstitial() {
  bool ready = isInterstitialReady();
  eng::Log::Debug("isInterstitialReady ", ready ? "True" : "False");
  if (!ready) return;
  // Reached only when an ad was ready, so a failed attempt does not restart the cool-down.
  MinutyOdOstReklamy = CoIleMinutReklama;
}

void MyIronSource::ShowRewardAds(RewardType Ktora) {
  // The rewarded event carries no kind, so the choice has to be stored before it arrives.
  JakaNagroda = Ktora;
  MinutyOdOstReklamy = CoIleMinutReklama;
}

bool MyIronSource::isInterstitialReady() const { return false; }
bool MyIronSource::isRewardedVideoAvailable() const { return TestVideoReady; }

// A revive is stocked and, while the offer is still up, spent at once; a late reward only
// stocks it. The doubling needs a results screen.
void MyIronSource::RewardedVideoAdRewardedEvent() {
  if (JakaNagroda == RewardType::Revive) {
    HubLinks::DodajRevive();
    eng::RunSummary::Add(RunCounters::ReviveVideo, 1);
    if (eng::GameObject* popup = FlowLinks::OknoPupUpp()) popup->SendMessage("KupioneRevive");
  } else if (JakaNagroda == RewardType::DubleCoin && EkranWynikow && PodwojenieWyniku) {
    if (eng::Sequence s = PodwojenieWyniku(); s.valid()) StartSequence(std::move(s));
  }
}

void MyIronSource::RewardedVideoAdClosedEvent() { eng::Log::Debug("RewardedVideoAdClosedEvent"); }
