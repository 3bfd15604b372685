/*
 * Opens the language window on a click and adds one to the run summary's count of such openings.
 */
#include "frontend/btnLanguage.h"

#include "core/FlowLinks.h"
#include "core/RunCounters.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(btnLanguage);

void btnLanguage::OnClick() {
  FlowLinks::OtworzOkno("Menu/WinOpisLang");
  eng::RunSummary::Add(RunCounters::LanguageWindows, 1);
}
