// The game flow's mode sequences, one for each mode the flow enters, and the run start's
// and the clean-up's parts they use.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/ExtRandom.h"
#include "core/RunCounters.h"
#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "director/FlowCamera.h"
#include "director/FlowCaptions.h"
#include "director/FlowModes.h"
#include "director/FlowParts.h"
#include "director/FlowWindows.h"
#include "director/IntMenager.h"
#include "director/Inventory.h"
#include "director/Lewel.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "director/MenuWidgets.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "frontend/GuiFallowPoz.h"
#include "frontend/PanelGetZar.h"
#include "frontend/Store.h"
#include "frontend/StoryIntro.h"
#include "frontend/StoryOutro.h"
#include "frontend/Wynik.h"
#include "frontend/strona.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIAnchor.h"
#include "player/KsiezWwiezy.h"
#include "player/Player.h"
#include "services/Achivments.h"
#include "services/AndroidSkr.h"
#include "world/GradientBackground.h"
#include "world/Plan_Spam.h"
#include "world/Wieza.h"
#include "world/zamek.h"

namespace {

using State = IntMenager::State;
using FlowParts::FollowCam;
using FlowParts::MakeUnder;
using FlowParts::Profile;
using FlowParts::SetVisible;

}  // namespace

// ---- start-up, menu castle, menu and settings ----

eng::Sequence IntMenager::StartE() {
  // On the way to the castle this stays set until the opening zoom has had its second.
  AnimujeKamere = true;
  ZamknijUIinGame();
  WlaczUIStore();
  modes_->ListenForSwipes(true);
  if (eng::FollowCamera2D* cam = FollowCam()) {
    // FollowCam reaches the camera through Master::instance, so a camera found means that Master
    // is there too.
    if (Master::instance->KameraCel)
      cam->AddCameraTarget(Master::instance->KameraCel.get(), 1, 1, 0);
    cam->offsetX = 0;
    cam->offsetY = 0;
    cam->zoomToFit = false;
    // The view starts at 7, which gives the later call a step down to 6 to ease through.
    cam->UpdateScreenSize(7, 0);
  }
  camera_->StartSway();
  WybranyMode = 0;
  zPrawej = true;
  if (AudioManager::instance) AudioManager::instance->LoadMusic("Muzyka/Halloween_Night");

  DataCr::PlayerData* pd = Profile();
  // A profile whose intro is still to be seen goes to the story, and the castle is not loaded from
  // here. With no profile at all the start goes on to the castle.
  if (pd && !pd->Intro) {
    SetMyState(State::NoweIntro);
    co_return;
  }
  // The castle loads in a sequence of its own, and this one runs on beside it to time the zoom and
  // the fade.
  SetMyState(State::WczytujeScene);
  co_await eng::NextFrame();
  if (eng::FollowCamera2D* cam = FollowCam())
    cam->UpdateScreenSize(6, 1.5f, eng::CameraEase::EaseOut);
  co_await eng::WaitForSeconds(1);
  AnimujeKamere = false;
  Rozjasnianie();
}

// Loads the menu castle under the input lock and then enters the menu, unless an outro is due. The
// lock is released before the menu mode is set.
eng::Sequence IntMenager::WczytujeSceneEE() {
  DataCr::PlayerData* pd = Profile();
  if (pd && pd->Outro) {
    SetMyState(State::Outro);
    // Cleared as soon as the outro is asked for, so the next time this mode is entered the castle
    // is loaded.
    pd->Outro = false;  // saved with the next save
    co_return;
  }
  LewelMenager* lm = LewelMenager::instance;
  if (lm) {
    lm->ZastosujKoloryF();
    lm->Reset();
  }
  modes_->ListenForSwipes(false);
  WczytujeCZekaj = true;
  SpamWorld* sw = SpamWorld::instance;
  if (sw && lm && pd) {
    std::string castle = lm->KtoryZamekFF(pd->WybranySwiat, pd->Zamek);
    eng::SeqHandle load = sw->StartSequence(sw->WczytajLewelZamekwMenu(castle));
    // The load runs on the streamer, and waiting on its handle keeps the menu from starting before
    // the castle load has ended.
    co_await load;
  } else {
    // The menu mode is still set after this error; MenuGlowneE then waits for WczytanyLewel.
    eng::Log::Error("IntMenager: no streamer, level manager or profile to load the menu castle");
  }
  co_await eng::NextFrame();
  // Read again because lm was taken before the waits and may be out of date.
  if (LewelMenager::instance) LewelMenager::instance->ZastosujKoloryF();
  WczytujeCZekaj = false;
  SetMyState(State::MenuGlowne);
}

// Brings the menu up once the castle is there: camera back on its usual target, sway running,
// buttons made, then the glide to the castle's camera point.
eng::Sequence IntMenager::MenuGlowneE() {
  if (eng::FollowCamera2D* cam = FollowCam()) {
    cam->verticalFollowSmoothness = 0.03f;
    cam->horizontalFollowSmoothness = 0.02f;
  }
  if (AudioManager::instance) AudioManager::instance->SnapNomral.TransitionTo(0.1f);
  // Bujaj loops for as long as the flag is set, so a second start would leave two loops turning
  // the same angle and the sway at double speed.
  if (!BujajKamera) camera_->StartSway();
  modes_->ListenForSwipes(true);
  co_await eng::WaitForSeconds(0.1);

  if (eng::FollowCamera2D* cam = FollowCam()) {
    cam->RemoveAllCameraTargets();
    cam->UpdateScreenSize(6, 0.5f, eng::CameraEase::EaseOut);
    if (Master::instance->KameraCel) cam->AddCameraTarget(Master::instance->KameraCel.get(), 1, 1);
  }
  if (MyMenuStart) eng::Destroy(MyMenuStart.get());

  // A menu without its castle has nothing to show; content always supplies one.
  while (!WczytanyLewel) {
    eng::Log::Debug("Brak LeweluZamku");
    co_await eng::NextFrame();
  }

  WlaczMenuStart();
  TweenKam1.Kill();
  if (KontCel) {
    // Other tweens may still hold KontCel besides TweenKam1; all of them go, so that nothing pulls
    // against the new move.
    eng::Tweens::KillAll(*KontCel);
    // The wait above ends when WczytanyLewel is set, so it can be used here without a test. Its
    // camera point is optional, and without one KontCel stays where it is.
    if (WczytanyLewel->KamCel1) {
      TweenKam1 = eng::Tween::Move(*KontCel, WczytanyLewel->KamCel1->position(), 0.8f)
                      .SetEase(eng::Ease::QuadInOut);
    }
  }
  co_await eng::NextFrame();

  UpdateAnchors();
  // A run asked for in advance starts after the menu has been built, since GraE hides that menu
  // again. The request is cleared so that it works once.
  if (WlaczOdrazuGre) {
    SetMyState(State::Gra);
    WlaczOdrazuGre = false;
  }
}

// Moves the view beside the castle and pops the settings button up, replacing one left from an
// earlier visit.
eng::Sequence IntMenager::SetingsE() {
  co_await eng::WaitForSeconds(0.1);
  TweenKam1.Kill();
  if (KontCel && zamek::instance) {
    eng::Vec3 c = zamek::instance->transform().position();
    // The view's goal lies 10 to the left of the castle and 4 above it: a castle at (12, 3) gives
    // (2, 7).
    TweenKam1 =
        eng::Tween::Move(*KontCel, {c.x - 10, c.y + 4, 0}, 2).SetEase(eng::Ease::ElasticOut);
  }
  if (MySetingsBtn) eng::Destroy(MySetingsBtn.get());
  MySetingsBtn = MakeUnder(BtnSetingsName, AnchorCenter.get());
  if (MySetingsBtn) {
    if (auto* follow = MySetingsBtn->GetComponent<GuiFallowPoz>()) follow->Target = SetingsKont;
    // MakeUnder leaves the scale at 1, so it is set to 0 here for the tween to grow the button
    // from nothing.
    MySetingsBtn->transform().SetLocalScale({0, 0, 0});
    eng::Tween::ScaleLocal(MySetingsBtn->transform(), 1.0f, 1).SetEase(eng::Ease::ElasticOut);
  }
  co_await eng::NextFrame();
}

eng::Sequence IntMenager::SkipReset() {
  Zciemnianie(1);
  // The fade to black takes half a second, so the wait gives it time to finish before the scene is
  // reloaded.
  co_await eng::WaitForSeconds(1.5);
  // The reload kills every tween as well; the old scene's must not reach the new one.
  eng::Tweens::KillAll();
  eng::Engine::Get().RequestMainSceneReload();
}

// ---- story scenes ----

eng::Sequence IntMenager::IntroE() { return StoryIntro::IntroE(); }
eng::Sequence IntMenager::NoweIntroE() { return StoryIntro::NoweIntroE(); }
eng::Sequence IntMenager::OutroE() { return StoryOutro::OutroE(); }

// ---- run start and end, the store ----

bool IntMenager::WGrze() const { return Is(State::Gra); }

// Turns a nitro level into the boost multiplier. Level 0 gives 0.0095, level 3 gives 0.013 and
// level 10 gives 0.02; a level outside the table, such as -1 or 11, gives 0.005.
float IntMenager::MonznikBoostDla(int nitro) {
  static const float kTabela[] = {0.0095f, 0.01f,  0.012f, 0.013f, 0.014f, 0.015f,
                                  0.016f,  0.017f, 0.018f, 0.019f, 0.02f};
  if (nitro < 0 || nitro > 10) return 0.005f;
  return kTabela[nitro];
}

// Works out the chosen dragon's life, time under ground and boost from its upgrade levels. GraE
// calls it after the inventory and player manager are reset, so these values are written last.
void IntMenager::UstawSmokaNaBieg() {
  PlayerManager* pm = PlayerManager::instance;
  DataCr::PlayerData* pd = Profile();
  if (!pm || !pd) return;
  const int d = Inventory::instance ? Inventory::instance->WybranySkomkId : 0;
  // A dragon number outside a list counts as level 0, so a profile with short lists gives the base
  // values.
  auto poziom = [d](const std::vector<int32_t>& lista) {
    return d >= 0 && d < static_cast<int>(lista.size()) ? lista[static_cast<size_t>(d)] : 0;
  };
  pm->LifeMaxSetup = static_cast<float>(poziom(pd->UgradeArmorDragon) + 1);
  // The maximum is set first, and the dragon then starts with full life: armour level 2 gives 3.
  pm->SetLife(pm->LifeMaxSetup);
  // Level 0 gives 2.5 and level 3 gives 3 / 1.5 + 2.5 = 4.5.
  pm->MaxTimeUnderGround = static_cast<float>(poziom(pd->UgradeGroundDragon)) / 1.5f + 2.5f;
  pm->MonznikBoost = MonznikBoostDla(poziom(pd->UgradeNITRODragon));
}

// Each "if (!WGrze()) co_return;" is a checkpoint: a run start whose mode has gone
// ends there, keeping what it did so far.
eng::Sequence IntMenager::GraE() {
  captions_->NowyBieg();
  if (AudioManager::instance) AudioManager::instance->SnapNomral.TransitionTo(0.1f);
  for (const char* pool : {"B", "C", "BL"}) {
    // KasujTeren1 destroys pool "B" but not the other two, so a later run may find some of them
    // still there.
    if (!eng::Pools().Exists(pool)) eng::Pools().Create(pool);
  }
  if (AndroidSkr* ads = AndroidSkr::instance; ads && !ads->IsRewardBasedAdReady()) {
    ads->RequestRewardNagrodaAd();
  }
  // Cleared for the new run, so KoniecGryE plays the victory part just when this run has set it.
  JestZarowkaEfekt = false;
  if (!WGrze()) co_return;

  // This ends the sway: Bujaj leaves its loop the next time it tests the flag.
  BujajKamera = false;
  if (AudioManager::instance && AudioManager::instance->MusicSource) {
    AudioManager::instance->MusicSource->Stop();
  }
  modes_->ListenForSwipes(false);
  if (SpamWorld::instance) SpamWorld::instance->Reset();
  if (Inventory* inv = Inventory::instance) {
    inv->Reset();
    inv->Inicjalizee();
  } else {
    eng::Log::Warning("IntMenager: no inventory for the run");
  }
  if (PlayerManager::instance) PlayerManager::instance->Reset();
  if (Master::instance) StartSequence(Master::instance->SprawdzaCzySpZombi());
  if (Achivments::instance) Achivments::instance->StartGame();
  UstawSmokaNaBieg();

  // Holder for what goes with the run: WylotSmoka puts the dragon under it and KasujTeren1
  // destroys it.
  DoSkasowania = eng::CreateGameObject("DoSkasowania");
  WlaczUIinGame();
  if (Master::instance) Master::instance->ResetGame();
  modes_->ListenForSwipes(false);
  SchowajMenuStart();

  std::shared_ptr<eng::Prefab> smok;
  if (Inventory::instance && Inventory::instance->WybSmokNaStale) {
    // Loaded early and kept in smok through the waits, so the dragon can be made at once when it
    // bursts out.
    smok = eng::Engine::Get().resources().LoadPrefab(
        Inventory::instance->WybSmokNaStale->SciezkaDoDragona);
  }
  LewelMenager* lm = LewelMenager::instance;
  if (lm) lm->UstalPrzeciwnikowFFF();
  if (!WGrze()) co_return;

  if (zamek* z = zamek::instance; z && z->WiezaSkr && z->WiezaSkr->KsiezWwiezySkr) {
    z->WiezaSkr->KsiezWwiezySkr->RunDowiezy();
  }
  co_await eng::WaitForSeconds(0.9);
  // The level manager is fetched again after the wait, as the old pointer may no longer hold.
  if ((lm = LewelMenager::instance)) lm->UstaleniaNaPlayGry();
  if (!WGrze()) co_return;
  if (SpamWorld::instance) SpamWorld::instance->KasujBledneSceny();
  co_await eng::WaitForSeconds(0.2);

  float t = 0;
  for (int etap = 0; etap < 2; ++etap) {
    for (;;) {
      // Stage 0 waits while WczytujeLewele is set and stage 1 while WczytujeCiezkie is. The
      // manager is read afresh on each turn, and a missing one ends the wait instead of hanging
      // the run.
      lm = LewelMenager::instance;
      if (!lm || !(etap == 0 ? lm->WczytujeLewele : lm->WczytujeCiezkie)) break;
      if (!WGrze()) co_return;
      co_await eng::NextFrame();
      t += eng::Time::deltaTime();
      // No chance is drawn until more than half a second has gone by; then one is drawn each frame
      // until it succeeds. With frames of 0.2 seconds the third, at 0.6, is the first to draw. The
      // clock restarts even if there is nothing to play.
      if (t > 0.5f && ExtRandom<int>::SplitChance()) {
        t = 0;
        AudioManager* a = AudioManager::instance;
        if (a && Master::instance && Master::instance->AudioWWiezy) {
          if (eng::AudioSource* s = a->Audio2Source()) Master::instance->AudioWWiezy->Play(*s, 1);
        }
      }
    }
  }
  if (!WGrze()) co_return;

  // Comes after both loading stages, so the levels it works with are no longer being loaded.
  if (SpamWorld::instance) SpamWorld::instance->WczytahLewelF();
  co_await eng::WaitForSeconds(0.4);
  if (AudioManager::instance) AudioManager::instance->LoadMusic("Muzyka/Halloween Twist");
  co_await eng::WaitForSeconds(0.8);

  // From here on a lost mode skips the step instead of ending the sequence, so the waits still run
  // their course.
  if (WGrze()) WylotSmoka(smok);
  co_await eng::WaitForSeconds(3);

  if (WGrze()) {
    DataCr::PlayerData* pd = Profile();
    std::string swiat;
    // The world number comes from the profile, so it is checked against the list of names; without
    // a match the caption's second line stays empty.
    if ((lm = LewelMenager::instance) && pd && pd->WybranySwiat >= 0 &&
        pd->WybranySwiat < static_cast<int>(lm->NazwySwiatowS.size())) {
      swiat = eng::Localization::Get(lm->NazwySwiatowS[static_cast<size_t>(pd->WybranySwiat)]);
    }
    int lewel = Inventory::instance ? Inventory::instance->LewelZdobytyT : 0;
    NapisPodwojny(eng::Localization::Get("Level") + " " + std::to_string(lewel), swiat, "Level");
  }
  // The dragon has been made by now, so this sequence gives up its hold on the template.
  smok.reset();
  co_await eng::WaitForSeconds(2);

  // The profile is fetched again after the waits. The tutorial window opens in the first run whose
  // profile has not had it, if the run is still on.
  DataCr::PlayerData* pd = Profile();
  if (WGrze() && pd && !pd->Tutorial) {
    windows_->PauzaDoSamouczka();
    OtworzOkno("Menu/WinTututorial");
    pd->Tutorial = true;  // saved with the next save
  }
}

// The dragon bursts out of the castle tower's hole and the game camera takes over.
void IntMenager::WylotSmoka(const std::shared_ptr<eng::Prefab>& smok) {
  eng::Vec3 p;
  // The start point is the tower's hole, or else the main camera's position; with neither, p keeps
  // its default value.
  Wieza* wieza = zamek::instance ? zamek::instance->WiezaSkr.get() : nullptr;
  if (wieza && wieza->Dziura) {
    wieza->Dziura->SetActive(true);
    p = wieza->Dziura->transform().position();
  } else if (eng::Camera* cam = eng::Camera::main()) {
    eng::Log::Warning("IntMenager: no castle tower to start from; the dragon starts in view");
    p = cam->transform().position();
  }
  // A camera stands at a depth of its own, so z is set to 0 to put the dragon in the plane of
  // play.
  p.z = 0;
  if (Master* m = Master::instance) {
    // The explosion and its sound come before the template is checked, so they happen even when no
    // dragon follows.
    m->ExplodSpam(p, &transform());
    AudioManager* a = AudioManager::instance;
    if (a && m->ExploAudio) {
      if (eng::AudioSource* s = a->Audio2Source()) m->ExploAudio->Play(*s, 1);
    }
  }
  if (!smok) {
    eng::Log::Error("IntMenager: the chosen dragon's template did not load; no dragon this run");
    return;
  }
  eng::GameObject* o = eng::Instantiate(*smok, p, eng::Quat::identity());
  if (zamek::instance) zamek::instance->WyskokEfekt();
  if (!WGrze()) return;
  if (DoSkasowania) o->transform().SetParent(&DoSkasowania->transform(), true);
  // Taken from the dragon once it has its place in the scene, as the point where this run starts.
  if (SpamWorld::instance) SpamWorld::instance->StartPozX = o->transform().position().x;
  // Comes last because the preset asks Player::Gracz() for its target, so the dragon has to exist
  // by then.
  UstawienieKameryWGrzeStandarodwe();
}

// Leads from the run to the results screen: counts the run, lifts the view, plays the victory
// panel if it was earned, clears the world and brings the results in. The input lock holds until
// the buttons are in place, so the back key cannot start another mode halfway.
eng::Sequence IntMenager::KoniecGryE() {
  WczytujeCZekaj = true;
  SetVisible(Tlo2, true);
  if (Master::instance) Master::instance->SlowMooo(1, 0.001f);
  if (OknoPupUpp) eng::Destroy(OknoPupUpp.get());
  ZamknijUIinGame();
  if (WynikZespanowany) eng::Destroy(WynikZespanowany.get());
  eng::RunSummary::Add(RunCounters::Runs, 1);
  if (SpamWorld::instance) {
    // The distance is cut to a whole number, so 123.9 counts as 123.
    eng::RunSummary::Add(RunCounters::Distance, static_cast<int>(SpamWorld::instance->Dystans));
  }

  // The view rises into the sky.
  if (eng::FollowCamera2D* cam = FollowCam()) {
    cam->RemoveAllCameraTargets();
    if (KontCel) {
      eng::Vec3 c = cam->transform().position();
      // KontCel is put at the camera's own x and y, so the rise begins from what is on the screen
      // and does not jump.
      KontCel->SetPosition({c.x, c.y, 0.2f});
    }
    cam->verticalFollowSmoothness = 0.08f;
    if (Master::instance->KameraCel)
      cam->AddCameraTarget(Master::instance->KameraCel.get(), 1, 1, 0);
    cam->offsetX = 0;
    cam->offsetY = 0;
    cam->zoomToFit = false;
  }
  TweenKam1.Kill();
  if (KontCel) {
    eng::Vec3 l = KontCel->localPosition();
    TweenKam1 = eng::Tween::MoveLocal(*KontCel, {l.x, 1000, 0.2f}, 0.4f).SetEase(eng::Ease::QuadIn);
  }

  if (JestZarowkaEfekt) {
    if (AudioManager::instance) AudioManager::instance->PlayJingleSound("0_Victory Fanfare", 0.7f);
    if (PanelGetZarowke) {
      PanelGetZarowke->transform().SetLocalPosition({0, 9000, 0});
      PanelGetZarowke->SetActive(true);
      eng::Tween::MoveLocal(PanelGetZarowke->transform(), {0, 0, 0}, 0.4f)
          .SetEase(eng::Ease::QuadOut);
      if (auto* panel = PanelGetZarowke->GetComponent<PanelGetZar>()) panel->PlayEfekt();
    }
    co_await eng::WaitForSeconds(0.2);
    co_await eng::WaitForSeconds(0.2);
    // The panel's slide of 0.4 seconds has had its time in the two waits, so the clean-up does not
    // fall into it. Without the victory panel the clean-up is started further down instead, once
    // in either case.
    WyczyscPoole();
    co_await eng::WaitForSeconds(4);
    if (PanelGetZarowke) {
      eng::Tween::MoveLocal(PanelGetZarowke->transform(), {0, -9000, 0}, 0.4f)
          .SetEase(eng::Ease::QuadIn)
          .SetDelay(0.2f);
    }
  }

  if (PanelTloInt) {
    // Placed far above before it is switched on, so it does not show until the tween brings it
    // down to 2000.
    PanelTloInt->transform().SetLocalPosition({0, 9000, 0});
    PanelTloInt->SetActive(true);
  }
  std::shared_ptr<eng::PrefabRequest> load =
      eng::Engine::Get().resources().LoadPrefabAsync("Interface/Wynik");
  while (!load->done) co_await eng::NextFrame();
  if (load->asset) {
    WynikZespanowany = eng::Instantiate(*load->asset, KonternerNaInt.get());
    WynikZespanowany->transform().SetLocalPosition({0, -2000, 0});
    WynikZespanowany->transform().SetLocalScale({1, 1, 1});
  }
  co_await eng::WaitForSeconds(0.2);

  if (PanelTloInt) {
    eng::Tween::MoveLocal(PanelTloInt->transform(), {0, 2000, 0}, 0.4f).SetEase(eng::Ease::QuadOut);
  }
  co_await eng::WaitForSeconds(0.5);

  // The slide away needs 0.2 + 0.4 = 0.6 seconds, and the waits since then add up to 0.7 or more,
  // so the panel is out of view when it is switched off.
  if (JestZarowkaEfekt) {
    SetVisible(PanelGetZarowke, false);
  } else {
    WyczyscPoole();
  }
  co_await eng::WaitForSeconds(0.21);
  co_await eng::NextFrame();

  if (Master::instance && Master::instance->AnchorRight)
    Master::instance->AnchorRight->SetEnabled(true);
  // A results screen that did not load counts as a machine that is not ready: the next
  // and exit buttons are the only way on.
  if (!Wynik::instance || !Wynik::instance->MaszynaGotowa) {
    widgets_->WlaczBtnNext();
    WlaczBrnExitToMenu();
  }
  if (KontCel) {
    eng::Vec3 l = KontCel->localPosition();
    // The view's goal returns to the middle but keeps its height, so it stays up in the sky.
    KontCel->SetLocalPosition({0, l.y, l.z});
  }
  if (Master::instance) Master::instance->SlowMooo(1, 0.001f);
  WczytujeCZekaj = false;
  if (AudioManager::instance) AudioManager::instance->LoadMusic("Muzyka/Halloween_Night");
}

// Swaps the results for the store. The results stay until the new store has been made, and the
// lock holds for the whole change.
eng::Sequence IntMenager::StoreE() {
  WczytujeCZekaj = true;
  BujajKamera = false;
  modes_->ListenForSwipes(false);
  widgets_->SchowajPaneleWyniku();
  if (BtnExitMenu) {
    // An earlier tween on the button would pull against the move below, so it is stopped first.
    eng::Tweens::KillAll(BtnExitMenu->transform());
    eng::Tween::MoveLocal(BtnExitMenu->transform(), {-200, -299, 0}, 0.5f)
        .SetEase(eng::Ease::QuadIn);
  }
  SetVisible(BtnNext, false);
  std::shared_ptr<eng::PrefabRequest> load =
      eng::Engine::Get().resources().LoadPrefabAsync("Interface/Store");
  while (!load->done) co_await eng::NextFrame();

  if (PanelTloInt) {
    eng::Tween::MoveLocal(PanelTloInt->transform(), {0, 0, 0}, 0.3f).SetEase(eng::Ease::QuadOut);
  }
  co_await eng::NextFrame();

  if (StoreZeSpamowany) eng::Destroy(StoreZeSpamowany.get());
  // If the template did not load there is no store, but the sequence runs to its end, so the input
  // lock is still released.
  if (load->asset) StoreZeSpamowany = MakeUnder(*load->asset, KonternerNaInt.get());
  co_await eng::WaitForSeconds(0.3);

  UpdateAnchors();
  WlaczBtnWInt();
  if (WynikZespanowany) eng::Destroy(WynikZespanowany.get());
  WlaczUIStore();
  co_await eng::NextFrame();

  SetVisible(Tlo2, false);
  WczytujeCZekaj = false;
}

// Opens the store straight from the menu. There are no results to replace here: the menu is
// hidden, the view rises and the world is cleared while the store's panel comes down.
eng::Sequence IntMenager::StoreFromOutSideE() {
  WczytujeCZekaj = true;
  modes_->ListenForSwipes(false);
  // Stays set for the whole visit; Wyjscie_Z_wiezyE clears it on the way back to the castle.
  if (SpamWorld::instance) SpamWorld::instance->Stop = true;
  SchowajMenuStart();
  std::shared_ptr<eng::PrefabRequest> load =
      eng::Engine::Get().resources().LoadPrefabAsync("Interface/Store");
  while (!load->done) co_await eng::NextFrame();

  if (load->asset) StoreZeSpamowany = MakeUnder(*load->asset, KonternerNaInt.get());
  SetVisible(Tlo2, false);
  co_await eng::WaitForSeconds(0.3);

  if (eng::FollowCamera2D* cam = FollowCam()) cam->verticalFollowSmoothness = 0.09f;
  TweenKam1.Kill();
  if (KontCel) {
    eng::Vec3 l = KontCel->localPosition();
    TweenKam1 = eng::Tween::MoveLocal(*KontCel, {l.x, 1000, 0.2f}, 0.5f).SetEase(eng::Ease::QuadIn);
  }
  co_await eng::WaitForSeconds(0.2);

  if (PanelTloInt) {
    PanelTloInt->transform().SetLocalPosition({0, 6000, 0});
    PanelTloInt->SetActive(true);
    eng::Tween::MoveLocal(PanelTloInt->transform(), {0, 0, 0}, 0.4f).SetEase(eng::Ease::QuadOut);
  }
  WlaczBtnWInt();
  WyczyscPoole();
  co_await eng::WaitForSeconds(0.4);
  co_await eng::WaitForSeconds(0.2);

  SetVisible(PartFire, false);
  WczytujeCZekaj = false;
  co_await eng::NextFrame();
}

// A plane's pool normally comes back one frame after the clean-up; one that never does
// is given up on after a while instead of holding the input lock for good.
eng::Sequence IntMenager::CzekajNaPule(std::string Nazwa, double Limit, bool* Jest) {
  double czekam = 0;
  while (!eng::Pools().Exists(Nazwa)) {
    // The pool is looked for before the time is checked, so one that is already there costs no
    // wait. With a limit of 5 the search ends on the first frame where the sum reaches 5.
    if (czekam >= Limit) {
      eng::Log::Warning("IntMenager: background plane pool '", Nazwa, "' never came back; skipped");
      break;
    }
    co_await eng::NextFrame();
    // Real time is counted, so the limit is reached even when the game's own time is slowed or
    // stopped.
    czekam += eng::Time::unscaledDeltaTime();
    eng::Log::Debug("Blad w intmanager 995 linijka CR");
  }
  // The answer goes out through a pointer, which may be null. The caller waits for this sequence,
  // so its local variable is still alive here.
  if (Jest) *Jest = eng::Pools().Exists(Nazwa);
}

// Leads from the store or the results back to the menu castle. It puts the camera high up,
// restarts the far layers, sends the panel away and asks for WczytujeScene, then removes the old
// screens while the castle loads.
eng::Sequence IntMenager::Wyjscie_Z_wiezyE() {
  WlaczUIStore();
  if (KontCel) {
    eng::Vec3 l = KontCel->localPosition();
    KontCel->SetLocalPosition({0, 300, l.z});
  }
  WczytujeCZekaj = true;
  UstawienieKameryWMenuStandarodwe();
  if (eng::FollowCamera2D* cam = FollowCam()) {
    cam->verticalFollowSmoothness = 0;
    // The camera jumps to height 400 with its goal at 300, so the way down to the castle starts
    // from the sky.
    cam->MoveCameraInstantlyToPosition({KontCel ? KontCel->position().x : 0, 400});
  }
  AnimujeKamere = true;
  if (Store* st = Store::instance; st && !st->Strony.empty() && st->Strony.front()) {
    SetVisible(st->Strony.front()->BtnL, false);
    SetVisible(st->Strony.front()->BtnR, false);
  }
  widgets_->SchowajPaneleWyniku();
  SetVisible(BtnNext, false);

  // The far layers come back once their fresh pools are there.
  if (Master::instance) {
    // A copy is walked because the loop waits inside: in those frames other code may change
    // Master's list, which would break a loop over the list itself.
    std::vector<eng::Ref<Plan_Spam>> plany = Master::instance->PLANY;
    for (auto& plan : plany) {
      if (!plan) continue;
      bool jest = false;
      co_await CzekajNaPule(plan->PoolName, 5, &jest);
      // The plane may have been destroyed during the wait, so it is tested a second time before
      // use.
      if (!plan) continue;
      if (eng::SpawnPool* p = plan->Pula()) p->DespawnAll();
      // Undoes the stop that WyczyscPooleE put on the planes.
      plan->Stop = false;
    }
  }

  ZamknijBtnWInt();
  if (PanelTloInt) {
    eng::Tween::MoveLocal(PanelTloInt->transform(), {0, 6500, 0}, 0.855f)
        .SetEase(eng::Ease::QuadIn);
  }
  SetVisible(PartFire, true);
  // The end position goes back to the start before the castle is asked for, so the streamer does
  // not build on from where the last run ended.
  if (SpamWorld* sw = SpamWorld::instance) sw->PozOfEnd = sw->PozStart;
  zPrawej = true;
  SetMyState(State::WczytujeScene);
  if (SpamWorld::instance) SpamWorld::instance->Stop = false;
  co_await eng::WaitForSeconds(0.2);
  co_await eng::WaitForSeconds(0.6);

  if (GradientBackground::instance) GradientBackground::instance->UpdateTloF();
  if (StoreZeSpamowany) eng::Destroy(StoreZeSpamowany.get());
  if (WynikZespanowany) eng::Destroy(WynikZespanowany.get());
  // The mode may have changed during the waits. If the results or the store are up by now, the
  // fire and the panel are left to them.
  if (!Is(State::KoniecGry) && !Is(State::Store)) {
    SetVisible(PartFire, false);
    SetVisible(PanelTloInt, false);
  }
  UpdateAnchors();
  AnimujeKamere = false;
  if (SpamWorld* sw = SpamWorld::instance) StartSequence(sw->WczyscPamiec());
  WczytujeCZekaj = false;
}

// Starts the clean-up and returns at once. Code that needs the new pools has to wait for them, as
// Wyjscie_Z_wiezyE does through CzekajNaPule.
void IntMenager::WyczyscPoole() { StartSequence(WyczyscPooleE()); }

eng::Sequence IntMenager::WyczyscPooleE() {
  KasujTeren1();
  // The frame in between keeps the removal of the old pool "P" apart from the making of the new
  // one under the same name.
  co_await eng::NextFrame();
  eng::Log::Debug("Tworze Pole PoolP");
  auto& res = eng::Engine::Get().resources();
  const char* pula = "Pref/Pool";
  // Asked for first, so a project without this template goes straight to the bare pool and no load
  // is tried.
  auto szablon = res.Exists(pula) ? res.LoadPrefab(pula) : nullptr;
  eng::GameObject* holder = nullptr;
  if (szablon) {
    holder = eng::Instantiate(*szablon);
  } else if (eng::SpawnPool* p =
                 eng::Pools().Exists("P") ? eng::Pools().Get("P") : eng::Pools().Create("P")) {
    holder = &p->gameObject();  // no holder template: a bare world pool does
  }
  if (Master::instance) Master::instance->PoolP = holder;
  eng::Log::Debug("Zaraz bede resetowal Plany");
  if (Master::instance) {
    for (auto& plan : Master::instance->PLANY) {
      if (!plan) continue;
      if (eng::SpawnPool* p = plan->Pula()) p->DespawnAll();
      plan->Reset();
      // The planes are held from here until Wyjscie_Z_wiezyE lets them go again, after their pools
      // are back.
      plan->Stop = true;
    }
  }
  eng::Log::Debug("Zararesetowaelm");
}

// Tears down what the run or menu left behind: camera tween, menu, dragon, run holder, terrain and
// pools.
void IntMenager::KasujTeren1() {
  TweenKam1.Kill();
  if (MyMenuStart) eng::Destroy(MyMenuStart.get());
  // Cleared by hand, so a test of the field finds it empty right away, whenever the object itself
  // goes.
  MyMenuStart = nullptr;
  eng::Log::Debug("KasujTeren1");
  // Destroyed on its own as well, because WylotSmoka can leave the dragon without DoSkasowania as
  // its parent.
  if (Player* p = Player::instance) eng::Destroy(&p->gameObject());
  if (DoSkasowania) eng::Destroy(DoSkasowania.get());
  DoSkasowania = nullptr;
  if (SpamWorld::instance) SpamWorld::instance->KasujWszystkieTereny();
  // This pool is emptied but kept. "P" and "B" are destroyed: WyczyscPooleE sees to a new "P", and
  // the next run makes "B".
  if (eng::SpawnPool* gui = eng::Pools().Get("GUI")) gui->DespawnAll();
  if (eng::Pools().Exists("P")) eng::Pools().DestroyPool("P");
  if (eng::Pools().Exists("B")) eng::Pools().DestroyPool("B");
}
