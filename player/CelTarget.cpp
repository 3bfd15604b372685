#include "player/CelTarget.h"

#include "core/HubLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

REGISTER_COMPONENT(CelTarget);

namespace {
eng::SpawnPool* GuiPool() { return eng::Pools().Get("GUI"); }
}  // namespace

// Outside a run (a template looked at in the menu) the marker stays a bare object.
void CelTarget::Awake() {
  if (!HubLinks::JestHub()) return;
  trans = &transform();
  worldCamera = HubLinks::WorldKameraREal();
  guiCamera = HubLinks::GuiKamera();
  TargetGUI = eng::TemplateRef("P/CelGUI");
}

void CelTarget::OnEnable() {
  if (!HubLinks::JestHub() || TargetGUI.empty()) return;
  eng::SpawnPool* pool = GuiPool();
  if (!pool) return;
  CelGUIinPool = pool->Spawn(TargetGUI, transform().position(), eng::Quat::identity());
  if (CelGUIinPool) CelGUIinPool->transform().SetLocalScale({1, 1, 1});
}

void CelTarget::LateUpdate() {
  if (eng::Transform* t = Target.get()) transform().SetPosition(t->position());
  eng::GameObject* ikona = CelGUIinPool.SameLife() ? CelGUIinPool.get() : nullptr;
  if (!ikona || !worldCamera || !guiCamera) return;
  const eng::Vec3 vp = worldCamera->WorldToViewportPoint(transform().position());
  eng::Vec3 p = guiCamera->ViewportToWorldPoint(vp);
  p.z = 0;
  ikona->transform().SetPosition(p);
}

// An icon handed out again since, to another marker, is not ours to take back.
void CelTarget::OnDisable() {
  eng::GameObject* ikona = CelGUIinPool.SameLife() ? CelGUIinPool.get() : nullptr;
  if (ikona && ikona->activeInHierarchy()) {
    if (eng::SpawnPool* pool = GuiPool()) pool->Despawn(ikona);
  }
  CelGUIinPool = nullptr;
}
