/*
 * Ties a run together: it owns the time factor, the look-ahead, the smoothed frame rate and the
 * run flags, and it is the address through which other code asks for effects, sounds, loops, life
 * handling and bosses. Awake publishes the object and its two services through static pointers,
 * and OnDestroy withdraws them. Update works only on per-frame state, while slow motion and pause
 * run through a tween that ends in Set_time. Most other methods hand the call to a member helper,
 * which reaches back through a reference to Master or through callbacks gathered in a hub.
 */
#include "director/Master.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/RunCounters.h"
#include "director/AudioManager.h"
#include "director/IntMenager.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "opponents/BossCar.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UISprite.h"
#include "player/Dragon.h"
#include "player/Player.h"
#include "services/Achivments.h"
#include "world/GradientBackground.h"
#include "world/Plan_Spam.h"

REGISTER_COMPONENT(Master);

namespace {

// The dragon's horizontal speed, as its body reads it each frame.
float PredkoscGraczaX(eng::Transform&) { return Player::instance ? Player::instance->VelX : 0.0f; }

}  // namespace

void Master::Fields(eng::FieldVisitor& v) {
  v("PomocnikPlayera", PomocnikPlayera);
  v("LayerGround", LayerGround);
  v("ProKam", ProKam);
  v("ProKamShake", ProKamShake);
  v("LayerGdzieSieNieOdra", LayerGdzieSieNieOdra);
  v("ExploAudio", ExploAudio);
  v("SejfBOnus", SejfBOnus);
  v("Weapons", Weapons);
  v("GuiKamera", GuiKamera);
  v("WorldKamera", WorldKamera);
  v("WorldKameraREal", WorldKameraREal);
  v("KameraCel", KameraCel);
  v("LogoObiekt", LogoObiekt);
  v("CoinTopRight", CoinTopRight);
  v("ParlalaxaDane", ParlalaxaDane);
  v("PoolP", PoolP);
  v("LifeSprite", LifeSprite);
  v("AnchorRight", AnchorRight);
  v("AnchorLeft", AnchorLeft);
  v("LayerPoison", LayerPoison);
  v("AudioWWiezy", AudioWWiezy);
  v("AudioGround", AudioGround);
  v("AudioMetal", AudioMetal);
  v("AudioKsiezAtak", AudioKsiezAtak);
  v("AudioZombiSmiech", AudioZombiSmiech);
  v("EnemyRyk", EnemyRyk);
  v("ZombiJump", ZombiJump);
  v("PLANY", PLANY);
  v("AudioBrick", AudioBrick);
  v("AudioZombieAtak", AudioZombieAtak);
  v("AudioFryy", AudioFryy);
  v("AudioMetalImpakt", AudioMetalImpakt);
  // The effect service adds its own fields to the same visitor, so they are visited as part of
  // this component.
  efekty_.Fields(v);
  v("EnemyAtak", EnemyAtak);
  v("EnemyDeth", EnemyDeth);
}

void Master::Methods(eng::MethodTable& t) {
  t.Add("WyjscieZGry", &Master::WyjscieZGry);
  t.Add("GameOver", &Master::GameOver);
  t.Add("ResetGame", &Master::ResetGame);
  t.Add("WasHit", &Master::WasHit);
  t.Add("EfektNapis", &Master::EfektNapis);
  t.Add("PrzechowajBosa", &Master::PrzechowajBosa);
  t.Add("WylBombeD", &Master::WylBombeD);
}

void Master::Awake() {
  AvrFps = 60;
  // Puts the global time scale, the fixed step and the pitch back to normal, in case an earlier
  // slow motion or pause left them changed.
  Set_time(1);
  eng::Time::SetTargetFrameRate(60);
  ScoreT = 0;
  instance = this;
  EffectService::instance = &efekty_;
  PositionalSound::instance = &dzwieki_;
  // Runs after the instance pointers are set, so code reached from here can already find Master
  // and both services.
  PodepnijEfekty();
  StartSequence(SprawdzamMojaPoole());
}

void Master::OnDestroy() {
  // The tween's callbacks capture this object, so it must not tick after the object is gone.
  _tweenSloMo.Kill();
  // Each pointer is cleared only if it still refers to this object. A newer Master may already
  // have published itself, and its pointers must survive this one's destruction.
  if (instance.get() == this) instance = nullptr;
  if (EffectService::instance == &efekty_) EffectService::instance = nullptr;
  if (PositionalSound::instance == &dzwieki_) PositionalSound::instance = nullptr;
}

eng::Transform* Master::Gracz() {
  // The body first: the giant and the finger dragon have no dive.
  return Player::Gracz();
}

bool Master::StanGra() {
  // Without an interface manager the answer is false, so callers need no null check of their own.
  return IntMenager::instance && IntMenager::instance->Is(IntMenager::State::Gra);
}

// ---- time ----

void Master::Set_time(float v) {
  _timeT = v;
  eng::Time::SetTimeScale(v);
  // The fixed step shrinks with the factor: 1 gives 0.02 and 0.3 gives 0.006. Below a factor of
  // 0.1 the floor of 0.002 takes over, so the near-zero pause factor cannot produce a vanishing
  // step.
  eng::Time::SetFixedDeltaTime(std::max(0.02f * v, 0.002f));
  if (AudioManager* am = AudioManager::instance) {
    // The pitch follows the factor, so the sources of this group slow down together with the
    // picture. Empty entries are skipped.
    for (auto& s : am->AudioSourcesGroup1) {
      if (s) s->SetPitch(v);
    }
  }
}

void Master::SlowMooo(float TimeToSlow, float _Time) {
  // The finger dragon gets no slow motion: any requested factor becomes 1, unless the game is
  // paused.
  if (FingerDragon && !Pauza) TimeToSlow = 1;
  // Pause overrides the requested factor. The target is tiny rather than 0 because the tween
  // itself runs on scaled time: at a scale of 0 it would stop advancing and could never bring the
  // factor back up. Pauza is read here, at the call, so it must be set or cleared before calling.
  float cel = Pauza ? 0.0001f : TimeToSlow;
  // Counts only real slowdowns. A hit asks for 0.3 and then for 1, which adds one; pausing, or a
  // request raised to 1 for the finger dragon, adds nothing.
  if (!Pauza && cel < 1) eng::RunSummary::Add(RunCounters::SlowMo, 1);
  // Only one tween may drive the factor. The new one starts from the current value, so
  // interrupting a slowdown causes no jump.
  _tweenSloMo.Kill();
  // On scaled time, the factor's own clock (see the declaration).
  _tweenSloMo = eng::Tween::FloatTo(
      *this, [this] { return _timeT; }, [this](float v) { Set_time(v); }, cel, _Time);
}

void Master::WasHit() { StartSequence(WasHitE()); }

// A short delay, a fall to 0.3, then a return to 1. Each hit starts its own sequence; when hits
// overlap, the latest SlowMooo call replaces the tween of the one before.
eng::Sequence Master::WasHitE() {
  co_await eng::WaitForSeconds(0.05);
  SlowMooo(0.3f, 0.1f);
  co_await eng::WaitForSeconds(0.2);
  SlowMooo(1, 0.1f);
}

// ---- every frame ----

void Master::Update() {
  if (eng::Transform* gracz = Gracz()) {
    // A twentieth of the distance, so 4000 gives 200. Once the value reaches 500, at a distance of
    // 10000, it is no longer updated and holds until ResetGame zeroes it.
    if (Przyspieszenie < 500 && SpamWorld::instance) {
      Przyspieszenie = SpamWorld::instance->Dystans / 20;
    }
    LookAhead(*gracz);
  }
  // Divided by the time scale so that slow motion does not read as a slow machine.
  float scale = eng::Time::timeScale();
  // Guards the division below; at a scale of 0 the last average stands.
  if (scale > 0) {
    // Moves 5% of the way to the newest frame time, so one hitch hardly counts: a 0.1 s frame on
    // an average of 0.0167 gives about 0.0208, and AvrFps drops from 60 to 48.
    avg += (eng::Time::deltaTime() / scale - avg) * 0.05f;
    if (avg > 0) AvrFps = 1.0f / avg;
  }
  if (eng::Input::BackReleased() && IntMenager::instance) IntMenager::instance->ExitAndroid();
}

void Master::LookAhead(eng::Transform& gracz) {
  const float dt = eng::Time::deltaTime();
  const float vx = PredkoscGraczaX(gracz);
  const eng::Vec3 p = gracz.position();
  // Look-ahead distance, eased towards 1.8 times the speed regardless of direction: a speed of 10
  // aims at 18, and anything above about 22 ends at the limit of 40. V carries the smoothing
  // velocity between frames and must not be shared with S2.
  S = std::clamp(eng::mathf::SmoothDamp(S, std::fabs(vx * 1.8f), V, 1, dt), 0.0f, 40.0f);
  if (PomocnikPlayera) {
    // Looks for ground S units ahead with a ray from 1000 above the player to 1000 below. If
    // nothing is hit, the helper is placed 100 below the player.
    int n = eng::Physics2D::RaycastNonAlloc({p.x + S, p.y + 1000}, {0, -1}, Hit, 2000, LayerGround);
    float y = n > 0 ? Hit[0].point.y : p.y - 100;
    PomocnikPlayera->SetPosition({p.x + S, y, 0});
  }
  // While centring is on, the camera offset is left alone and S2 keeps its value. The ground
  // helper above has already been moved, so it goes on tracking.
  if (IntMenager::instance && IntMenager::instance->Centruje) return;
  // A fifteenth of the speed: 9 aims at an offset of 0.6, and 15 or more at the full 1. Only the
  // offset is clamped, not S2, so after a very fast stretch the camera stays at 1 until S2 has
  // eased back below it.
  S2 = eng::mathf::SmoothDamp(S2, std::fabs(vx / 15), V2, 0.3f, dt);
  if (ProKam) {
    ProKam->offsetX = std::clamp(S2, 0.0f, 1.0f);
    ProKam->offsetY = 0;
  }
}

// ---- the loops ----

eng::Sequence Master::SprawdzamMojaPoole() { return petle_.SprawdzamMojaPoole(); }
eng::Sequence Master::SprawdzaCzySpZombi() { return petle_.SprawdzaCzySpZombi(); }
void Master::ZapiszObiektPooli(eng::Transform& t) { petle_.ZapiszObiektPooli(t); }

// ---- the end of a life ----

void Master::GameOver() { zycie_.GameOver(); }
eng::Sequence Master::GameOverE() { return zycie_.GameOverE(); }
void Master::WlaczRevivePopUp() { zycie_.WlaczRevivePopUp(); }
void Master::WyjscieZGry() { zycie_.WyjscieZGry(); }
void Master::Odradzanie() { zycie_.Odradzanie(); }

void Master::ResetGame() {
  Przyspieszenie = 0;
  FingerDragon = false;
  offsFluid = {0, 0};
  ZobiIntro.clear();
  ListaBosowOczekujacych.clear();
  MojaPoolaObj_.clear();
  MyTime = 0;
  TimeInGame = 0;
  IleRazyPytamORevive = 1;
  if (PlayerManager::instance) PlayerManager::instance->Reset();
  GameOverB = false;
  MamMagnez = false;
  WyjscieWymuszone = false;
  // Clears the flag only; the next SlowMooo call reads it when choosing its target.
  Pauza = false;
  if (Achivments::instance) Achivments::instance->ResetGame();
}

// ---- bosses ----

void Master::BossPokonany(BossCar* boss) { bossy_.BossPokonany(boss); }
void Master::PrzechowajBosa(eng::GameObject* BossDoPrzech) { bossy_.PrzechowajBosa(BossDoPrzech); }
eng::Sequence Master::PrzechowalniaBossa(eng::Ref<eng::GameObject> boss) {
  // The handle is moved on into the helper's sequence, which then holds it itself instead of
  // relying on this call's parameter.
  return bossy_.PrzechowalniaBossa(std::move(boss));
}

void Master::PrzeniesObiekt(eng::GameObject* obiektGO, eng::Vec3 NewPoz) {
  if (!obiektGO) return;
  // Switched off before the move and on again after it, so the object's components see a disable
  // and an enable around the new position. The object ends up active even if it was inactive
  // before.
  obiektGO->SetActive(false);
  obiektGO->transform().SetPosition(NewPoz);
  obiektGO->SetActive(true);
}

eng::Vec3 Master::PozNeEkranie(eng::Vec3 Poz) const {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return {};
  eng::Vec3 s = cam->WorldToScreenPoint(Poz);
  // Converts pixels to fractions of the screen: 960 on a 1920-wide screen gives 0.5, and points
  // outside the view fall outside 0 to 1. The casts keep the division in floating point. Depth is
  // dropped, and without a main camera the result is zero.
  return {s.x / static_cast<float>(eng::Screen::width()),
          s.y / static_cast<float>(eng::Screen::height()), 0};
}

// Intentionally empty body; Methods still registers the name, so a call by name finds a target.
void Master::EfektNapis(int) {}

// ---- effect and positional-sound service ----

PositionalSound::Hub Master::HubDzwiekow() {
  PositionalSound::Hub h;
  // The hub is built in the constructor, before the fields are filled in. The callbacks therefore
  // look objects up when called instead of storing pointers now, and they yield null while an
  // object is absent.
  h.gracz = [] { return Gracz(); };
  h.kamera = [this]() -> eng::Transform* { return ProKam ? &ProKam->transform() : nullptr; };
  h.saBanki = [] { return AudioManager::instance != nullptr; };
  h.zrodloBanku2 = []() -> eng::AudioSource* {
    return AudioManager::instance ? AudioManager::instance->Audio2Source() : nullptr;
  };
  return h;
}

EffectService::Hub Master::HubEfektow() {
  EffectService::Hub h;
  // As with the sound hub, only callbacks and the owner are stored here, so the frame rate, the
  // intro state and the cameras are read fresh at each use.
  h.wlasciciel = this;
  h.fps = [this] { return AvrFps; };
  h.intro = [this] { return intro; };
  h.gracz = [] { return Gracz(); };
  h.kameraSwiata = [this] { return WorldKameraREal.get(); };
  h.kameraGui = [this] { return GuiKamera.get(); };
  h.monetaNaBanku2 = [](const std::string& nazwa) {
    if (AudioManager* am = AudioManager::instance) {
      // The random second argument, between 0.89 and 1.22, keeps a row of coins from sounding
      // identical.
      am->Audio2S(eng::AudioSystem::Get().LoadClip(nazwa), eng::Random::Range(0.89f, 1.22f), 1);
    }
  };
  h.klipNaBanku4 = [](const std::string& nazwa) {
    if (AudioManager* am = AudioManager::instance) am->Audio4FromString(nazwa, 1, 1);
  };
  h.mozg = [] {
    // Without a player manager neither counter moves, so the collected total and the run summary
    // stay in step here.
    if (!PlayerManager::instance) return;
    PlayerManager::instance->MozgiCollected += 1;
    eng::RunSummary::Add(RunCounters::Brains, 1);
  };
  h.punkty = [this](int ile) { ScoreT += ile; };
  // Debris, leaves and bricks take the theme's wall colour; white without a theme.
  h.kolorMuru = [] {
    return GradientBackground::instance ? GradientBackground::instance->ColMurTemp
                                        : eng::Color::white();
  };
  return h;
}

// Members are built in the order the class declares them, not in the order of this list. The
// effect service receives the sound service, so dzwieki_ must stay declared before efekty_.
Master::Master()
    : dzwieki_(*this, HubDzwiekow()),
      efekty_(*this, dzwieki_, HubEfektow()),
      petle_(*this),
      zycie_(*this),
      bossy_(*this) {}

void Master::PodepnijEfekty() { efekty_.PodepnijEfekty(); }

void Master::IskrySpam(eng::Vec3 Poz, int Ilosc) { efekty_.IskrySpam(Poz, Ilosc); }
void Master::IskryDirSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc) {
  efekty_.IskryDirSpam(StartPoz, PozEnd, Ilosc);
}
void Master::KamienieSpam(eng::Vec3 Poz, eng::Vec3 otherPoz, int Ilosc, eng::Color Kolor) {
  efekty_.KamienieSpam(Poz, otherPoz, Ilosc, Kolor);
}
void Master::KamienieCeglaSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor) {
  efekty_.KamienieCeglaSpam(Poz, Ilosc, Kolor);
}
void Master::SkrawkiSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor) {
  efekty_.SkrawkiSpam(Poz, Ilosc, Kolor);
}
void Master::WoodSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc, eng::Color Kolor) {
  efekty_.WoodSpam(StartPoz, PozEnd, Ilosc, Kolor);
}
void Master::LiscieSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc, eng::Color Kolor) {
  efekty_.LiscieSpam(StartPoz, PozEnd, Ilosc, Kolor);
}
void Master::DymSpam(eng::Vec3 Poz, int Ilosc, float wielkosc, eng::Color Kolor) {
  efekty_.DymSpam(Poz, Ilosc, wielkosc, Kolor);
}
void Master::BubleSpam(eng::Vec3 Poz, int Ilosc) { efekty_.BubleSpam(Poz, Ilosc); }
void Master::RadioActivSpamPlusk(eng::Vec3 Poz) { efekty_.RadioActivSpamPlusk(Poz); }
void Master::FireEnemySpam(eng::Vec3 Poz, eng::Vec3 Angular) {
  efekty_.FireEnemySpam(Poz, Angular);
}
void Master::BombPartSpam(eng::Vec3 Poz, float skala, float Time) {
  efekty_.BombPartSpam(Poz, skala, Time);
}
// The transform parameter is accepted for callers but unused; only the position reaches the effect
// service. The small explosion below does the same.
void Master::ExplodSpam(eng::Vec3 Poz, eng::Transform*) { efekty_.ExplodSpam(Poz); }
void Master::ExplodSpamSmall(eng::Vec3 Poz, eng::Transform*) { efekty_.ExplodSpamSmall(Poz); }
void Master::ExplSpamSmallFlat(eng::Vec3 Poz) { efekty_.ExplSpamSmallFlat(Poz); }
void Master::SpamCartoonSmoke(eng::Vec3 Poz) { efekty_.SpamCartoonSmoke(Poz); }
void Master::SpamPekniecie(eng::Vec3 Poz, float Wielkosc) { efekty_.SpamPekniecie(Poz, Wielkosc); }
void Master::SplashPlamaSpam(eng::Vec3 Poz, float Size) { efekty_.SplashPlamaSpam(Poz, Size); }
void Master::SpamCzaf(eng::Vec3 Poz, float Size) { efekty_.SpamCzaf(Poz, Size); }
void Master::SpamFireSmoke(eng::Vec3 Poz, eng::Transform* Obiekt, float JakDlugo) {
  efekty_.SpamFireSmoke(Poz, Obiekt, JakDlugo);
}
void Master::SpamSkrzyniaRig(eng::Vec3 Poz) { efekty_.SpamSkrzyniaRig(Poz); }
// The integer argument is ignored.
void Master::SpamKasownik(eng::Vec3 Poz, int) { efekty_.SpamKasownik(Poz); }
void Master::BombaSpam(eng::Vec3 Pozz, float Wielkosc, float Time) {
  efekty_.BombaSpam(Pozz, Wielkosc, Time);
}
void Master::SpamBombDragon(eng::Vec3 Poz, float Moc) { efekty_.SpamBombDragon(Poz, Moc); }
void Master::WylBombeD() { efekty_.WylBombeD(); }
void Master::CoinColekterd(eng::Vec3 Poz) { efekty_.CoinColekterd(Poz); }
void Master::CoinBlueAnim(eng::Vec3 Poz) { efekty_.CoinBlueAnim(Poz); }
void Master::SpamComboGui(eng::Vec3 Poz) { efekty_.SpamComboGui(Poz); }
void Master::SpamCombJump(eng::Vec3 Poz) { efekty_.SpamCombJump(Poz); }
void Master::SpamComboPickUpefekt(eng::Transform* Obiekt, eng::Vec3 Poz,
                                  const std::string& R_efekt) {
  efekty_.SpamComboPickUpefekt(Obiekt, Poz, R_efekt);
}
void Master::SpamComboGuiHitF(eng::Transform* Obiekt, float Ammount, eng::Vec3 Poz) {
  efekty_.SpamComboGuiHitF(Obiekt, Ammount, Poz);
}
void Master::AddScore(int Scoreee, eng::Vec3 Poz) { efekty_.AddScore(Scoreee, Poz); }
void Master::PokazWykrzyknik(eng::Transform* trans) { efekty_.PokazWykrzyknik(trans); }
void Master::SetParentBack(eng::Transform* Obiekt) { efekty_.SetParentBack(Obiekt); }
eng::Vec3 Master::PozNaGui(eng::Vec3 Poz, const eng::Transform& hud) const {
  return efekty_.PozNaGui(Poz, hud);
}
// Returns the sequence without starting it; running it is up to the caller.
eng::Sequence Master::SmokeE(float jakDlugo) { return efekty_.SmokeE(jakDlugo); }
eng::Sequence Master::SetParentBackE(eng::Ref<eng::Transform> Obiekt) {
  return efekty_.SetParentBackE(std::move(Obiekt));
}

eng::AudioClipPtr Master::AtakEnemySound() { return dzwieki_.AtakEnemySound(); }
eng::AudioClipPtr Master::DethEnemySound() { return dzwieki_.DethEnemySound(); }
float Master::OdlVel(eng::Vec3 Poz) const { return dzwieki_.OdlVel(Poz); }
float Master::OdlOdPlayera(eng::Vec3 Poz) const { return dzwieki_.OdlOdPlayera(Poz); }
void Master::AudioZombieAtakPlay(eng::Vec3 Poz) { dzwieki_.AudioZombieAtakPlay(Poz); }
void Master::AudioFryyPlay(eng::Vec3 Poz) { dzwieki_.AudioFryyPlay(Poz); }
void Master::AudioMetalImpPlay(eng::Vec3 Poz) { dzwieki_.AudioMetalImpPlay(Poz); }
