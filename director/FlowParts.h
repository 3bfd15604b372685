#pragma once
// Small lookups the game flow's parts share: the profile, the run hub's follow camera,
// and making and showing interface objects.
#include <string>

#include "director/DataCr.h"
#include "director/Master.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/FollowCamera2D.h"

namespace FlowParts {

inline DataCr::PlayerData* Profile() {
  return DataCr::instance ? DataCr::instance->InstDataKlas.get() : nullptr;
}

inline eng::FollowCamera2D* FollowCam() {
  return Master::instance ? Master::instance->ProKam.get() : nullptr;
}

// A template made under `parent` at local 0 with scale 1, as windows and menu widgets
// are; null (and logged by the loader) when the template does not load.
inline eng::GameObject* MakeUnder(const eng::Prefab& prefab, eng::Transform* parent) {
  eng::GameObject* o = eng::Instantiate(prefab, parent);
  o->transform().SetLocalPosition({0, 0, 0});
  o->transform().SetLocalScale({1, 1, 1});
  return o;
}

inline eng::GameObject* MakeUnder(const std::string& path, eng::Transform* parent) {
  auto prefab = eng::Engine::Get().resources().LoadPrefab(path);
  return prefab ? MakeUnder(*prefab, parent) : nullptr;
}

inline void SetVisible(const eng::Ref<eng::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace FlowParts
