#include "frontend/btnResetData.h"

#include "core/ProfileLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnResetData);

void btnResetData::OnClick() {
  ProfileLinks::SkasujCloudDate();
  ProfileLinks::Delete();
  // The one scene again, from the start-up.
  eng::Engine::Get().RequestMainSceneReload();
}
