/*
 * Static flags raised by the two register calls are consumed in Update, which calls the matching
 * MyIronSource handlers.
 */
#include "services/MyDispacher.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "services/MyIronSource.h"

REGISTER_COMPONENT(MyDispacher);

void MyDispacher::RewardRegister(const std::string&, const std::string&) {
  eng::Log::Debug("NAGRODAAAA - Start");
  GetReward = true;
}

void MyDispacher::AClosedRegister(const std::string& info) {
  eng::Log::Debug("AD CLOSED - Start", info);
  GetAdClosed = true;
}

void MyDispacher::Awake() {
  if (instance && instance.get() != this) {
    eng::Destroy(&gameObject());
    return;
  }
  instance = this;
  if (!transform().parent()) eng::DontDestroyOnLoad(&gameObject());
}

void MyDispacher::Update() {
  // A duplicate must not consume the flags meant for the kept instance.
  if (instance.get() != this) return;
  // One test-and-clear per flag: reports of one kind before this frame make one action.
  if (GetReward.exchange(false) && MyIronSource::instance) {
    // The flag is cleared even when no MyIronSource exists, so such a report is dropped.
    MyIronSource::instance->RewardedVideoAdRewardedEvent();
  }
  // Tested second, so a reward and a close found in the same frame are handled in that order.
  if (GetAdClosed.exchange(false) && MyIronSource::instance) {
    MyIronSource::instance->RewardedVideoAdClosedEvent();
  }
}
