/*
 * Lends a marker a HUD bar for as long as it is enabled. Awake finds the cameras and the bar's
 * prefab, OnEnable spawns the bar, ties it to the marker and keeps its sprite and label, SetLife
 * writes to those, and OnDisable gives the bar back. fillSkala outlives the bar, so life set while
 * hidden shows at the next enabling.
 */
#include "opponents/Prel.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/HubLinks.h"
#include "core/RunCounters.h"
#include "opponents/MiiPrel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIFollowTarget.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

REGISTER_COMPONENT(Prel);

namespace {
constexpr const char* kSzablon = "P/MiniPrel";
constexpr const char* kPula = "GUI";
}  // namespace

void Prel::Awake() {
  if (!HubLinks::JestHub()) return;
  trans = &transform();
  worldCamera = HubLinks::WorldKameraREal();
  guiCamera = HubLinks::GuiKamera();
  PrelMini = eng::Engine::Get().resources().LoadPrefab(kSzablon);
}

void Prel::OnEnable() {
  if (!HubLinks::JestHub() || !PrelMini) return;
  eng::SpawnPool* gui = eng::Pools().Get(kPula);
  if (!gui) return;
  eng::GameObject* bar = gui->Spawn(PrelMini, transform().position(), eng::Quat::identity());
  if (!bar) return;
  eng::RunSummary::Add(RunCounters::HealthBars, 1);
  bar->transform().SetLocalScale({1, 1, 1});
  Target = &bar->transform();
  // The bar goes over the marker after the cameras have moved, as every screen-follower.
  eng::UIFollowTarget* follow = bar->GetComponent<eng::UIFollowTarget>();
  // A bar reused from the pool may already have its follower, so one is added only when missing.
  if (!follow) follow = bar->AddComponent<eng::UIFollowTarget>();
  follow->disableIfInvisible = false;
  follow->target = trans ? trans : eng::Ref<eng::Transform>(&transform());
  eng::Ref<eng::Camera> cam = worldCamera;
  // Captures the camera reference, not this component, so the bar's projection does not lean on
  // the marker. A vanished world camera is replaced by the main one; with neither there is no
  // position.
  follow->SetProjection([cam](eng::Vec3 world) -> std::optional<eng::Vec3> {
    eng::Camera* c = cam.get();
    if (!c) c = eng::Camera::main();
    if (!c) return std::nullopt;
    eng::Vec3 vp = c->WorldToViewportPoint(world);
    return vp;
  });
  // Places the bar at once; until then it sits at the marker's raw world position.
  follow->Follow();
  if (MiiPrel* mii = bar->GetComponent<MiiPrel>()) {
    FillSprite = mii->PrelSprite;
    LabelPrel = mii->Label;
  }
  // Shown again, the bar reads the stored fraction cut down, as it always has.
  if (LabelPrel) LabelPrel->SetText(std::to_string(static_cast<int>(fillSkala * 100)) + "%");
  if (FillSprite) FillSprite->SetFillAmount(fillSkala);
}

int Prel::ProcentWGore(float Life) {
  // 0.3f is stored as about 0.30000001, so it gives 30.000001 - 0.0001 and rounds up to 30. 0.301
  // reads 31, 0.004 reads 1, and 0 stays 0.
  return static_cast<int>(std::ceil(static_cast<double>(Life) * 100.0 - 1e-4));
}

void Prel::SetLife(float Life) {
  fillSkala = Life;
  // While hidden only the fraction is kept: the bar given back may already float over
  // another vehicle.
  if (!Target || !FillSprite) return;
  FillSprite->SetFillAmount(Life);
  if (LabelPrel) LabelPrel->SetText(std::to_string(ProcentWGore(Life)) + "%");
}

void Prel::OnDisable() {
  if (eng::Transform* bar = Target.get()) {
    // The follower is cut loose first, so the returned bar stops tracking this marker.
    if (eng::UIFollowTarget* follow = bar->gameObject().GetComponent<eng::UIFollowTarget>())
      follow->target = nullptr;
    eng::SpawnPool* gui = eng::Pools().Get(kPula);
    if (bar->gameObject().activeSelf()) {
      if (gui && gui->IsSpawned(&bar->gameObject())) {
        gui->Despawn(&bar->gameObject());
      } else {
        bar->gameObject().SetActive(false);
      }
    }
  }
  // Cleared even when the bar itself is gone, which makes SetLife store the fraction only until
  // the next OnEnable.
  Target = nullptr;
  FillSprite = nullptr;
  LabelPrel = nullptr;
}

void Prel::Methods(eng::MethodTable& t) { t.Add("SetLife", &Prel::SetLife); }
