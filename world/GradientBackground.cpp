#include "world/GradientBackground.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(GradientBackground);

void GradientBackground::Fields(eng::FieldVisitor& v) { v("TimeToChange", TimeToChange); }

void GradientBackground::Awake() { instance = this; }

void GradientBackground::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void GradientBackground::ZestawKolorow(int, int KtorySwiat) {
  WybranySwiat = KtorySwiat;
  KtoreTloX = 0;
}

void GradientBackground::UpdateTloF() {}
