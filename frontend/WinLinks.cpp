/*
 * Handles the privacy window's buttons: two write their page's name to the log, and accept passes
 * the closing on to the game flow.
 */
#include "frontend/WinLinks.h"

#include "core/FlowLinks.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(WinLinks);

void WinLinks::PokaPrivateP() {
  eng::Log::Debug("WinLinks: privacy policy page (/privacy-policy/)");
}

void WinLinks::PokaTermP() { eng::Log::Debug("WinLinks: terms of use page (/terms-of-use/)"); }

void WinLinks::AkcceptBtn() {
  // A false result is logged as having no game flow, and nothing else changes here.
  if (!FlowLinks::UsunOknoPolityPryw()) {
    eng::Log::Warning("WinLinks: no game flow to accept the privacy window");
  }
}
