/*
 * Forwards the profile calls to the current DataCr and does nothing while there is none.
 */
#include "core/ProfileLinks.h"

#include "director/DataCr.h"

namespace ProfileLinks {
namespace {
DataCr* Holder() { return DataCr::instance.get(); }
}  // namespace

// Null both without a holder and while the holder has no profile data, so callers must check the
// pointer before reading through it.
PlayerData* InstDataKlas() { return Holder() ? Holder()->InstDataKlas.get() : nullptr; }

void SaveZmienne() {
  if (Holder()) Holder()->SaveZmienne();
}
void SendDataToCloud() {
  if (Holder()) Holder()->SendDataToCloud();
}
void authenticationSucceededEvent() {
  if (Holder()) Holder()->authenticationSucceededEvent();
}
void SprawdzChmure() {
  if (Holder()) Holder()->SprawdzChmure();
}
void NadpiszLocalDate() {
  if (Holder()) Holder()->NadpiszLocalDate();
}
void SkasujCloudDate() {
  if (Holder()) Holder()->SkasujCloudDate();
}

void Delete() {
  if (Holder()) Holder()->Delete();
}

}  // namespace ProfileLinks
