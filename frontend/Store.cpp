/*
 * Refreshes the store's pages and the badges that count what the player can afford. Awake prepares
 * the pages through AwakeFF before Start scales the layout and calls OdswiezF. Pages, count labels
 * and badges are matched by their index in three lists, so their order must agree.
 */
#include "frontend/Store.h"

#include "frontend/strona.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(Store);

void Store::Fields(eng::FieldVisitor& v) {
  v("Kategorie", Kategorie);
  v("Stony", Stony);
  v("Strony", Strony);
  v("IleWKateg", IleWKateg);
  v("Wykrzykiniki", Wykrzykiniki);
}

void Store::Awake() {
  instance = this;
  for (const auto& s : Strony) {
    if (s) s->AwakeFF();
  }
}

void Store::Start() {
  const eng::Camera* cam = eng::Camera::main();
  // Without a main camera 16:9 is assumed, about 1.78, which leaves the scale alone.
  RegulaProporcji(cam ? cam->aspect() : 16.0f / 9.0f);
  OdswiezF();
}

void Store::RegulaProporcji(float a) {
  // The bounds sit below the named ratios: 16:10 is 1.6 and counts as 3:2, while 4:3 is 1.33 and
  // gets the smaller scale.
  if (a >= 1.7f) {
    eng::Log::Debug("16:9");
  } else if (a >= 1.5f) {
    eng::Log::Debug("3:2");
  } else {
    eng::Log::Debug("4:3");
    for (eng::Transform* t : {Kategorie.get(), Stony.get()}) {
      if (t) t->SetLocalScale({0.77f, 0.77f, 0.77f});
    }
  }
}

void Store::OdswiezF() {
  for (size_t i = 0; i < Strony.size(); ++i) {
    strona* s = Strony[i].get();
    if (!s) continue;
    // The page is refreshed before its count is read below.
    s->OdswiezItemsyF();
    // The badge and label lists may be shorter than the page list; a page without an entry is
    // still refreshed.
    eng::GameObject* badge = i < Wykrzykiniki.size() ? Wykrzykiniki[i].get() : nullptr;
    if (s->RrzeczyNaKtoreMnieStac <= 0) {
      if (badge) badge->SetActive(false);
      continue;
    }
    if (badge) badge->SetActive(true);
    if (i < IleWKateg.size() && IleWKateg[i]) {
      IleWKateg[i]->SetText(std::to_string(s->RrzeczyNaKtoreMnieStac));
    }
  }
}

void Store::PokazStrone(strona* ktora) {
  for (const auto& s : Strony) {
    if (!s) continue;
    s->WlaczonaB = s.get() == ktora;
    s->gameObject().SetActive(s->WlaczonaB);
  }
}

void Store::OnDestroy() {
  // A newer store may have taken the place in its Awake, and that one must stay.
  if (instance.get() == this) instance = nullptr;
}
