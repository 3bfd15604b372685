#include "services/MyGoogleServices.h"

#include "core/ProfileLinks.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(MyGoogleServices);

void MyGoogleServices::Awake() { instance = this; }

void MyGoogleServices::Start() {
  // The silent sign-in at start-up; with no account service it fails at once.
  SignInFinished(false);
}

void MyGoogleServices::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void MyGoogleServices::SignInFinished(bool succeeded) {
  eng::Log::Debug("sign-in ", succeeded ? "succeeded" : "failed");
  ProfileLinks::authenticationSucceededEvent();
}

bool MyGoogleServices::isSignedIn() const {
  eng::Log::Debug("Sprawdzam Czy isSignedIn");
  eng::Log::Debug("isSignedIn False");
  return false;
}

void MyGoogleServices::saveSnapshot(const std::string& SnapShotName, bool,
                                    const std::vector<uint8_t>&, const std::string&, ConflictPolicy,
                                    int64_t, int64_t) {
  if (!isSignedIn()) eng::Log::Debug("saveSnapshot ", SnapShotName, ": not signed in");
}

void MyGoogleServices::loadSnapshot(const std::string& SnapShotName) {
  if (!isSignedIn()) eng::Log::Debug(">>>FAILL  OnSavedGameOpened ", SnapShotName);
}

void MyGoogleServices::deleteSnapshot(const std::string&) {}

void MyGoogleServices::unlockAchievement(const std::string& id) {
  if (!isSignedIn()) eng::Log::Debug("unlockAchievement ", id, ": not signed in");
}
