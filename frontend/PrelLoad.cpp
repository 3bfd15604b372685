/*
 * Keeps two labels over a world-space target on the interface and tints them from the sky's
 * colours. Awake takes both cameras from HubLinks, and LateUpdate asks again while either is
 * empty, then moves this object and recolours the labels. UstawTekst supplies the text separately.
 */
#include "frontend/PrelLoad.h"

#include "core/HubLinks.h"
#include "core/LevelLinks.h"
#include "core/RunCounters.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(PrelLoad);

void PrelLoad::Fields(eng::FieldVisitor& v) {
  v("Target", Target);
  v("textLabe", textLabe);
  v("Text2", Text2);
}

void PrelLoad::Awake() {
  trans = &transform();
  worldCamera = HubLinks::WorldKameraREal();
  guiCamera = HubLinks::GuiKamera();
}

// White with white gives 0.5 in the four channels, alpha included, so colours in the 0 to 1 range
// leave the labels half transparent at most.
eng::Color PrelLoad::Odcien(eng::Color a, eng::Color b) {
  return {a.r * b.r * 0.5f, a.g * b.g * 0.5f, a.b * b.b * 0.5f, a.a * b.a * 0.5f};
}

void PrelLoad::UstawTekst(const std::string& tekst) {
  for (const auto* l : {&textLabe, &Text2}) {
    if (*l) (*l)->SetText(tekst);
  }
  // Each call with exactly this text adds one, so a load should report it once.
  if (tekst == "100%") eng::RunSummary::Add(RunCounters::Preloads, 1);
}

void PrelLoad::LateUpdate() {
  if (!worldCamera) worldCamera = HubLinks::WorldKameraREal();
  if (!guiCamera) guiCamera = HubLinks::GuiKamera();
  if (!worldCamera || !guiCamera) {
    // Logged once per component, since LateUpdate returns here on each frame without cameras.
    if (!zalogowano_) eng::Log::Debug("PrelLoad: no cameras to place the loading label with");
    zalogowano_ = true;
    return;
  }
  if (Target) {
    // The viewport is the space both cameras share: the target's place in the world view becomes
    // the same place in the interface view.
    eng::Vec3 p =
        guiCamera->ViewportToWorldPoint(worldCamera->WorldToViewportPoint(Target->position()));
    p.z = 0;
    transform().SetPosition(p);
  }
  eng::Color gora = eng::Color::white();
  eng::Color dol = eng::Color::white();
  LevelLinks::KoloryTlaKamery(gora, dol);
  const eng::Color c = Odcien(gora, dol);
  for (const auto* l : {&textLabe, &Text2}) {
    if (*l) (*l)->SetColor(c);
  }
}
