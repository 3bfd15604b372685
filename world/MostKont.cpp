/*
 * Remembers the local pose of the span found at Awake and replaces the span once it is broken.
 * Rozwalony drives the cycle: while it is set, OnDisable destroys the span, and the sequence begun
 * by OnEnable builds another at the saved pose and clears the flag.
 */
#include "world/MostKont.h"

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/Most.h"

REGISTER_COMPONENT(MostKont);

void MostKont::Fields(eng::FieldVisitor& v) {
  v("Rozwalony", Rozwalony);
  v("PrefabMostu", PrefabMostu);
  v("Most", Most);
  v("StartLokalPoz", StartLokalPoz);
  v("StartLoaklEul", StartLoaklEul);
}

// The span may wake after its holder, so the holder looks for it among its children.
void MostKont::Awake() {
  if (!Most) {
    // The leading :: is needed because the member Most hides the class of that name.
    if (auto* m = GetComponentInChildren<::Most>(true)) {
      Most = &m->transform();
      m->mostKontSkr = this;
    }
  }
  if (!Most) return;
  StartLokalPoz = Most->localPosition();
  StartLoaklEul = Most->localEulerAngles();
}

void MostKont::OnDisable() {
  if (Rozwalony && Most) eng::Destroy(&Most->gameObject());
}

void MostKont::OnEnable() { StartSequence(KlatakPozniej()); }

eng::Sequence MostKont::KlatakPozniej() {
  co_await eng::NextFrame();
  // An unbroken bridge ends here, so showing it again builds no second span.
  if (!Rozwalony) co_return;
  eng::Prefab* szablon = PrefabMostu.get();
  if (!szablon) {
    eng::Log::Debug("MostKont on '", gameObject().name(), "' has no bridge template");
    co_return;
  }
  eng::GameObject* nowy =
      eng::Instantiate(*szablon, transform().position(), transform().rotation(), &transform());
  if (!nowy) co_return;
  nowy->transform().SetLocalPosition(StartLokalPoz);
  nowy->transform().SetLocalEulerAngles(StartLoaklEul);
  // Cleared only once a span exists; after a missing template or a failed build the flag stays set
  // and the next enable tries again.
  Rozwalony = false;
  Most = &nowy->transform();
}
