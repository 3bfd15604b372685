/*
 * Awake sets the buoyancy level, and each entry by the dragon's head or body passes a row of
 * checks before a stain is made. The order matters: an invulnerable dragon leaves no trace at all,
 * while a vulnerable one loses the lava-free mark even if no stain can follow.
 */
#include "world/FluidKiller.h"

#include "core/Layers.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BuoyancyEffector2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "player/PlumMaska.h"
#include "services/Achivments.h"

REGISTER_COMPONENT(FluidKiller);

void FluidKiller::Fields(eng::FieldVisitor& v) {
  v("surface", surface);
  v("EffectorWody", EffectorWody);
  v("PlamaMaz", PlamaMaz);
}

void FluidKiller::Awake() {
  if (EffectorWody && surface) EffectorWody->SetSurfaceLevel(surface->localPosition().y);
}

void FluidKiller::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  if (o.layer() != Layers::DragonBody.number || !(o.CompareTag("H") || o.CompareTag("D"))) return;
  if (RunLinks::Niesmierelnyy()) return;
  if (Achivments* a = Achivments::instance) a->DotknalLawy = true;
  // A stain on a part that does not fade stains would stay there for good.
  PlumMaska* maska = o.GetComponent<PlumMaska>();
  if (!maska) {
    eng::Log::Debug("Brak nalozonego skryptu PlumMaska");
    return;
  }
  eng::Prefab* szablon = PlamaMaz.get();
  if (!szablon) return;
  // Made as a child of the body part, so the stain moves with it.
  eng::GameObject* plama = eng::Instantiate(*szablon, &o.transform());
  if (!plama) return;
  if (auto* r = plama->GetComponentInChildren<eng::Renderer>(true)) {
    // The random opacity, size and turn keep stains from one template from looking alike.
    r->color.a = eng::Random::Range(0.6f, 0.99f);
  }
  eng::Transform& t = plama->transform();
  float s = eng::Random::Range(maska->SizeMin, maska->SizeMax);
  t.SetLocalScale({s, s, s});
  t.SetRotation(eng::Quat::Euler(0, 0, static_cast<float>(eng::Random::Range(-300, 300))));
  eng::Vec3 p = o.transform().position();
  // Scattered by up to SizeMax each way around the part: with SizeMax 0.5 and the part at x 2,
  // between 1.5 and 2.5.
  t.SetPosition({p.x + eng::Random::Range(-maska->SizeMax, maska->SizeMax),
                 p.y + eng::Random::Range(-maska->SizeMax, maska->SizeMax), 0});
  // Hands the stain to the part that fades it; without this it would stay.
  maska->AddPlama(plama);
  eng::RunSummary::Add(RunCounters::Stains, 1);
}
