/*
 * Registers the live component as the shared instance and turns the caption of a pressed alert
 * button into a ProfileLinks call followed by Btn_PauzaOff.
 */
#include "services/AndroidSkr.h"

#include "core/FlowLinks.h"
#include "core/ProfileLinks.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/text/Localization.h"

REGISTER_COMPONENT(AndroidSkr);

void AndroidSkr::Awake() { instance = this; }

void AndroidSkr::Start() { eng::Log::Debug("RequestInterstitial  "); }

void AndroidSkr::OnDestroy() {
  // A component that has already been replaced must not clear its successor's pointer.
  if (instance.get() == this) instance = nullptr;
}

void AndroidSkr::authenticationSucceededEvent(const std::string& message) {
  eng::Log::Debug("authenticationSucceededEvent ", message);
  ProfileLinks::SprawdzChmure();
}

void AndroidSkr::alertButtonClickedEvent(const std::string& positiveButton) {
  // Buttons are told apart by their translated caption; other text does nothing.
  if (positiveButton == eng::Localization::Get("Load Cloud")) {
    ProfileLinks::NadpiszLocalDate();
    FlowLinks::Btn_PauzaOff();
  } else if (positiveButton == eng::Localization::Get("Load Local")) {
    ProfileLinks::SkasujCloudDate();
    FlowLinks::Btn_PauzaOff();
  }
}
