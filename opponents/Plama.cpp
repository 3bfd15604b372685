/*
 * Puts one goo stain on a part of the dragon. Naloz checks mask and template before it creates
 * anything, makes the stain a child of the part, varies its alpha, size, angle and place, and
 * hands it to the mask. The stain counter rises only when all of that has worked.
 */
#include "opponents/Plama.h"

#include "core/RunCounters.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "player/PlumMaska.h"

namespace Plama {

bool Naloz(const eng::TemplateRef& PlamaMaz, eng::GameObject& czesc) {
  PlumMaska* maska = czesc.GetComponent<PlumMaska>();
  if (!maska) {
    eng::Log::Debug("Brak nalozonego skryptu PlumMaska");
    return false;
  }
  eng::Prefab* szablon = PlamaMaz.get();
  if (!szablon) return false;
  eng::GameObject* plama = eng::Instantiate(*szablon, &czesc.transform());
  if (!plama) return false;
  // The renderer may sit below the stain's root; without one the stain just keeps its own alpha.
  if (auto* r = plama->GetComponentInChildren<eng::Renderer>(true))
    r->color.a = eng::Random::Range(0.6f, 0.99f);
  eng::Transform& t = plama->transform();
  const float s = eng::Random::Range(maska->SizeMin, maska->SizeMax);
  t.SetLocalScale({s, s, s});
  t.SetRotation(eng::Quat::Euler(0, 0, static_cast<float>(eng::Random::Range(-300, 300))));
  const eng::Vec3 p = czesc.transform().position();
  t.SetPosition({p.x + eng::Random::Range(-maska->SizeMax, maska->SizeMax),
                 p.y + eng::Random::Range(-maska->SizeMax, maska->SizeMax), 0});
  maska->AddPlama(plama);
  eng::RunSummary::Add(RunCounters::Stains, 1);
  return true;
}

}  // namespace Plama
