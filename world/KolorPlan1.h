#pragma once
// A far background plane in the theme: by its plane number its skyline, lit windows,
// clouds, planet glints, sun and sky glow join the theme's lists, painted at once. A
// pooled plane stays listed while it waits in its pool; it leaves when destroyed (the
// plane pools are made anew for every run).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class KolorPlan1 : public eng::Component {
 public:
  using Lista = std::vector<eng::Ref<eng::Renderer>>;
  int KtoryPlan = 1;  // 1 the sky, 2, 4 and 5 skylines from far to near; 3 clouds only
  Lista Okna, Plan_, City, BlikiPlanet, Chmury;  // Plan_ and Chmury are not themed
  Lista ChmurTk2s, ChmurTk2sWarst2;              // upper and lower clouds
  eng::Ref<eng::Renderer> Glow_;
  Lista Slonce;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  bool dolaczony_ = false;
};
