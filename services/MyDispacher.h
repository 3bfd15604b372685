#pragma once
// Hands the ad network's reports, which may come on any thread, to the main thread:
// they only set a flag, and each frame the set flags are acted on once. Kept across
// scene loads; a second one removes itself.
#include <atomic>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MyDispacher : public eng::Component {
 public:
  inline static eng::Ref<MyDispacher> instance;
  inline static std::atomic<bool> GetReward{false};
  inline static std::atomic<bool> GetAdClosed{false};

  static void RewardRegister(const std::string& placement, const std::string& info);
  static void AClosedRegister(const std::string& info);

  void Awake() override;
  void Update() override;
};
