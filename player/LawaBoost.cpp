#include "player/LawaBoost.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/TrailRenderer.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(LawaBoost);

void LawaBoost::Fields(eng::FieldVisitor& v) {
  v("Czas", Czas);
  v("MaxSpeed", MaxSpeed);
}

void LawaBoost::Methods(eng::MethodTable& t) {
  t.Add("StartBoost", &LawaBoost::StartBoost);
  t.Add("WlaczEfektWizual", &LawaBoost::WlaczEfektWizual);
  t.Add("ZamknijEfektWizual", &LawaBoost::ZamknijEfektWizual);
}

void LawaBoost::StartBoost() { ++Starty; }

// The dragon's ground trail turns to the boost trail while the boost shows.
void LawaBoost::WlaczEfektWizual() {
  EfektWlaczony = true;
  Dragon* d = gameObject().GetComponentInParent<Dragon>();
  if (!d) return;
  if (d->TrailPodstawowyZiemi) d->TrailPodstawowyZiemi->emitting = false;
  if (d->TrailBoostZiemi) d->TrailBoostZiemi->emitting = true;
}

void LawaBoost::ZamknijEfektWizual() {
  EfektWlaczony = false;
  Dragon* d = gameObject().GetComponentInParent<Dragon>();
  if (!d) return;
  if (d->TrailPodstawowyZiemi) d->TrailPodstawowyZiemi->emitting = true;
  if (d->TrailBoostZiemi) d->TrailBoostZiemi->emitting = false;
}
