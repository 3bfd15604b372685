/*
 * Plays one fixed run as a single coroutine that works on the game through the static link
 * classes. Start keeps the scene's objects alive and launches ScenariuszE, which loads the main
 * scene and then alternates calls with waits. The order matters: each wait lets the game reach the
 * state or the moment that the next call relies on.
 */
#include "tools/HubDemo.h"

#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunLinks.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(HubDemo);

void HubDemo::Fields(eng::FieldVisitor& v) {
  v("SlowMoFactor", SlowMoFactor);
  v("QuitAtEnd", QuitAtEnd);
}

// Everything of this scene outlives the load of the main scene that replaces it.
void HubDemo::Start() {
  // The pointers are copied out first, so the loop that calls DontDestroyOnLoad does not walk the
  // scene's own root list and is not upset if that list changes.
  std::vector<eng::GameObject*> roots;
  if (eng::Scene* own = gameObject().scene()) {
    for (const auto& r : own->roots()) roots.push_back(r.get());
  }
  for (eng::GameObject* r : roots) eng::DontDestroyOnLoad(r);
  StartSequence(ScenariuszE());
}

namespace {
bool W(GameMode s) { return FlowLinks::Is(s); }
}  // namespace

// The steps of the run start that the game flow does not take yet.
void HubDemo::PoczatekRunu() {
  RunLinks::ResetInventory();
  RunLinks::Inicjalizee();
  RunLinks::ResetPlayerManager();
  HubLinks::SprawdzaCzySpZombi(*this);
}

eng::Sequence HubDemo::ScenariuszE() {
  co_await eng::NextFrame();
  eng::Engine::Get().scenes().LoadScene("Main");
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) pd->Intro = true;
  // The mode alone is not enough: the wait ends at the first check where the mode is MenuGlowne
  // and WczytujeCZekaj is false.
  co_await eng::WaitUntil([] { return W(GameMode::MenuGlowne) && !FlowLinks::WczytujeCZekaj(); });
  co_await eng::WaitForSeconds(1.5);

  eng::Log::Info("HubDemo: the run starts");
  FlowLinks::BtnPlayGame(nullptr);
  PoczatekRunu();
  co_await eng::WaitForSeconds(2);
  // With no hub to drive, the script ends here, before the Quit at the bottom.
  if (!HubLinks::JestHub()) co_return;

  eng::Log::Info("HubDemo: slow motion to ", SlowMoFactor);
  HubLinks::SlowMooo(SlowMoFactor, 0.2f);
  // Real time, because game time is slowed here: at a factor of 0.25, 1.5 s of game time would
  // take about 6 s.
  co_await eng::WaitForSecondsRealtime(1.5);
  HubLinks::SlowMooo(1, 0.3f);
  co_await eng::WaitForSecondsRealtime(1);

  eng::Log::Info("HubDemo: a death with a revive held");
  // The revive is added before the first GameOver, so that this death finds one; nothing is added
  // before the second.
  HubLinks::DodajRevive();
  HubLinks::UstawOstaniaPozycja({0, 5, 0});
  HubLinks::GameOver();
  co_await eng::WaitWhile([] { return HubLinks::GameOverB(); });
  co_await eng::WaitForSeconds(2);

  eng::Log::Info("HubDemo: a death with nothing held");
  HubLinks::GameOver();
  co_await eng::WaitUntil([] { return W(GameMode::KoniecGry); });
  co_await eng::WaitForSeconds(3);
  eng::Log::Info("HubDemo: done");
  if (QuitAtEnd) eng::Application::Quit();
}
