#include "player/KsiezWwiezy.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"

REGISTER_COMPONENT(KsiezWwiezy);

void KsiezWwiezy::Methods(eng::MethodTable& t) {
  t.Add("RunDowiezy", &KsiezWwiezy::RunDowiezy);
  t.Add("RunZwiezy", &KsiezWwiezy::RunZwiezy);
}

// Inside she is no longer seen at the window: the princess rides out on the dragon.
void KsiezWwiezy::RunDowiezy() {
  WWiezy = true;
  for (auto* r : gameObject().GetComponents<eng::Renderer>()) r->SetEnabled(false);
}

void KsiezWwiezy::RunZwiezy() {
  WWiezy = false;
  for (auto* r : gameObject().GetComponents<eng::Renderer>()) r->SetEnabled(true);
}
