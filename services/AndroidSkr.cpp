#include "services/AndroidSkr.h"

#include "core/FlowLinks.h"
#include "director/DataCr.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/text/Localization.h"

REGISTER_COMPONENT(AndroidSkr);

void AndroidSkr::Awake() { instance = this; }

void AndroidSkr::Start() { eng::Log::Debug("RequestInterstitial  "); }

void AndroidSkr::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void AndroidSkr::authenticationSucceededEvent(const std::string& message) {
  eng::Log::Debug("authenticationSucceededEvent ", message);
  if (DataCr::instance) DataCr::instance->SprawdzChmure();
}

void AndroidSkr::alertButtonClickedEvent(const std::string& positiveButton) {
  if (positiveButton == eng::Localization::Get("Load Cloud")) {
    if (DataCr::instance) DataCr::instance->NadpiszLocalDate();
    FlowLinks::Btn_PauzaOff();
  } else if (positiveButton == eng::Localization::Get("Load Local")) {
    if (DataCr::instance) DataCr::instance->SkasujCloudDate();
    FlowLinks::Btn_PauzaOff();
  }
}
