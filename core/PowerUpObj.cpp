/*
 * Registers this asset type and binds its six fields to the string keys a visitor knows them by.
 */
#include "core/PowerUpObj.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_DATA_ASSET(PowerUpObj);

void PowerUpObj::Fields(eng::FieldVisitor& v) {
  v("Name", Name);
  v("JakiRdzaj", JakiRdzaj);
  v("ID_Store", ID_Store);
  v("IleRazyWystapi", IleRazyWystapi);
  v("CoIleMetrow", CoIleMetrow);
  v("Prefab", Prefab);
}
