#pragma once
// Warms the object pools for a list of segments: every template the segments use is
// loaded once, spawned far below the world into its pool and taken back a frame later.
#include <string>
#include <vector>

#include "core/MyScenClaas.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Transform;
}  // namespace eng

class MyPrefLoad : public eng::Component {
 public:
  eng::AssetRef<MyScenClaas> ScenInfo;
  inline static eng::Ref<MyPrefLoad> instance;
  bool SpamPooleLeweli = false;  // a warm-up started since the level manager's reset
  std::vector<std::string> PoolaLeweliNaStart;
  bool Ready = false;
  int LiczbaDoZesp = 0;  // templates still to spawn and take back

  void SpamujStartPooleLeweleTEst();
  void SpamujStartPooleLeweli();
  void SprawdzStartPoole();
  eng::Sequence SpamujElementy(std::vector<std::string> Sciezki, std::vector<std::string> Nazwy,
                               std::vector<std::string> Poole);
  eng::Sequence Wczytywanie(std::string Sciezka, std::string PoolName);
  eng::Sequence SpamObiekt(std::shared_ptr<eng::Prefab> Obiekt, std::string PoolName);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
};
