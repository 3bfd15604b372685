#pragma once
// Streams one far background layer: loads the layer's plane templates of the shown
// world, and each frame the layer's end lies left of the screen's right edge places the
// next plane from its own pool, keeping at most `MaxLiczba` alive. The game flow resets
// the layer between runs and halts it with `Stop`.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Camera;
class GameObject;
class Prefab;
class SpawnPool;
class Transform;
}  // namespace eng

class Plan;

class Plan_Spam : public eng::Component {
 public:
  eng::Ref<eng::Transform> PrefabPool_;  // copied under the streamer as the layer's pool
  eng::Vec3 point;                       // the layer's end as a viewport point of MyCam
  eng::Ref<eng::Camera> MyCam;
  std::vector<std::string> SciezkaWorld0, SciezkaWorld1, SciezkaWorld2, SciezkaWorld3;
  std::vector<std::shared_ptr<eng::Prefab>> PlanPrefabList;
  std::string PoolName;
  int id = 0;
  std::vector<eng::Vec3> StartPozP;           // where the layer starts, per world (streamer space)
  std::vector<eng::Ref<Plan>> ListaObiektow;  // oldest first
  float YPointSpamowanie = 0.5f;
  std::vector<float> YPointSpamowanieTabl;
  int IloscZesp = 0;
  int MaxLiczba = 5;
  bool Stop = false;
  int SwiatGdyStart = 0;
  bool SprawdzajAvrFps = false;
  bool Wczytuj = true;
  // Kept from the editor; they change nothing shown.
  eng::Vec3 StartPoz{-18, -2, 0};
  bool StartPozSet = false;
  eng::Ref<eng::Transform> Koniec;
  float Dlugosc = 50;
  bool LasZespamowany = false;
  eng::Vec3 pointZlewej;
  float KoraParalaxa = 0;

  // Loads the layer's templates of world `world` ("Plany/World<w>/" + name).
  void WczytajPrefaby(int world);
  void SpamPlan();
  // Ready for the next run: empty, counting from 0, the pool made anew a frame later.
  void Reset();
  // The layer's pool holder, once made.
  eng::SpawnPool* Pula() const;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  eng::Sequence NowaPulaE();
  void ZrobPule();
  const std::vector<std::string>& Sciezki(int world) const;
  eng::Vec3 PunktStartu() const;
  eng::Vec3 PunktStartuLokalny() const;
  float YZTablicy(int world) const;
};
