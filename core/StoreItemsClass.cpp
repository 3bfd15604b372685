/*
 * Registers the store item asset and binds its fields to their string keys. Each key must match
 * the one used in the data, whatever the member itself is called.
 */
#include "core/StoreItemsClass.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_DATA_ASSET(StoreItemsClass);

void StoreItemsClass::Fields(eng::FieldVisitor& v) {
  v("NazwaPomocDlaM", NazwaPomocDlaM);
  v("JakiRdzaj", JakiRdzaj);
  v("id", id);
  v("WymagLewelExp", WymagLewelExp);
  v("Title", Title);
  v("Opis", Opis);
  v("TitleId", TitleId);
  v("OpisId", OpisId);
  v("ImageName", ImageName);
  v("ImageMove", ImageMove);
  // This value, PoziomUpgrade and IleRazy change during play, yet they are visited like the fixed
  // fields.
  v("CenaDoWyswietlenia", CenaDoWyswietlenia);
  v("PoziomUpgrade", PoziomUpgrade);
  v("PriceUpgrade", PriceUpgrade);
  v("PriceUpgradeAndr", PriceUpgradeAndr);
  v("PrefGun", PrefGun);
  v("JestemSmokiem", JestemSmokiem);
  v("SciezkaDoDragona", SciezkaDoDragona);
  v("OdpNaLawe", OdpNaLawe);
  v("NazwaPowerUpToSpam", NazwaPowerUpToSpam);
  v("DzwiekZebrania", DzwiekZebrania);
  v("IleRazyWystapi", IleRazyWystapi);
  v("PoiluMetrach", PoiluMetrach);
  v("CoIleMetrow", CoIleMetrow);
  v("IleRazy", IleRazy);
}
