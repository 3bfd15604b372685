#pragma once
// An older power-up description kept for the data that still names it.
#include <string>
#include <vector>

#include "platform/core/Assets.h"

class PowerUpObj : public eng::DataAsset {
 public:
  enum class Rodzaj : int32_t { SingleUse = 0, Unlockable = 1, UpgradeItems = 2 };

  std::string Name;
  Rodzaj JakiRdzaj = Rodzaj::SingleUse;
  int ID_Store = 0;
  std::vector<int> IleRazyWystapi;
  int CoIleMetrow = 0;
  eng::TemplateRef Prefab;

  void Fields(eng::FieldVisitor& v) override;
};
