#include "tools/HubDemo.h"

#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunLinks.h"
#include "director/IntMenager.h"
#include "director/Master.h"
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
  std::vector<eng::GameObject*> roots;
  if (eng::Scene* own = gameObject().scene()) {
    for (const auto& r : own->roots()) roots.push_back(r.get());
  }
  for (eng::GameObject* r : roots) eng::DontDestroyOnLoad(r);
  StartSequence(ScenariuszE());
}

namespace {
IntMenager* Flow() { return IntMenager::instance; }
bool W(IntMenager::State s) { return Flow() && Flow()->Is(s); }
}  // namespace

// The steps of the run start that the game flow does not take yet.
void HubDemo::PoczatekRunu() {
  RunLinks::ResetInventory();
  RunLinks::Inicjalizee();
  RunLinks::ResetPlayerManager();
  if (Flow() && Master::instance) Flow()->StartSequence(Master::instance->SprawdzaCzySpZombi());
}

eng::Sequence HubDemo::ScenariuszE() {
  co_await eng::NextFrame();
  eng::Engine::Get().scenes().LoadScene("Main");
  if (PlayerData* pd = ProfileLinks::InstDataKlas()) pd->Intro = true;
  co_await eng::WaitUntil(
      [] { return W(IntMenager::State::MenuGlowne) && !Flow()->WczytujeCZekaj; });
  co_await eng::WaitForSeconds(1.5);

  eng::Log::Info("HubDemo: the run starts");
  Flow()->BtnPlayGame(nullptr);
  PoczatekRunu();
  co_await eng::WaitForSeconds(2);
  Master* m = Master::instance;
  if (!m) co_return;

  eng::Log::Info("HubDemo: slow motion to ", SlowMoFactor);
  m->SlowMooo(SlowMoFactor, 0.2f);
  co_await eng::WaitForSecondsRealtime(1.5);
  m->SlowMooo(1, 0.3f);
  co_await eng::WaitForSecondsRealtime(1);

  eng::Log::Info("HubDemo: a death with a revive held");
  m->ReviveLiczba += 1;
  m->OstaniaPozycja = {0, 5, 0};
  m->GameOver();
  co_await eng::WaitWhile([] { return Master::instance && Master::instance->GameOverB; });
  co_await eng::WaitForSeconds(2);

  eng::Log::Info("HubDemo: a death with nothing held");
  if (Master::instance) Master::instance->GameOver();
  co_await eng::WaitUntil([] { return W(IntMenager::State::KoniecGry); });
  co_await eng::WaitForSeconds(3);
  eng::Log::Info("HubDemo: done");
  if (QuitAtEnd) eng::Application::Quit();
}
