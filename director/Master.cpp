#include "director/Master.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/RunCounters.h"
#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Inventory.h"
#include "director/LewelMenager.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "opponents/BossCar.h"
#include "opponents/MegaBossSpamer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperties.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UISpace.h"
#include "platform/ui/UISprite.h"
#include "player/Dragon.h"
#include "player/Player.h"
#include "services/Achivments.h"

REGISTER_COMPONENT(Master);

namespace {

const bool kTweenables =
    eng::TweenProperties::Register<Master>("_time", &Master::_time, &Master::Set_time);

// The dragon's horizontal speed, as its body reads it each frame.
float PredkoscGraczaX(eng::Transform&) { return Player::instance ? Player::instance->VelX : 0.0f; }

const DataCr::PlayerData* Profil() {
  return DataCr::instance && DataCr::instance->InstDataKlas ? DataCr::instance->InstDataKlas.get()
                                                            : nullptr;
}

void Usun(std::vector<eng::Ref<BossCar>>& lista, const BossCar* boss) {
  auto it = std::find_if(lista.begin(), lista.end(),
                         [boss](const eng::Ref<BossCar>& r) { return r.get() == boss; });
  if (it != lista.end()) lista.erase(it);
}

bool Pusta(std::vector<eng::Ref<BossCar>>& lista) {
  std::erase_if(lista, [](const eng::Ref<BossCar>& r) { return !r; });
  return lista.empty();
}

}  // namespace

void Master::Fields(eng::FieldVisitor& v) {
  v("PomocnikPlayera", PomocnikPlayera);
  v("LayerGround", LayerGround);
  v("ProKam", ProKam);
  v("LayerGdzieSieNieOdra", LayerGdzieSieNieOdra);
  v("ExploAudio", ExploAudio);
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
  v("AudioBrick", AudioBrick);
  v("AudioZombieAtak", AudioZombieAtak);
  v("AudioFryy", AudioFryy);
  v("AudioMetalImpakt", AudioMetalImpakt);
  FieldsEfektow(v);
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
  (void)kTweenables;
  AvrFps = 60;
  Set_time(1);
  eng::Time::SetTargetFrameRate(60);
  ScoreT = 0;
  instance = this;
  PodepnijEfekty();
  StartSequence(SprawdzamMojaPoole());
}

void Master::OnDestroy() {
  _tweenSloMo.Kill();
  if (instance.get() == this) instance = nullptr;
}

eng::Transform* Master::Gracz() {
  Dragon* d = Dragon::instance;
  if (!d || !d->gameObject().activeInHierarchy()) return nullptr;
  return &d->transform();
}

bool Master::StanGra() {
  return IntMenager::instance && IntMenager::instance->Is(IntMenager::State::Gra);
}

// ---- time ----

void Master::Set_time(float v) {
  _timeT = v;
  eng::Time::SetTimeScale(v);
  eng::Time::SetFixedDeltaTime(std::max(0.02f * v, 0.002f));
  if (AudioManager* am = AudioManager::instance) {
    for (auto& s : am->AudioSourcesGroup1) {
      if (s) s->SetPitch(v);
    }
  }
}

void Master::SlowMooo(float TimeToSlow, float _Time) {
  if (FingerDragon && !Pauza) TimeToSlow = 1;
  float cel = Pauza ? 0.0001f : TimeToSlow;
  if (!Pauza && cel < 1) eng::RunSummary::Add(RunCounters::SlowMo, 1);
  _tweenSloMo.Kill();
  _tweenSloMo = eng::Tween::Property(*this, "_time", cel, _Time);
}

void Master::WasHit() { StartSequence(WasHitE()); }

eng::Sequence Master::WasHitE() {
  co_await eng::WaitForSeconds(0.05);
  SlowMooo(0.3f, 0.1f);
  co_await eng::WaitForSeconds(0.2);
  SlowMooo(1, 0.1f);
}

// ---- every frame ----

void Master::Update() {
  if (eng::Transform* gracz = Gracz()) {
    if (Przyspieszenie < 500 && SpamWorld::instance) {
      Przyspieszenie = SpamWorld::instance->Dystans / 20;
    }
    LookAhead(*gracz);
  }
  // Divided by the time scale so that slow motion does not read as a slow machine.
  float scale = eng::Time::timeScale();
  if (scale > 0) {
    avg += (eng::Time::deltaTime() / scale - avg) * 0.05f;
    if (avg > 0) AvrFps = 1.0f / avg;
  }
  if (eng::Input::BackReleased() && IntMenager::instance) IntMenager::instance->ExitAndroid();
}

void Master::LookAhead(eng::Transform& gracz) {
  const float dt = eng::Time::deltaTime();
  const float vx = PredkoscGraczaX(gracz);
  const eng::Vec3 p = gracz.position();
  S = std::clamp(eng::mathf::SmoothDamp(S, std::fabs(vx * 1.8f), V, 1, dt), 0.0f, 40.0f);
  if (PomocnikPlayera) {
    int n = eng::Physics2D::RaycastNonAlloc({p.x + S, p.y + 1000}, {0, -1}, Hit, 2000, LayerGround);
    float y = n > 0 ? Hit[0].point.y : p.y - 100;
    PomocnikPlayera->SetPosition({p.x + S, y, 0});
  }
  if (IntMenager::instance && IntMenager::instance->Centruje) return;
  S2 = eng::mathf::SmoothDamp(S2, std::fabs(vx / 15), V2, 0.3f, dt);
  if (ProKam) {
    ProKam->offsetX = std::clamp(S2, 0.0f, 1.0f);
    ProKam->offsetY = 0;
  }
}

// ---- the loops ----

eng::Sequence Master::SprawdzamMojaPoole() {
  for (;;) {
    co_await eng::WaitForSeconds(3);
    KrokPetli();
  }
}

void Master::KrokPetli() {
  const bool gra = StanGra();
  if (MyTime < 180 && gra) {
    MyTime += 3;
  } else if (!TimeSprawdzone && MyTime >= 180 && gra && PlayerManager::instance &&
             !PlayerManager::instance->BylWalniety) {
    TimeSprawdzone = true;
    if (Achivments::instance) Achivments::instance->Sprawdz("EasyBreezy");
  }
  TimeInGame += 3;
  if (Gracz()) {
    LewelMenager* lm = LewelMenager::instance;
    if (lm) lm->SprCzySpamZomiee();
    if (Inventory::instance) Inventory::instance->SprawdzListePowerUpp();
    if (lm) {
      lm->SprCzySpamScigacz();
      lm->SprCzySpamLatajacy();
    }
    bool test = IntMenager::instance && IntMenager::instance->Testowanie;
    if (!test && SpamWorld::instance) StartSequence(SpamWorld::instance->KasujLewel());
  }
  CzyscPoole();
}

// An entry whose object is gone, reused by the pool or switched off (a despawn switches
// it off) is dropped without a despawn: the pool must never get one object back twice.
void Master::CzyscPoole() {
  eng::SpawnPool* pool = eng::Pools().Get("P");
  eng::Camera* cam = eng::Camera::main();
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  std::erase_if(MojaPoolaObj_, [&](const eng::Ref<eng::Transform>& r) {
    eng::Transform* t = r.get();
    if (!t || !r.SameLife() || !t->gameObject().activeInHierarchy() || !pool) return true;
    if (!cam || !Gracz()) return false;
    eng::Vec3 s = cam->WorldToScreenPoint(t->position());
    if (s.x / w < -0.5f || s.y / h < -5) {
      // Only what this pool handed out goes back to it; anything else just leaves the list.
      pool->Despawn(&t->gameObject());
      return true;
    }
    return false;
  });
}

void Master::ZapiszObiektPooli(eng::Transform& t) {
  for (const auto& r : MojaPoolaObj_) {
    if (r.get() == &t) return;
  }
  MojaPoolaObj_.emplace_back(&t);
}

// Started by the run start on the flow manager. The check after the last wait runs even
// when the run ended during that wait.
eng::Sequence Master::SprawdzaCzySpZombi() {
  for (;;) {
    if (!StanGra()) co_return;
    co_await eng::WaitForSeconds(8);
    ++SprawdzeniaZombi;
    if (LewelMenager::instance) LewelMenager::instance->SprCzySpamZomiee();
  }
}

// ---- the end of a life ----

void Master::GameOver() {
  if (GameOverB) return;
  GameOverB = true;
  eng::RunSummary::Add(RunCounters::Deaths, 1);
  StartSequence(GameOverE());
}

eng::Sequence Master::GameOverE() {
  SlowMooo(1, 0.001f);
  if (Achivments::instance) Achivments::instance->PoZabicu();
  if (IleRazyPytamORevive > 0 && ReviveLiczba <= 0 && StanGra()) {
    IleRazyPytamORevive -= 1;
    // Without the pop-up nobody could choose; the life ends as if the offer was refused.
    if (!ZrobRevivePopUp()) WyjscieZGry();
    co_return;
  }
  co_await eng::WaitForSeconds(2.3);
  WyjscieZGry();
}

void Master::WlaczRevivePopUp() { ZrobRevivePopUp(); }

bool Master::ZrobRevivePopUp() {
  IntMenager* im = IntMenager::instance;
  const char* path = "Interface/RevivePOPUP";
  auto& res = eng::Engine::Get().resources();
  auto prefab = res.Exists(path) ? res.LoadPrefab(path) : nullptr;
  if (!prefab || !im) {
    eng::Log::Warning("Master: no revive pop-up (Interface/RevivePOPUP), the run ends");
    return false;
  }
  eng::GameObject* o = eng::Instantiate(*prefab, im->PanelDlaGUI.get());
  o->transform().SetLocalPosition({0, 0, 0});
  o->transform().SetLocalScale({1, 1, 1});
  im->OknoPupUpp = o;
  return true;
}

void Master::WyjscieZGry() {
  if (ReviveLiczba <= 0 || WyjscieWymuszone) {
    if (IntMenager::instance) {
      IntMenager::instance->SetMyState(IntMenager::State::KoniecGry);
    } else {
      eng::Log::Warning("Master: no game flow to end the run");
    }
    return;
  }
  ReviveLiczba -= 1;
  Odradzanie();
}

// Lifted out of places where the dragon may not come back, 4 units at a time, at most
// 20 times; still inside after that, the point is used as it is.
eng::Vec3 Master::PunktOdrodzenia() {
  eng::Vec3 p = OstaniaPozycja;
  for (int i = 0; i < 20; ++i) {
    if (eng::Physics2D::OverlapPointNonAlloc({p.x, p.y}, Kol, LayerGdzieSieNieOdra) == 0) break;
    p.y += 4;
  }
  return p;
}

void Master::Odradzanie() {
  eng::RunSummary::Add(RunCounters::Revives, 1);
  if (LewelMenager::instance && LewelMenager::instance->Poscig && Achivments::instance) {
    Achivments::instance->OdrodzonyPodczasPoscigu = true;
  }
  IntMenager* im = IntMenager::instance;
  if (im) im->WlaczUIinGame();
  eng::Vec3 p = PunktOdrodzenia();
  if (auto flash = eng::Engine::Get().resources().LoadPrefab("Pref/Blyskwaica")) {
    eng::Transform* kont = im && im->DoSkasowania ? &im->DoSkasowania->transform() : nullptr;
    eng::GameObject* o = eng::Instantiate(*flash, p, eng::Quat::identity(), kont);
    o->transform().SetLocalScale({1, 1, 1});
    eng::Destroy(o, 5);
  }
  AudioManager* am = AudioManager::instance;
  if (am && ExploAudio) {
    if (eng::AudioSource* s = am->Audio3Source()) ExploAudio->Play(*s, 1);
  }
  PlayerManager* pm = PlayerManager::instance;
  Inventory* inv = Inventory::instance;
  if (pm) {
    const DataCr::PlayerData* pd = Profil();
    int d = inv ? inv->WybranySkomkId : 0;
    int armour = pd && d >= 0 && d < static_cast<int>(pd->UgradeArmorDragon.size())
                     ? pd->UgradeArmorDragon[static_cast<size_t>(d)]
                     : 0;
    pm->LifeMaxSetup = static_cast<float>(armour + 1);
    pm->SetLife(pm->LifeMaxSetup);
  }
  if (am) am->Audio3FromString("ROBOTIC_T", 1, 1);
  BombaSpam(p, 15, 1);
  ExplodSpam(p, nullptr);
  if (am && ExploAudio) {
    if (eng::AudioSource* s = am->Audio2Source()) ExploAudio->Play(*s, 1);
  }
  if (pm && inv && inv->WybSmokNaStale) {
    pm->ZmianaSmokaFunkja(inv->WybSmokNaStale->SciezkaDoDragona, p);
  } else {
    eng::Log::Warning("Master: no run statistics or chosen dragon; the dragon is not brought back");
  }
  GameOverB = false;
}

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
  Pauza = false;
  if (Achivments::instance) Achivments::instance->ResetGame();
}

// ---- bosses ----

int Master::ZywychBosow() const {
  int n = 0;
  for (const auto& b : ListaBosow) n += b ? 1 : 0;
  return n;
}

eng::Vec3 Master::PozaEkranemPrawoGora() const {
  eng::Camera* cam = eng::Camera::main();
  eng::Vec3 w = cam ? cam->ViewportToWorldPoint({2, 2, 10}) : eng::Vec3{};
  return {w.x, w.y, 0};
}

void Master::BossPokonany(BossCar* boss) {
  if (!boss) return;
  Usun(boss->Oczekujacy ? ListaBosowOczekujacych : ListaBosow, boss);
  bool oczekujacyPusta = Pusta(ListaBosowOczekujacych);
  if (Pusta(ListaBosow) && oczekujacyPusta) {
    if (LewelMenager::instance) LewelMenager::instance->ZdobytyZamekk();
  }
  if (ListaBosowOczekujacych.empty()) return;
  // At most one waiting boss comes in per fallen boss, first come first.
  BossCar* next = ListaBosowOczekujacych.front();
  next->Oczekujacy = false;
  next->WylaczOczekujacego();
  eng::GameObject& o = next->gameObject();
  if (!o.activeSelf()) {
    o.transform().SetPosition(PozaEkranemPrawoGora());
    o.SetActive(true);
  }
  bool jest = false;
  for (const auto& b : ListaBosow) jest = jest || b.get() == next;
  if (!jest) ListaBosow.emplace_back(next);
  Usun(ListaBosowOczekujacych, next);
}

void Master::PrzechowajBosa(eng::GameObject* BossDoPrzech) {
  if (!BossDoPrzech || BossPrzchowywany) return;
  BossDoPrzech->SetActive(false);
  StartSequence(PrzechowalniaBossa(BossDoPrzech));
}

eng::Sequence Master::PrzechowalniaBossa(eng::Ref<eng::GameObject> boss) {
  BossPrzchowywany = boss;
  if (StanGra()) {
    co_await eng::WaitForSeconds(1);
    while (ZywychBosow() >= 2 && StanGra()) co_await eng::WaitForSeconds(1);
  }
  eng::Vec3 p = PozaEkranemPrawoGora();
  if (eng::GameObject* held = BossPrzchowywany) {
    if (auto* spamer = held->GetComponent<MegaBossSpamer>()) spamer->JestemGotowyDoSpam = true;
    held->transform().SetPosition(p);
  }
  // The run may have ended meanwhile and its pools gone with it: a held boss that no
  // longer exists stays gone.
  if (boss) boss->SetActive(true);
  BossPrzchowywany = nullptr;
}

void Master::PrzeniesObiekt(eng::GameObject* obiektGO, eng::Vec3 NewPoz) {
  if (!obiektGO) return;
  obiektGO->SetActive(false);
  obiektGO->transform().SetPosition(NewPoz);
  obiektGO->SetActive(true);
}

eng::Vec3 Master::PozNeEkranie(eng::Vec3 Poz) const {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return {};
  eng::Vec3 s = cam->WorldToScreenPoint(Poz);
  return {s.x / static_cast<float>(eng::Screen::width()),
          s.y / static_cast<float>(eng::Screen::height()), 0};
}

void Master::EfektNapis(int) {}

// ---- effect and positional-sound service ----

namespace {

// The z angle, in degrees, of a particle system turned to fly along (dx, dy).
float Kat(eng::Vec3 d) { return std::atan2(d.y, d.x) * eng::kRad2Deg; }

// The world pool is remade for every run and the interface pool belongs to the scene.
// An effect asked for while its pool is missing is skipped, and the pool named once: a
// scene without it is broken, and a stand-in pool would hide that.
eng::SpawnPool* Pula(const char* nazwa) {
  eng::SpawnPool* p = eng::Pools().Get(nazwa);
  static std::vector<std::string> zgloszone;
  if (!p && std::find(zgloszone.begin(), zgloszone.end(), nazwa) == zgloszone.end()) {
    zgloszone.emplace_back(nazwa);
    eng::Log::Warning("Master: no pool '", nazwa, "'; its effects are skipped");
  }
  return p;
}

eng::GameObject* Dziecko(const eng::GameObject& o, std::string_view nazwa) {
  for (const auto& c : o.children()) {
    if (c->name() == nazwa) return c.get();
  }
  return nullptr;
}

// A whole number of degrees in -360..359, as the decals are turned.
float LosowyKat() { return static_cast<float>(eng::Random::Range(-360, 360)); }

}  // namespace

void Master::FieldsEfektow(eng::FieldVisitor& v) {
  v("PartikleIskry", PartikleIskry);
  v("PartikleSkrawki", PartikleSkrawki);
  v("PartikleDym", PartikleDym);
  v("PartikleLiscie", PartikleLiscie);
  v("FireEnemyPart", FireEnemyPart);
  v("BombPart", BombPart);
  v("BubblePart", BubblePart);
  v("FireSmokePart", FireSmokePart);
  v("PartRadioAktiv", PartRadioAktiv);
  v("KamieniePart", KamieniePart);
  v("KamienieCeglaP", KamienieCeglaP);
  v("PartikleDrewno", PartikleDrewno);
  v("PartikleIskryDir", PartikleIskryDir);
  v("BombDragonSkr", BombDragonSkr);
  v("ExploPartikle", ExploPartikle);
  v("ExplodSpamSmallObj", ExplodSpamSmallObj);
  v("ExplodSmallFlat", ExplodSmallFlat);
  v("CartoonSmoke", CartoonSmoke);
  v("Pekniecie", Pekniecie);
  v("SplashPlama", SplashPlama);
  v("Czad", Czad);
  v("SkrzyniaRig", SkrzyniaRig);
  v("Kasownik", Kasownik);
  v("NewBomb", NewBomb);
  v("CoinAnim", CoinAnim);
  v("CoinAnimBlue", CoinAnimBlue);
  v("ScoreObj", ScoreObj);
  v("ComboGuiPref", ComboGuiPref);
  v("ComboGuiPrefHit", ComboGuiPrefHit);
  v("ComboPickupEfekt", ComboPickupEfekt);
  v("CombJumpPref", CombJumpPref);
  v("Wykyrzyknik", Wykyrzyknik);
  v("Coins", Coins);
  v("EnemyAtak", EnemyAtak);
  v("EnemyDeth", EnemyDeth);
}

void Master::PodepnijEfekty() {
  eng::GameObject* root = nullptr;
  auto& sceny = eng::Engine::Get().scenes();
  for (int i = 0; i < sceny.sceneCount() && !root; ++i)
    root = sceny.GetSceneAt(i)->FindRoot("Efekty");
  if (!root) {
    eng::Log::Debug("Master: no effect objects (\"Efekty\") in the scene");
    return;
  }
  auto system = [root](eng::Ref<eng::ParticleSystem>& pole, const char* nazwa) {
    eng::GameObject* g = pole ? nullptr : Dziecko(*root, nazwa);
    if (g) pole = g->GetComponent<eng::ParticleSystem>();
  };
  auto pierscien = [root](std::vector<eng::Ref<eng::ParticleSystem>>& pole, const char* nazwa) {
    eng::GameObject* g = pole.empty() ? Dziecko(*root, nazwa) : nullptr;
    if (!g) return;
    for (const auto& c : g->children()) {
      if (auto* ps = c->GetComponent<eng::ParticleSystem>()) pole.emplace_back(ps);
    }
  };
  system(PartikleIskry, "PartikleIskry");
  system(PartikleSkrawki, "PartikleSkrawki");
  system(PartikleDym, "PartikleDym");
  system(PartikleLiscie, "PartikleLiscie");
  system(FireEnemyPart, "FireEnemyPart");
  system(BombPart, "BombPart");
  system(BubblePart, "BubblePart");
  system(FireSmokePart, "FireSmokePart");
  system(PartRadioAktiv, "PartRadioAktiv");
  system(KamieniePart, "KamieniePart");
  system(KamienieCeglaP, "KamienieCeglaP");
  pierscien(PartikleDrewno, "PartikleDrewno");
  pierscien(PartikleIskryDir, "PartikleIskryDir");
  if (!BombDragonSkr) BombDragonSkr = Dziecko(*root, "BombDragonSkr");
  // Loaded now, so that the first explosion of a run does not wait for its file.
  for (const eng::TemplateRef* t :
       {&ExploPartikle, &ExplodSpamSmallObj, &ExplodSmallFlat, &CartoonSmoke, &Pekniecie,
        &SplashPlama, &Czad, &SkrzyniaRig, &Kasownik, &NewBomb, &CoinAnim, &CoinAnimBlue, &ScoreObj,
        &ComboGuiPref, &ComboGuiPrefHit, &ComboPickupEfekt, &CombJumpPref, &Wykyrzyknik}) {
    t->get();
  }
}

void Master::Zglos(const std::string& co) {
  if (std::find(zgloszone_.begin(), zgloszone_.end(), co) != zgloszone_.end()) return;
  zgloszone_.push_back(co);
  eng::Log::Warning("Master: no ", co, "; the effect is skipped");
}

// The colour theme's current wall colour, so that debris matches the buildings; until the
// theme service keeps one, debris keeps the caller's colour.
eng::Color Master::KolorMuru() { return eng::Color::white(); }

eng::Transform* Master::Sprajt(eng::GameObject& o) {
  if (auto* r = o.GetComponentInChildren<eng::Renderer>(true)) return &r->transform();
  return &o.transform();
}

// ---- shared particle systems ----

bool Master::Gotowy(const eng::Ref<eng::ParticleSystem>& ps, const char* nazwa) {
  if (ps) return true;
  Zglos(nazwa);
  return false;
}

void Master::Emituj(eng::ParticleSystem& ps, eng::Vec3 at, int ile) {
  ps.transform().SetPosition(at);
  if (ile > 0) ps.Emit(ile);
}

// Starting from 0 the first call takes entry 1 and entry 0 comes last in each cycle.
eng::ParticleSystem* Master::NastepnyWPierscieniu(std::vector<eng::Ref<eng::ParticleSystem>>& ring,
                                                  int& id, const char* nazwa) {
  const int n = static_cast<int>(ring.size());
  if (n == 0) {
    Zglos(nazwa);
    return nullptr;
  }
  id = id < 0 || id > n - 2 ? 0 : id + 1;
  eng::ParticleSystem* ps = ring[static_cast<size_t>(id)].get();
  if (!ps) Zglos(std::string(nazwa) + " entry " + std::to_string(id));
  return ps;
}

void Master::IskrySpam(eng::Vec3 Poz, int Ilosc) {
  if (AvrFps <= 20 || !Gotowy(PartikleIskry, "PartikleIskry")) return;
  Emituj(*PartikleIskry, {Poz.x, Poz.y, -1}, Ilosc);
}

void Master::IskryDirSpam(eng::Vec3, eng::Vec3 PozEnd, int Ilosc) {
  if (eng::ParticleSystem* ps =
          NastepnyWPierscieniu(PartikleIskryDir, PartIskryId, "PartikleIskryDir")) {
    Emituj(*ps, {PozEnd.x, PozEnd.y, 0}, Ilosc);
  }
}

void Master::KamienieSpam(eng::Vec3 Poz, eng::Vec3 otherPoz, int Ilosc, eng::Color Kolor) {
  if (!Gotowy(KamieniePart, "KamieniePart")) return;
  KamieniePart->transform().SetEulerAngles({0, 0, Kat(Poz - otherPoz)});
  KamieniePart->startColor = Kolor * KolorMuru();
  Emituj(*KamieniePart, {Poz.x, Poz.y, -1}, Ilosc);
}

void Master::KamienieCeglaSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor) {
  if (!Gotowy(KamienieCeglaP, "KamienieCeglaP")) return;
  KamienieCeglaP->startColor = Kolor * KolorMuru();
  Emituj(*KamienieCeglaP, {Poz.x, Poz.y, -1}, Ilosc);
}

void Master::SkrawkiSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor) {
  if (!Gotowy(PartikleSkrawki, "PartikleSkrawki")) return;
  PartikleSkrawki->startColor = Kolor * KolorMuru();
  Emituj(*PartikleSkrawki, {Poz.x, Poz.y, -1}, Ilosc);
}

void Master::WoodSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc, eng::Color Kolor) {
  eng::ParticleSystem* ps = NastepnyWPierscieniu(PartikleDrewno, PartDrewId, "PartikleDrewno");
  if (!ps) return;
  ps->transform().SetEulerAngles({0, 0, Kat(StartPoz - PozEnd)});
  ps->startColor = Kolor * KolorMuru();
  Emituj(*ps, {PozEnd.x, PozEnd.y, 0}, Ilosc);
}

// Leaves fly the other way round from splinters: from the start toward the end.
void Master::LiscieSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc, eng::Color Kolor) {
  if (!Gotowy(PartikleLiscie, "PartikleLiscie")) return;
  PartikleLiscie->transform().SetEulerAngles({0, 0, Kat(PozEnd - StartPoz)});
  PartikleLiscie->startColor = Kolor * KolorMuru();
  Emituj(*PartikleLiscie, {PozEnd.x, PozEnd.y, 0}, AvrFps < 20 ? Ilosc / 2 : Ilosc);
}

// Smoke keeps the caller's colour: green poison, grey dust, yellow gold.
void Master::DymSpam(eng::Vec3 Poz, int Ilosc, float wielkosc, eng::Color Kolor) {
  if (!Gotowy(PartikleDym, "PartikleDym")) return;
  PartikleDym->startSize = wielkosc;
  PartikleDym->startColor = Kolor;
  Emituj(*PartikleDym, {Poz.x, Poz.y, -1}, Ilosc);
}

void Master::BubleSpam(eng::Vec3 Poz, int Ilosc) {
  if (Gotowy(BubblePart, "BubblePart")) Emituj(*BubblePart, Poz, Ilosc);
}

void Master::RadioActivSpamPlusk(eng::Vec3 Poz) {
  if (Gotowy(PartRadioAktiv, "PartRadioAktiv")) Emituj(*PartRadioAktiv, {Poz.x, Poz.y, -1}, 20);
}

void Master::FireEnemySpam(eng::Vec3 Poz, eng::Vec3 Angular) {
  if (!Gotowy(FireEnemyPart, "FireEnemyPart")) return;
  FireEnemyPart->transform().SetEulerAngles(Angular);
  Emituj(*FireEnemyPart, Poz, 1);
}

void Master::BombPartSpam(eng::Vec3 Poz, float skala, float Time) {
  if (AvrFps <= 20 || !Gotowy(BombPart, "BombPart")) return;
  BombPart->startSize = skala;
  BombPart->startLifetime = Time;
  Emituj(*BombPart, {Poz.x, Poz.y, 0.5f}, 1);
}

// ---- pooled effects ----

eng::GameObject* Master::Wystaw(eng::SpawnPool* pool, const eng::TemplateRef& szablon, eng::Vec3 at,
                                eng::Quat rot) {
  if (!pool) return nullptr;
  std::shared_ptr<eng::Prefab> p = szablon.shared();
  if (!p) {
    Zglos("template '" + szablon.path() + "'");
    return nullptr;
  }
  return pool->Spawn(p, at, rot);
}

eng::GameObject* Master::WystawWSwiecie(const eng::TemplateRef& szablon, eng::Vec3 at,
                                        eng::Quat rot) {
  return Wystaw(Pula("P"), szablon, at, rot);
}

eng::GameObject* Master::WystawNaGui(const eng::TemplateRef& szablon, eng::Vec3 at) {
  return Wystaw(Pula("GUI"), szablon, at, eng::Quat::identity());
}

void Master::ExplodSpam(eng::Vec3 Poz, eng::Transform*) {
  if (AvrFps <= 15) return;
  std::shared_ptr<eng::Prefab> p = ExploPartikle.shared();
  eng::Quat rot = p ? p->root()->transform().localRotation() : eng::Quat::identity();
  if (eng::GameObject* g = WystawWSwiecie(ExploPartikle, {Poz.x, Poz.y, -1}, rot)) {
    Pula("P")->Despawn(g, 3);
  }
}

void Master::ExplodSpamSmall(eng::Vec3 Poz, eng::Transform*) {
  if (eng::GameObject* g = WystawWSwiecie(ExplodSpamSmallObj, {Poz.x, Poz.y, -1})) {
    Pula("P")->Despawn(g, 2);
  }
}

void Master::ExplSpamSmallFlat(eng::Vec3 Poz) {
  if (eng::GameObject* g = WystawWSwiecie(ExplodSmallFlat, {Poz.x, Poz.y, -1})) {
    Pula("P")->Despawn(g, 2);
  }
}

void Master::SpamCartoonSmoke(eng::Vec3 Poz) {
  if (eng::GameObject* g = WystawWSwiecie(CartoonSmoke, {Poz.x, Poz.y, -1})) {
    Pula("P")->Despawn(g, 2);
  }
}

// Cracks stay until their own lifetime ends or the run's pools are cleared.
void Master::SpamPekniecie(eng::Vec3 Poz, float Wielkosc) {
  eng::Quat rot = eng::Quat::Euler(0, 0, LosowyKat());
  if (eng::GameObject* g = WystawWSwiecie(Pekniecie, {Poz.x, Poz.y, -2}, rot)) {
    g->transform().SetLocalScale({Wielkosc, Wielkosc, Wielkosc});
  }
}

// Size and turn go to the splash handed out, not to the template: a reused splash is not
// copied from the template again, and would keep the size of its earlier use.
void Master::SplashPlamaSpam(eng::Vec3 Poz, float Size) {
  float kat = LosowyKat();
  if (eng::GameObject* g = WystawWSwiecie(SplashPlama, {Poz.x, Poz.y, -1})) {
    eng::Transform* s = Sprajt(*g);
    s->SetLocalScale({Size, Size, Size});
    s->SetLocalEulerAngles({0, 0, kat});
  }
}

void Master::SpamCzaf(eng::Vec3 Poz, float Size) {
  if (eng::GameObject* g = WystawWSwiecie(Czad, {Poz.x, Poz.y, -1})) {
    Sprajt(*g)->SetLocalScale({Size, Size, Size});
  }
  PozLasCzad = Poz;
}

void Master::SpamFireSmoke(eng::Vec3 Poz, eng::Transform* Obiekt, float JakDlugo) {
  TargetNasmoke = Obiekt;
  JakDlugoFire = JakDlugo;
  PozLokalSmoke = Obiekt ? Obiekt->InverseTransformPoint(Poz) : Poz;
  if (!Gotowy(FireSmokePart, "FireSmokePart")) return;
  // The scene's smoke is the template of its pooled copies.
  if (!dymSzablon_) {
    dymSzablon_ = std::make_shared<eng::Prefab>(
        "FireSmokePart", eng::ObjectBuilder::Clone(FireSmokePart->gameObject()));
  }
  if (eng::SpawnPool* pool = Pula("P")) pool->Spawn(dymSzablon_, Poz, eng::Quat::identity());
}

void Master::SpamSkrzyniaRig(eng::Vec3 Poz) { WystawWSwiecie(SkrzyniaRig, Poz); }

void Master::SpamKasownik(eng::Vec3 Poz, int) {
  WystawWSwiecie(Kasownik, Poz);
  GrajNaBanku2(AudioBrick, 0.7f);
}

void Master::BombaSpam(eng::Vec3 Pozz, float Wielkosc, float Time) {
  SizeBomb = Wielkosc;
  TimeBomb = Time;
  WystawWSwiecie(NewBomb, Pozz);
}

// A second burst within the tenth of a second gets its own full tenth.
void Master::SpamBombDragon(eng::Vec3 Poz, float Moc) {
  MocBonbDrag = Moc;
  if (!BombDragonSkr) {
    Zglos("BombDragonSkr");
    return;
  }
  BombDragonSkr->transform().SetPosition(Poz);
  BombDragonSkr->SetActive(true);
  StopSequence(bombaDragonaE_);
  bombaDragonaE_ = StartSequence(BombaDragonaE());
}

eng::Sequence Master::BombaDragonaE() {
  co_await eng::WaitForSeconds(0.1);
  WylBombeD();
}

void Master::WylBombeD() {
  if (BombDragonSkr) BombDragonSkr->SetActive(false);
}

// ---- the interface layer ----

eng::Vec3 Master::PozNaGui(eng::Vec3 Poz, const eng::Transform& hud) const {
  eng::Camera* swiat = WorldKameraREal ? WorldKameraREal.get() : eng::Camera::main();
  if (!swiat) return hud.position();
  eng::Vec3 vp = swiat->WorldToViewportPoint(Poz);
  // The interface camera sees logical screen pixels; the interface itself is laid out in
  // virtual units about the screen's centre.
  eng::Vec2 px = GuiKamera ? GuiKamera->ViewportToWorldPoint(vp).xy()
                           : eng::Vec2{vp.x * static_cast<float>(eng::Screen::width()),
                                       vp.y * static_cast<float>(eng::Screen::height())};
  eng::UISpace space = eng::UISpace::For(hud);
  return space.WorldFromVirtual(space.ScreenToVirtual(px), 0);
}

void Master::Przelot(const eng::TemplateRef& szablon, eng::Vec3 Poz) {
  eng::GameObject* g = WystawNaGui(szablon, transform().position());
  if (!g) return;
  g->transform().SetLocalScale({1, 1, 1});
  g->transform().SetPosition(PozNaGui(Poz, g->transform()));
}

void Master::CoinColekterd(eng::Vec3 Poz) {
  const int ostatni = static_cast<int>(Coins.size()) - 1;
  if (ostatni >= 0) {
    KoinsLiczba = KoinsLiczba < 0 || KoinsLiczba >= ostatni ? 0 : KoinsLiczba + 1;
    if (AudioManager* am = AudioManager::instance) {
      am->Audio2S(eng::AudioSystem::Get().LoadClip(Coins[static_cast<size_t>(KoinsLiczba)]),
                  eng::Random::Range(0.89f, 1.22f), 1);
    }
  }
  Przelot(CoinAnim, Poz);
}

void Master::CoinBlueAnim(eng::Vec3 Poz) { Przelot(CoinAnimBlue, Poz); }

void Master::SpamComboGui(eng::Vec3 Poz) {
  if (intro || !Gracz()) return;
  PozCombo = Poz;
  WystawNaGui(ComboGuiPref, {1, 1, 1});
  if (PlayerManager::instance) PlayerManager::instance->MozgiCollected += 1;
}

// A chain of jumps close together gives only its first caption: every request becomes
// the new reference point, shown or not.
void Master::SpamCombJump(eng::Vec3 Poz) {
  if ((Poz - LastPozComv).magnitude() > 3) {
    if (AudioManager* am = AudioManager::instance) am->Audio4FromString("collect_item_08", 1, 1);
    PozCombo = Poz;
    WystawNaGui(CombJumpPref, {1, 1, 1});
  }
  LastPozComv = Poz;
}

void Master::SpamComboPickUpefekt(eng::Transform* Obiekt, eng::Vec3 Poz,
                                  const std::string& R_efekt) {
  PozCombo = Poz;
  RodzajEfektu = R_efekt;
  ObiektGetHit = Obiekt;
  WystawNaGui(ComboPickupEfekt, {1, 1, 1});
}

void Master::SpamComboGuiHitF(eng::Transform* Obiekt, float Ammount, eng::Vec3 Poz) {
  PozCombo = Poz;
  GetHitAmmount = Ammount;
  ObiektGetHit = Obiekt;
  WystawNaGui(ComboGuiPrefHit, {1, 1, 1});
}

void Master::AddScore(int Scoreee, eng::Vec3 Poz) {
  ScoreT += Scoreee;
  LastScore = Scoreee;
  PozScore = Poz;
  WystawNaGui(ScoreObj, Poz);
}

void Master::PokazWykrzyknik(eng::Transform* trans) {
  if (!trans) {
    eng::Log::Warning("Master: an exclamation mark over nothing is skipped");
    return;
  }
  TransDoWykrz = trans;
  if (eng::GameObject* g = WystawNaGui(Wykyrzyknik, trans->position())) {
    g->transform().SetLocalScale({1, 1, 1});
  }
}

// ---- sounds ----

void Master::GrajNaBanku2(const eng::AssetRef<AudioEvent>& dzwiek, float vol) {
  AudioManager* am = AudioManager::instance;
  if (!am) return;
  if (!dzwiek) {
    Zglos("sound event '" + dzwiek.path() + "'");
    return;
  }
  if (eng::AudioSource* s = am->Audio2Source()) dzwiek->Play(*s, vol);
}

// Never the clip given last time: with two or more, one draw among the others; a lone
// clip is given every time (nothing else could be drawn), and an empty list gives none.
eng::AudioClipPtr Master::Losuj(const std::vector<std::string>& klipy, int& ostatni) {
  const int n = static_cast<int>(klipy.size());
  if (n == 0) return nullptr;
  int i = 0;
  if (n > 1 && (ostatni < 0 || ostatni >= n)) {
    i = eng::Random::Range(0, n);
  } else if (n > 1) {
    i = eng::Random::Range(0, n - 1);
    if (i >= ostatni) ++i;
  }
  ostatni = i;
  return eng::AudioSystem::Get().LoadClip(klipy[static_cast<size_t>(i)]);
}

eng::AudioClipPtr Master::AtakEnemySound() { return Losuj(EnemyAtak, EnemyAtLast); }
eng::AudioClipPtr Master::DethEnemySound() { return Losuj(EnemyDeth, EnemyDethLast); }

float Master::OdlOdPlayera(eng::Vec3 Poz) const {
  eng::Vec3 od = Gracz() ? Gracz()->position() : eng::Vec3{};
  return (Poz - od).magnitude();
}

// 1 at 5 units, 0.5 at 10, 0.25 at 20. Closer than 5 units the ratio would pass full
// volume and at the listener itself divide by zero, so it stops at 1.
float Master::OdlVel(eng::Vec3 Poz) const {
  eng::Vec3 od;
  if (eng::Transform* g = Gracz()) {
    od = g->position();
  } else if (ProKam) {
    od = ProKam->transform().position();
  } else {
    return 1;
  }
  float d = (Poz - od).magnitude();
  return d > 5 ? 5 / d : 1;
}

void Master::AudioZombieAtakPlay(eng::Vec3 Poz) { GrajNaBanku2(AudioZombieAtak, OdlVel(Poz)); }
void Master::AudioFryyPlay(eng::Vec3 Poz) { GrajNaBanku2(AudioFryy, OdlVel(Poz)); }
void Master::AudioMetalImpPlay(eng::Vec3 Poz) {
  GrajNaBanku2(AudioMetalImpakt, OdlVel(Poz) * 0.5f);
}

// ---- timed helpers nothing calls yet ----

eng::Sequence Master::SmokeE(float jakDlugo) {
  if (!FireSmokePart) co_return;
  FireSmokePart->Play();
  co_await eng::WaitForSeconds(jakDlugo);
  if (!FireSmokePart) co_return;
  FireSmokePart->Stop();
  FireSmokePart->transform().SetParent(&transform());
}

void Master::SetParentBack(eng::Transform* Obiekt) {
  if (Obiekt) StartSequence(SetParentBackE(Obiekt));
}

eng::Sequence Master::SetParentBackE(eng::Ref<eng::Transform> Obiekt) {
  co_await eng::WaitForSeconds(4);
  if (!Obiekt) co_return;
  Obiekt->SetParent(nullptr);
  if (eng::SpawnPool* p = eng::Pools().Get("P")) p->Despawn(&Obiekt->gameObject(), 1);
}
