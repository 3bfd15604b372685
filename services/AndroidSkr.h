#pragma once
// What is left of an older ad plug-in: the run start still asks it whether a rewarded
// video is ready (always yes), and its cloud alert buttons still answer.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class AndroidSkr : public eng::Component {
 public:
  inline static eng::Ref<AndroidSkr> instance;

  bool IsRewardBasedAdReady() const { return true; }
  void RequestRewardNagrodaAd() {}
  void authenticationSucceededEvent(const std::string& message);
  void alertButtonClickedEvent(const std::string& positiveButton);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
