#pragma once
// The main scene at its menu, with helpers for the level manager and the streamer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Inventory.h"
#include "director/Lewel.h"
#include "director/LewelMenager.h"
#include "director/PlayerManager.h"
#include "core/RunLinks.h"
#include "director/SpamWorld.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tests/director/FlowFixture.h"

namespace level_test {

using flow_test::RunUntil;

inline DataCr::PlayerData& Pd() { return *DataCr::instance->InstDataKlas; }
inline LewelMenager& Lm() { return *LewelMenager::instance; }
inline SpamWorld& Sw() { return *SpamWorld::instance; }

// Lines at warning level or above while it lives.
class Complaints {
 public:
  explicit Complaints(eng::LogLevel from = eng::LogLevel::Error) {
    previous_ = eng::Log::SetSink([this, from](eng::LogLevel level, std::string_view line) {
      if (level >= from) lines.emplace_back(line);
    });
  }
  ~Complaints() { eng::Log::SetSink(previous_); }
  std::string First() const { return lines.empty() ? "" : lines.front(); }
  std::vector<std::string> lines;

 private:
  eng::Log::Sink previous_;
};

class LevelFlow : public flow_test::MenuFlow {
 protected:
  void SetUp() override {
    flow_test::MenuFlow::SetUp();
    eng::Random::Seed(20261227);  // the same draws whatever ran before
    if (!PlayerManager::instance) {
      eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    }
    if (!Inventory::instance) eng::CreateGameObject("Inventory")->AddComponent<Inventory>();
    RunLinks::ResetRunu();
  }
  void TearDown() override {
    RunLinks::ResetRunu();
    flow_test::MenuFlow::TearDown();
  }
  // Into the run state without the run start, which composes and streams a run of its
  // own: these tests drive the level manager and the streamer themselves.
  void EnterRun() {
    flow_test::Flow().MyStateT = static_cast<int>(IntMenager::State::Gra);
    engine.RunFrames(2);
  }
};

}  // namespace level_test
