/*
 * Registers the colour set as a data asset and hands its colours and colour lists to a field
 * visitor under their member names.
 */
#include "core/KoloryBgClass.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_DATA_ASSET(KoloryBgClass);

void KoloryBgClass::Fields(eng::FieldVisitor& v) {
  v("NieboGradient", NieboGradient);
  v("NieboGlow", NieboGlow);
  v("KolorPlanow", KolorPlanow);
  v("KolorChmur", KolorChmur);
  v("Glow", Glow);
  v("KolorMurow", KolorMurow);
  v("BlikLightAndShadow", BlikLightAndShadow);
  v("OknoWhiteAndGlow", OknoWhiteAndGlow);
  v("OknaWtle", OknaWtle);
  v("TerenKolor", TerenKolor);
}
