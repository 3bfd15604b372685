/*
 * Carries a dragon from set-up through damage to death, with the life value itself read from and
 * written to RunLinks. Awake first builds the flat lists of cracks and flashing sprites from body
 * and tail, then pushes the current life through SetLife so the cracks match it. Later hits come
 * in through Dostal, which records where they landed and calls SetLife; that picks the cracks,
 * stores the life and, at zero, hands over to Zabity. Timed effects run as sequences beside the
 * frame update, and Deth keeps the death sequence from starting twice.
 */
#include "player/Player.h"

#include <algorithm>
#include <cmath>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "core/LevelLinks.h"
#include "core/RunLinks.h"
#include "core/StoreItemsClass.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/render/Renderer.h"
#include "player/Dragon.h"
#include "player/DragonOgon.h"
#include "player/KsiezAnim.h"
#include "player/PlumMaska.h"

REGISTER_COMPONENT(Player);

namespace {

EffectService* Efekty() { return EffectService::instance; }

eng::Transform* KontenerRunu() { return FlowLinks::DoSkasowania(); }

bool WGrze() { return FlowLinks::Is(GameMode::Gra); }

void Wstrzasnij() {
  if (eng::FollowCamera2D* k = HubLinks::ProKam()) k->Shake(0);
}

void Explo2() {
  if (AudioLinks::JestAudioManager()) {
    AudioLinks::Audio1FromString("explo2", eng::Random::Range(0.89f, 1.22f), 1);
  }
}

}  // namespace

void Player::Fields(eng::FieldVisitor& v) {
  v("JestemTsunami", JestemTsunami);
  v("JestemNiesmiertelny", JestemNiesmiertelny);
  v("Finger_", Finger_);
  v("PrefabMalySmok", PrefabMalySmok);
  v("PowerUp", PowerUp);
  v("MojKolor", MojKolor);
  v("ImpactSounds", ImpactSounds);
  v("SkrawkiDoZesp", SkrawkiDoZesp);
  v("Ogon_", Ogon_);
  v("PlumMaskList", PlumMaskList);
  v("SrodekTrail", SrodekTrail);
  v("MySkelSpine", MySkelSpine);
  v("MySprajts", MySprajts);
  v("MyRozw2D", MyRozw2D);
  v("AudioHurt", AudioHurt);
  v("Kontener", Kontener);
  v("CzarnySmok", CzarnySmok);
}

void Player::Methods(eng::MethodTable& t) {
  t.Add("Zabity", &Player::Zabity);
  t.Add("WylaczSmoka", &Player::WylaczSmoka);
}

// ---- lifecycle ----

void Player::Awake() {
  // Raised here and lowered again in WylaczSmoka, so the hub's finger dragon flag follows this
  // body.
  if (Finger_) HubLinks::UstawFingerDragon(true);
  Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  trans = &transform();
  DragonSkr = gameObject().GetComponent<Dragon>();
  instance = this;
  // Must come before SetLife, which works on the crack lists built here.
  ZbudujOgon();
  // Passing the stored life back in changes no life and causes no flash; it only brings the cracks
  // into line. It stands before the immortality calls below because SetLife leaves the cracks
  // alone while the dragon is immortal.
  if (RunLinks::JestPlayerManager()) SetLife(RunLinks::LifeT());
  if (PowerUp) StartSequence(SmokCzasowyE());
  if (JestemTsunami) {
    RunLinks::UstawNiesmierelnyy(true);
    StartSequence(MaleSmokiE());
  }
  if (JestemNiesmiertelny) RunLinks::UstawNiesmierelnyy(true);
  StartSequence(SprPozSmoka());
  StartSequence(PierwszaSekundaE());
}

void Player::OnDestroy() {
  // Another Player may have taken over the static reference in its own Awake by the time this one
  // is destroyed, so it is cleared only if it still points here.
  if (instance.get() == this) instance = nullptr;
}

void Player::Update() {
  if (!Rig) return;
  eng::Vec2 v = Rig->velocity();
  VelX = v.x;
  Vel = v.magnitude();
}

// Flattens body and tail into common lists and links the segments into a chain. The body's parts
// go in first, then the tail's in order, and those positions matter because LisaRozw stores
// indices into Rozw2D: reordering the list afterwards would make the indices point at other
// cracks.
void Player::ZbudujOgon() {
  ListaSrajtow = MySprajts;
  Rozw2D = MyRozw2D;
  OgonLista.clear();
  eng::Transform* poprzedni = &transform();
  for (size_t i = 0; i < Ogon_.size(); ++i) {
    DragonOgon* o = Ogon_[i].get();
    // An empty slot is skipped without breaking the chain: with segments A, empty, B, the last one
    // follows A.
    if (!o) continue;
    ListaSrajtow.insert(ListaSrajtow.end(), o->MojeSprahty.begin(), o->MojeSprahty.end());
    Rozw2D.insert(Rozw2D.end(), o->MyRozw2D.begin(), o->MyRozw2D.end());
    OgonLista.emplace_back(&o->transform());
    o->HeadRig = Rig;
    o->target = poprzedni;
    o->targetRot = poprzedni;
    if (i == 0) DragonPozOgon = &o->transform();
    poprzedni = &o->transform();
  }
  LisaRozw.clear();
  // Every crack starts out counted as shown, so the first UstawRysy sees a surplus and hides what
  // the life does not call for. With 10 visible cracks and full life, wanted is 0 and all 10 are
  // hidden.
  for (size_t i = 0; i < Rozw2D.size(); ++i) LisaRozw.push_back(static_cast<int>(i));
}

eng::Sequence Player::PierwszaSekundaE() {
  co_await eng::WaitForSeconds(1);
  eng::FollowCamera2D* kam = HubLinks::ProKam();
  // The camera is looked up after the wait, and only a finger dragon goes on to shift its own
  // camera target.
  if (!Finger_ || !kam) co_return;
  if (eng::CameraTarget* t = kam->GetCameraTarget(&transform())) t->offset = {-30, -5};
}

// ---- life ----

float Player::Life() const { return RunLinks::LifeT(); }

void Player::Dostal(eng::Vec3 Poz, float Moc) {
  if (!RunLinks::JestPlayerManager() || RunLinks::Niesmierelnyy()) return;
  // Has to be set before SetLife, since each new crack is placed by its distance from this point.
  // A loss of life that does not come through here reuses the position of the last hit.
  LastPozHit = Poz;
  SetLife(Life() - Moc);
}

// Compares the new value with the stored one, so only a drop flashes and plays the hurt sound,
// while healing just updates the cracks. While the dragon is immortal neither cracks nor life
// change, in either direction.
void Player::SetLife(float value) {
  if (!RunLinks::JestPlayerManager()) {
    eng::Log::Warning("Player: no run statistics to keep the life in");
    return;
  }
  const float before = RunLinks::LifeT();
  const bool niesmiertelny = RunLinks::Niesmierelnyy();
  if (value < before && !niesmiertelny) {
    if (!migniecie_) StartSequence(MigniecieE());
    if (AudioHurt) {
      if (eng::AudioSource* s = AudioLinks::Audio4Source()) AudioHurt->Play(*s, 1);
    }
  }
  if (!niesmiertelny) {
    UstawRysy(value);
    RunLinks::SetLife(value);
  }
  // Tests the stored life rather than the argument: an immortal dragon given 0 while 40 is stored
  // keeps its 40 and lives on.
  if (RunLinks::LifeT() <= 0) Zabity();
}

// Rounds the healthy share and takes the rest as cracks. With n = 10, life 75 of 100 gives 7.5,
// rounded to 8, so 2 cracks; life 25 gives 2.5, rounded to 2, so 8 cracks. Without a positive
// maximum all n are wanted, which also avoids the division by zero.
int Player::IleRysDlaZycia(float life, float lifeMax, int n) {
  if (lifeMax <= 0) return n;
  const float share = life / lifeMax * static_cast<float>(n);
  return n - static_cast<int>(eng::mathf::RoundToEven(share));
}

bool Player::RysaWidoczna(int i) const {
  const auto& r = Rozw2D[static_cast<size_t>(i)];
  return r && r->enabled();
}

void Player::Pokaz(int i, bool on) {
  if (auto& r = Rozw2D[static_cast<size_t>(i)]) r->SetEnabled(on);
}

// Moves the number of shown cracks to the wanted one, in one of two directions. With 10 cracks, 6
// shown and life raised to 70 of 100, wanted is 3 and the first loop hides 3; if only 1 was shown,
// the second loop adds 2.
void Player::UstawRysy(float value) {
  const int n = static_cast<int>(Rozw2D.size());
  const float lifeMax = RunLinks::JestPlayerManager() ? RunLinks::LifeMaxSetup() : 1;
  const int wanted = IleRysDlaZycia(value, lifeMax, n);
  int nadmiar = static_cast<int>(LisaRozw.size()) - wanted;
  // Healing hides cracks from the start of the list.
  for (int i = 0; i < n && nadmiar > 0; ++i) {
    auto it = std::find(LisaRozw.begin(), LisaRozw.end(), i);
    if (it == LisaRozw.end() || !RysaWidoczna(i)) continue;
    Pokaz(i, false);
    LisaRozw.erase(it);
    --nadmiar;
  }
  for (int k = static_cast<int>(LisaRozw.size()); k < wanted; ++k) {
    bool ukryta = false;
    for (int i = 0; i < n && !ukryta; ++i) ukryta = !RysaWidoczna(i);
    // Negative life can ask for more cracks than exist: -10 of 100 with n = 10 wants 11.
    // FindClosest answers 0 when none is hidden, so going on would list crack 0 twice.
    if (!ukryta) break;
    PokazRyse(FindClosest(LastPozHit));
  }
}

// Enabling the renderer is what takes this crack out of the next FindClosest search, so several
// cracks from one hit spread outward from the hit point instead of landing on the same one.
void Player::PokazRyse(int i) {
  Pokaz(i, true);
  LisaRozw.push_back(i);
  if (AudioLinks::JestAudioManager() && !ImpactSounds.empty()) {
    // The integer Range has to leave out its upper bound for this index to stay inside
    // ImpactSounds.
    const std::string& name = ImpactSounds[static_cast<size_t>(
        eng::Random::Range(0, static_cast<int>(ImpactSounds.size())))];
    AudioLinks::Audio2S(eng::AudioSystem::Get().LoadClip(name), eng::Random::Range(0.89f, 1.22f),
                        1);
  }
  if (Efekty() && Rozw2D[static_cast<size_t>(i)]) {
    Efekty()->SkrawkiSpam(Rozw2D[static_cast<size_t>(i)]->transform().position(), 8, MojKolor);
  }
}

// Compares squared distances, which order the same as real ones and need no root. The strict
// comparison keeps the earlier index on a tie.
int Player::FindClosest(eng::Vec3 Poz) const {
  int best = 0;
  float bestD = 0;
  bool found = false;
  for (size_t i = 0; i < Rozw2D.size(); ++i) {
    const auto& r = Rozw2D[i];
    if (!r || r->enabled()) continue;
    eng::Vec3 d = r->transform().position() - Poz;
    float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
    if (!found || d2 < bestD) {
      best = static_cast<int>(i);
      bestD = d2;
      found = true;
    }
  }
  return best;
}

// Tints sprites and skeletons red for 0.2 seconds, then sets them to plain white, not to whatever
// colour they had before. SetLife checks migniecie_ and starts no second flash while one is
// running.
eng::Sequence Player::MigniecieE() {
  migniecie_ = true;
  for (auto& s : ListaSrajtow) {
    if (s) s->color = {1, 0, 0, 1};
  }
  for (auto& s : MySkelSpine) {
    if (s) s->color = {1, 0, 0, 1};
  }
  co_await eng::WaitForSeconds(0.2);
  for (auto& s : ListaSrajtow) {
    if (s) s->color = {1, 1, 1, 1};
  }
  for (auto& s : MySkelSpine) {
    if (s) s->color = {1, 1, 1, 1};
  }
  migniecie_ = false;
}

// ---- scraps ----

void Player::SpamujSkrawek(eng::Vec3 Poz) {
  if (SkrawkiDoZesp.empty()) return;
  // Steps through the templates in turn and wraps at the end: with 3 of them and idSkr at 0, the
  // calls use 1, 2, 0.
  idSkr = (idSkr + 1) % static_cast<int>(SkrawkiDoZesp.size());
  eng::SpawnPool* pool = eng::Pools().Get("P");
  const eng::TemplateRef& szablon = SkrawkiDoZesp[static_cast<size_t>(idSkr)];
  if (pool && szablon) {
    eng::GameObject* s = pool->Spawn(szablon, Poz, eng::Quat::identity());
    if (auto* rb = s ? s->GetComponent<eng::Rigidbody2D>() : nullptr) {
      rb->AddForce({0, static_cast<float>(eng::Random::Range(10, 15))}, eng::ForceMode2D::Impulse);
      rb->SetAngularVelocity(static_cast<float>(eng::Random::Range(-1000, 1000)));
    }
    // Scraps go back to the pool with the rest once far off screen.
    if (s) HubLinks::ZapiszObiektPooli(s->transform());
  }
  if (EffectService* e = Efekty()) {
    e->KamienieCeglaSpam(Poz, 10, {0, 0, 0, 1});
    e->SpamPekniecie(Poz, eng::Random::Range(0.7f, 1.0f));
  }
}

// ---- death ----

void Player::Zabity() {
  if (Rig) Rig->SetIsKinematic(true);
  // Every further call at zero life ends here, so the death sequence and its game over run once
  // per body.
  if (Deth) return;
  Deth = true;
  StartSequence(DethE());
}

// One tail segment's burst. DethE writes out the same steps for the body itself, with larger fixed
// amounts.
void Player::Wybuch(eng::Vec3 p, int skrawki, int dymy) {
  if (EffectService* m = Efekty()) {
    m->SkrawkiSpam(p, skrawki, MojKolor);
    m->IskrySpam(p, 10);
    for (int i = 0; i < dymy; ++i) {
      m->DymSpam(p, 1, static_cast<float>(eng::Random::Range(2, 6)), MojKolor);
    }
  }
  Explo2();
  Wstrzasnij();
  SpamujSkrawek(p);
}

// Plays the death in timed steps: freeze the body, hide the container, burst the black dragon's
// masks, burst the body, then the tail from front to back, and finally end the run.
eng::Sequence Player::DethE() {
  FlowLinks::CentrujKamereNa(0.01f, &transform(), 9);
  if (Rig) {
    Rig->SetIsKinematic(true);
    Rig->SetSimulated(false);
  }
  // Moved under the run's container before the dragon's objects are switched off, so the trail
  // does not vanish with them.
  if (SrodekTrail) SrodekTrail->SetParent(KontenerRunu(), true);
  if (DragonSkr && DragonSkr->MaskaKolka) DragonSkr->MaskaKolka->gameObject().SetActive(false);
  HubLinks::SlowMooo(0.05f, 0.08f);
  co_await eng::WaitForSeconds(0.09);

  HubLinks::SlowMooo(1, 0.3f);
  if (Kontener) {
    Kontener->SetActive(false);
    // The last position is recorded in either case, from the container if there is one and
    // otherwise from the body.
    HubLinks::UstawOstaniaPozycja(Kontener->transform().position());
  } else {
    HubLinks::UstawOstaniaPozycja(transform().position());
  }
  // Started as a sequence of its own, so the rider's fall runs alongside the bursts rather than
  // delaying them.
  if (KsiezAnim::instance) StartSequence(UpadekKsiezniczkiE());

  if (CzarnySmok) {
    for (auto& m : PlumMaskList) {
      if (!m) continue;
      eng::Vec3 p = m->transform().position();
      m->gameObject().SetActive(false);
      if (EffectService* h = Efekty()) {
        h->SkrawkiSpam(p, 10, MojKolor);
        h->BubleSpam(p, 10);
        h->SpamCartoonSmoke(p);
      }
      // Bursts one mask per frame, spreading the effects instead of spawning them all at once.
      co_await eng::NextFrame();
    }
  }

  const eng::Vec3 p = transform().position();
  if (EffectService* m = Efekty()) {
    m->SkrawkiSpam(p, 10, MojKolor);
    m->IskrySpam(p, 10);
    for (int i = 0; i < 4; ++i) {
      m->DymSpam(p, 1, static_cast<float>(eng::Random::Range(2, 6)), MojKolor);
    }
  }
  Explo2();
  Wstrzasnij();
  SpamujSkrawek(p);
  for (auto& o : Ogon_) {
    if (!o) continue;
    // All segments are marked dead and made kinematic in one pass before the first one bursts, so
    // the remaining tail does not go on as a live one during the staggered loop below.
    o->Zabity = true;
    if (o->Rig) o->Rig->SetIsKinematic(true);
  }
  co_await eng::WaitForSeconds(0.05);

  for (auto& o : Ogon_) {
    if (!o) continue;
    eng::Vec3 q = o->transform().position();
    o->gameObject().SetActive(false);
    Wybuch(q, 5, 2);
    // Each segment adds 0.05 seconds before game over: a tail of 6 takes 0.3 seconds here, on top
    // of the 0.05 waited above.
    co_await eng::WaitForSeconds(0.05);
  }

  if (SrodekTrail) SrodekTrail->SetParent(KontenerRunu(), true);
  HubLinks::GameOver();
  gameObject().SetActive(false);
}

eng::Sequence Player::UpadekKsiezniczkiE() {
  co_await eng::WaitForSeconds(0.05);
  // Fetched again after the wait, because the rider may have gone since DethE checked.
  KsiezAnim* rider = KsiezAnim::instance;
  if (!rider) co_return;
  eng::Vec3 p = rider->transform().position();
  // With ground within 0.5 of the rider the sequence stops before anything is hidden or spawned,
  // so no tombstone appears inside the terrain.
  if (eng::Physics2D::OverlapCircle({p.x, p.y}, 0.5f, Layers::Ground.mask())) co_return;
  eng::Quat rot = rider->transform().rotation();
  rider->transform().SetParent(KontenerRunu(), true);
  rider->gameObject().SetActive(false);
  if (Efekty()) Efekty()->DymSpam(p, 3, 5, {1, 0.5f, 0.7f, 1});
  auto& res = eng::Engine::Get().resources();
  const char* rip = "A_Pref/RIP";
  eng::SpawnPool* pool = eng::Pools().Get("P");
  auto szablon = res.Exists(rip) ? res.LoadPrefab(rip) : nullptr;
  if (!szablon || !pool) {
    // A missing prefab or pool only costs the tombstone; by now the rider is already hidden behind
    // the smoke.
    eng::Log::Debug("Player: no tombstone (", rip, ") for the rider");
    co_return;
  }
  eng::GameObject* grob = pool->Spawn(szablon, p, rot);
  if (eng::FollowCamera2D* k = HubLinks::ProKam(); grob && k)
    k->AddCameraTarget(&grob->transform(), 1, 1, 0.2f);
  // The tombstone is lent from the pool and handed back with a delay of 8.
  if (grob) pool->Despawn(grob, 8);
}

// ---- the guard, timed dragons, small dragons ----

eng::Sequence Player::SprPozSmoka() {
  for (;;) {
    co_await eng::WaitForSeconds(1);
    if (!WGrze() || !LevelLinks::JestSpamWorld()) continue;
    // Less than 50 units short of the end, or already past it, the game slows for a moment. With
    // the end at x = 1000, a dragon at 960 triggers it, and does so again on later rounds while it
    // stays that close.
    if (LevelLinks::PozOfEnd().x - transform().position().x < 50 && HubLinks::JestHub()) {
      HubLinks::SlowMooo(0.2f, 0.1f);
      co_await eng::WaitForSeconds(0.3);
      HubLinks::SlowMooo(1, 0.4f);
    }
    // The slow motion's wait may have outlived the streamer.
    if (!LevelLinks::JestSpamWorld()) continue;
    eng::Vec3 p = transform().position();
    const float koniecY = LevelLinks::PozOfEnd().y;
    // More than 200 below the end point counts as fallen out. With the end at y = 0, a dragon at
    // -201 is put at 200 with its x kept and its speed cut to 30 percent, so it does not drop
    // straight back at full pace.
    if (p.y < koniecY - 200) {
      eng::Vec3 nowa{p.x, koniecY + 200, p.z};
      if (Rig) {
        // With a rigidbody the move goes through physics, and the transform is set directly only
        // when there is none.
        Rig->SetPosition({nowa.x, nowa.y});
        Rig->SetVelocity(Rig->velocity() * 0.3f);
      } else {
        transform().SetPosition(nowa);
      }
    }
  }
}

eng::Sequence Player::SmokCzasowyE() {
  for (int i = 0; i < kTikiSmokaCzasowego; ++i) {
    // Set again on each tick, so if something else clears the immortality it is back within about
    // a second.
    if (JestemNiesmiertelny) RunLinks::UstawNiesmierelnyy(true);
    co_await eng::WaitForSeconds(1);
  }
  WylaczSmoka();
}

// A body that is inactive, as after its death, is passed over even though the reference still
// holds. Callers must expect null when neither candidate is active.
eng::Transform* Player::Gracz() {
  if (Player* p = instance; p && p->gameObject().activeInHierarchy()) return &p->transform();
  if (Dragon* d = Dragon::instance; d && d->gameObject().activeInHierarchy()) {
    return &d->transform();
  }
  return nullptr;
}

void Player::WylaczSmoka() {
  // An active boost keeps the immortality, which then outlasts this dragon.
  if (RunLinks::JestPlayerManager() && !RunLinks::Boost()) RunLinks::UstawNiesmierelnyy(false);
  if (Finger_) HubLinks::UstawFingerDragon(false);
  // Taken up front because both the explosion and the replacement dragon are placed here.
  const eng::Vec3 p = transform().position();
  AudioLinks::Audio3FromString("ROBOTIC_T", 1, 1);
  if (EffectService* m = Efekty()) {
    m->BombaSpam(p, 8, 1);
    m->ExplodSpam(p);
    AudioEvent* wybuch = HubLinks::ExploAudio();
    if (wybuch) {
      if (eng::AudioSource* s = AudioLinks::Audio2Source()) wybuch->Play(*s, 1);
    }
  }
  StoreItemsClass* smok = RunLinks::JestPlayerManager() ? RunLinks::WybSmokNaStale() : nullptr;
  if (smok) {
    RunLinks::ZmianaSmokaFunkja(smok->SciezkaDoDragona, p);
  } else {
    eng::Log::Warning("Player: no chosen dragon to swap back to");
  }
}

eng::Sequence Player::MaleSmokiE() {
  co_await eng::NextFrame();
  if (!PrefabMalySmok) {
    eng::Log::Warning("Player '", gameObject().name(), "': no small dragon template");
    co_return;
  }
  for (int i = 0; i < 4; ++i) {
    // Scatters four small dragons at random within 2 units of the big one, and keeps their
    // transforms in DoSkasowaniaMaleSmokczi.
    eng::Vec2 r = eng::Random::insideUnitCircle() * 2.0f;
    eng::Vec3 p = transform().position();
    eng::GameObject* maly = eng::Instantiate(*PrefabMalySmok.shared(), {p.x + r.x, p.y + r.y, 0},
                                             eng::Quat::identity(), KontenerRunu());
    if (maly) DoSkasowaniaMaleSmokczi.emplace_back(&maly->transform());
  }
}
