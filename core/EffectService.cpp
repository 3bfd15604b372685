/*
 * Answers requests for effects in one of two ways. Debris calls set turn, colour or size on a
 * shared particle system and end in Emituj, which moves it and emits. Pooled calls go through
 * Wystaw, which spawns a template from the world pool "P" or the interface pool "GUI" and yields
 * null when either the pool or the template is missing. Values for a spawned object travel in the
 * fields of `pola`, so they have to be written before the spawn. A missing piece costs one log
 * line and the effect, and the game goes on.
 */
#include "core/EffectService.h"
#include "platform/core/JsonText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "platform/core/Component.h"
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
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UISpace.h"

namespace {

// The z angle, in degrees, of a particle system turned to fly along (dx, dy).
float Kat(eng::Vec3 d) { return std::atan2(d.y, d.x) * eng::kRad2Deg; }

// The world pool is remade for every run and the interface pool belongs to the scene.
// An effect asked for while its pool is missing is skipped, and the pool named once: a
// scene without it is broken, and a stand-in pool would hide that.
eng::SpawnPool* Pula(const char* nazwa) {
  // Looked up by name on every call and never kept, because a pointer saved in one run would not
  // fit the pool of the next.
  eng::SpawnPool* p = eng::Pools().Get(nazwa);
  // Static, so the list outlives any one service: a pool is named once per program, while Zglos
  // keeps its list per service.
  static std::vector<std::string> zgloszone;
  if (!p && std::find(zgloszone.begin(), zgloszone.end(), nazwa) == zgloszone.end()) {
    zgloszone.emplace_back(nazwa);
    eng::Log::Warning("Master: no pool '", nazwa, "'; its effects are skipped");
  }
  return p;
}

// Looks at direct children only and returns the first match. The parent keeps ownership of what is
// returned.
eng::GameObject* Dziecko(const eng::GameObject& o, std::string_view nazwa) {
  for (const auto& c : o.children()) {
    if (c->name() == nazwa) return c.get();
  }
  return nullptr;
}

// A whole number of degrees in -360..359, as the decals are turned.
float LosowyKat() { return static_cast<float>(eng::Random::Range(-360, 360)); }

}  // namespace

// The fields and the sound object are held by reference and must outlive the service; the hub's
// callbacks are moved in and owned here.
EffectService::EffectService(EffectServiceFields& p, PositionalSound& dzwieki, Hub hub)
    : pola(p), dzwieki_(dzwieki), hub_(std::move(hub)) {}

// With no estimate the answer is 60, which passes every frame-rate gate in this file (15 and 20),
// so nothing is thinned out.
float EffectService::Fps() const { return hub_.fps ? hub_.fps() : 60.0f; }

// Visits the scene objects, the templates and the coin clip names. The ring positions and hand-off
// fields are left out: they are working state that changes with each request.
void EffectService::Fields(eng::FieldVisitor& v) {
  v("PartikleIskry", pola.PartikleIskry);
  v("PartikleSkrawki", pola.PartikleSkrawki);
  v("PartikleDym", pola.PartikleDym);
  v("PartikleLiscie", pola.PartikleLiscie);
  v("FireEnemyPart", pola.FireEnemyPart);
  v("BombPart", pola.BombPart);
  v("BubblePart", pola.BubblePart);
  v("FireSmokePart", pola.FireSmokePart);
  v("PartRadioAktiv", pola.PartRadioAktiv);
  v("KamieniePart", pola.KamieniePart);
  v("KamienieCeglaP", pola.KamienieCeglaP);
  v("PartikleDrewno", pola.PartikleDrewno);
  v("PartikleIskryDir", pola.PartikleIskryDir);
  v("BombDragonSkr", pola.BombDragonSkr);
  v("ExploPartikle", pola.ExploPartikle);
  v("ExplodSpamSmallObj", pola.ExplodSpamSmallObj);
  v("ExplodSmallFlat", pola.ExplodSmallFlat);
  v("CartoonSmoke", pola.CartoonSmoke);
  v("Pekniecie", pola.Pekniecie);
  v("SplashPlama", pola.SplashPlama);
  v("Czad", pola.Czad);
  v("SkrzyniaRig", pola.SkrzyniaRig);
  v("Kasownik", pola.Kasownik);
  v("NewBomb", pola.NewBomb);
  v("SVG_skrawek", pola.SVG_skrawek);
  v("CoinAnim", pola.CoinAnim);
  v("CoinAnimBlue", pola.CoinAnimBlue);
  v("ScoreObj", pola.ScoreObj);
  v("ComboGuiPref", pola.ComboGuiPref);
  v("ComboGuiPrefHit", pola.ComboGuiPrefHit);
  v("ComboPickupEfekt", pola.ComboPickupEfekt);
  v("CombJumpPref", pola.CombJumpPref);
  v("Wykyrzyknik", pola.Wykyrzyknik);
  v("Coins", pola.Coins);
}

// Fills only fields that are still empty, so it has to run after the scene's own values are in
// place. Without an "Efekty" root it returns before the preload at the end too, and templates are
// then first fetched when an effect asks for them.
void EffectService::PodepnijEfekty() {
  eng::GameObject* root = nullptr;
  // Scenes are searched in order and the first one with the root wins; later roots of the same
  // name are not looked at.
  auto& sceny = eng::Engine::Get().scenes();
  for (int i = 0; i < sceny.sceneCount() && !root; ++i)
    root = sceny.GetSceneAt(i)->FindRoot("Efekty");
  if (!root) {
    eng::Log::Debug("Master: no effect objects (\"Efekty\") in the scene");
    return;
  }
  // A field already set is passed over. One whose child is not found stays empty, and Gotowy
  // reports it when the effect is first wanted.
  auto system = [root](eng::Ref<eng::ParticleSystem>& pole, const char* nazwa) {
    eng::GameObject* g = pole ? nullptr : Dziecko(*root, nazwa);
    if (g) pole = g->GetComponent<eng::ParticleSystem>();
  };
  // A ring is filled from the children of the named object, in child order, skipping those without
  // a particle system. A ring with even one entry from the scene is left as it is, not topped up.
  auto pierscien = [root](std::vector<eng::Ref<eng::ParticleSystem>>& pole, const char* nazwa) {
    eng::GameObject* g = pole.empty() ? Dziecko(*root, nazwa) : nullptr;
    if (!g) return;
    for (const auto& c : g->children()) {
      if (auto* ps = c->GetComponent<eng::ParticleSystem>()) pole.emplace_back(ps);
    }
  };
  system(pola.PartikleIskry, "PartikleIskry");
  system(pola.PartikleSkrawki, "PartikleSkrawki");
  system(pola.PartikleDym, "PartikleDym");
  system(pola.PartikleLiscie, "PartikleLiscie");
  system(pola.FireEnemyPart, "FireEnemyPart");
  system(pola.BombPart, "BombPart");
  system(pola.BubblePart, "BubblePart");
  system(pola.FireSmokePart, "FireSmokePart");
  system(pola.PartRadioAktiv, "PartRadioAktiv");
  system(pola.KamieniePart, "KamieniePart");
  system(pola.KamienieCeglaP, "KamienieCeglaP");
  pierscien(pola.PartikleDrewno, "PartikleDrewno");
  pierscien(pola.PartikleIskryDir, "PartikleIskryDir");
  if (!pola.BombDragonSkr) pola.BombDragonSkr = Dziecko(*root, "BombDragonSkr");
  // Loaded now, so that the first explosion of a run does not wait for its file.
  for (const eng::TemplateRef* t :
       {&pola.ExploPartikle, &pola.ExplodSpamSmallObj, &pola.ExplodSmallFlat, &pola.CartoonSmoke,
        &pola.Pekniecie, &pola.SplashPlama, &pola.Czad, &pola.SkrzyniaRig, &pola.Kasownik,
        &pola.NewBomb, &pola.SVG_skrawek, &pola.CoinAnim, &pola.CoinAnimBlue, &pola.ScoreObj,
        &pola.ComboGuiPref, &pola.ComboGuiPrefHit, &pola.ComboPickupEfekt, &pola.CombJumpPref,
        &pola.Wykyrzyknik}) {
    // The result is dropped on purpose; the call matters for the loading it sets off.
    t->get();
  }
}

// The whole text is the key, so two entries of one ring, or two templates, each get their own
// single warning.
void EffectService::Zglos(const std::string& co) {
  if (std::find(zgloszone_.begin(), zgloszone_.end(), co) != zgloszone_.end()) return;
  zgloszone_.push_back(co);
  eng::Log::Warning("Master: no ", co, "; the effect is skipped");
}

// The colour theme's current wall colour, so that debris matches the buildings; without
// a theme, debris keeps the caller's colour.
eng::Color EffectService::KolorMuru() const {
  return hub_.kolorMuru ? hub_.kolorMuru() : eng::Color::white();
}

// Picks the transform that carries the picture, so that size and turn reach it while the root
// keeps the pose it was spawned with. An object without a renderer is changed at its root.
eng::Transform* EffectService::Sprajt(eng::GameObject& o) {
  if (auto* r = o.GetComponentInChildren<eng::Renderer>(true)) return &r->transform();
  return &o.transform();
}

// ---- shared particle systems ----

bool EffectService::Gotowy(const eng::Ref<eng::ParticleSystem>& ps, const char* nazwa) {
  if (ps) return true;
  Zglos(nazwa);
  return false;
}

// The system is shared and keeps its settings between calls, so callers set colour, size and turn
// first and emit last; set afterwards, they would miss this burst. A count of zero or less still
// moves the system but emits nothing.
void EffectService::Emituj(eng::ParticleSystem& ps, eng::Vec3 at, int ile) {
  ps.transform().SetPosition(at);
  if (ile > 0) ps.Emit(ile);
}

// Starting from 0 the first call takes entry 1 and entry 0 comes last in each cycle.
eng::ParticleSystem* EffectService::NastepnyWPierscieniu(
    std::vector<eng::Ref<eng::ParticleSystem>>& ring, int& id, const char* nazwa) {
  // With three entries `id` runs 0, 1, 2, 0; with one entry it stays 0. A negative `id` goes back
  // to 0. `id` is advanced before the entry is checked, so an empty entry loses one burst and the
  // next call moves past it.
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

// Sparks are dropped altogether at 20 frames a second or fewer; directed sparks, stones and
// splinters have no such gate.
void EffectService::IskrySpam(eng::Vec3 Poz, int Ilosc) {
  if (Fps() <= 20 || !Gotowy(pola.PartikleIskry, "PartikleIskry")) return;
  Emituj(*pola.PartikleIskry, {Poz.x, Poz.y, -1}, Ilosc);
}

// Only the end point places the burst, at z 0, and the system keeps whatever turn it already has.
void EffectService::IskryDirSpam(eng::Vec3, eng::Vec3 PozEnd, int Ilosc) {
  if (eng::ParticleSystem* ps =
          NastepnyWPierscieniu(pola.PartikleIskryDir, pola.PartIskryId, "PartikleIskryDir")) {
    Emituj(*ps, {PozEnd.x, PozEnd.y, 0}, Ilosc);
  }
}

void EffectService::KamienieSpam(eng::Vec3 Poz, eng::Vec3 otherPoz, int Ilosc, eng::Color Kolor) {
  if (!Gotowy(pola.KamieniePart, "KamieniePart")) return;
  // Stones fly away from `otherPoz`: with Poz (3, 1) and otherPoz (3, 0) the difference is (0, 1),
  // an angle of 90 degrees.
  pola.KamieniePart->transform().SetEulerAngles({0, 0, Kat(Poz - otherPoz)});
  pola.KamieniePart->startColor = Kolor * KolorMuru();
  Emituj(*pola.KamieniePart, {Poz.x, Poz.y, -1}, Ilosc);
}

void EffectService::KamienieCeglaSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor) {
  if (!Gotowy(pola.KamienieCeglaP, "KamienieCeglaP")) return;
  pola.KamienieCeglaP->startColor = Kolor * KolorMuru();
  Emituj(*pola.KamienieCeglaP, {Poz.x, Poz.y, -1}, Ilosc);
}

void EffectService::SkrawkiSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor) {
  if (!Gotowy(pola.PartikleSkrawki, "PartikleSkrawki")) return;
  pola.PartikleSkrawki->startColor = Kolor * KolorMuru();
  Emituj(*pola.PartikleSkrawki, {Poz.x, Poz.y, -1}, Ilosc);
}

void EffectService::WoodSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc, eng::Color Kolor) {
  eng::ParticleSystem* ps =
      NastepnyWPierscieniu(pola.PartikleDrewno, pola.PartDrewId, "PartikleDrewno");
  if (!ps) return;
  // Splinters fly from the hit back toward the start: start (0, 0) and end (2, 0) give (-2, 0), an
  // angle of 180 degrees, while the burst itself sits at the end point.
  ps->transform().SetEulerAngles({0, 0, Kat(StartPoz - PozEnd)});
  ps->startColor = Kolor * KolorMuru();
  Emituj(*ps, {PozEnd.x, PozEnd.y, 0}, Ilosc);
}

// Leaves fly the other way round from splinters: from the start toward the end.
void EffectService::LiscieSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc, eng::Color Kolor) {
  if (!Gotowy(pola.PartikleLiscie, "PartikleLiscie")) return;
  pola.PartikleLiscie->transform().SetEulerAngles({0, 0, Kat(PozEnd - StartPoz)});
  pola.PartikleLiscie->startColor = Kolor * KolorMuru();
  // Below 20 frames a second the count is halved in whole numbers: 5 becomes 2, and 1 becomes 0,
  // which emits nothing. At exactly 20 the full count is kept.
  Emituj(*pola.PartikleLiscie, {PozEnd.x, PozEnd.y, 0}, Fps() < 20 ? Ilosc / 2 : Ilosc);
}

// Smoke keeps the caller's colour: green poison, grey dust, yellow gold.
void EffectService::DymSpam(eng::Vec3 Poz, int Ilosc, float wielkosc, eng::Color Kolor) {
  if (!Gotowy(pola.PartikleDym, "PartikleDym")) return;
  pola.PartikleDym->startSize = wielkosc;
  pola.PartikleDym->startColor = Kolor;
  Emituj(*pola.PartikleDym, {Poz.x, Poz.y, -1}, Ilosc);
}

void EffectService::BubleSpam(eng::Vec3 Poz, int Ilosc) {
  if (Gotowy(pola.BubblePart, "BubblePart")) Emituj(*pola.BubblePart, Poz, Ilosc);
}

void EffectService::RadioActivSpamPlusk(eng::Vec3 Poz) {
  if (Gotowy(pola.PartRadioAktiv, "PartRadioAktiv"))
    Emituj(*pola.PartRadioAktiv, {Poz.x, Poz.y, -1}, 20);
}

// A single particle at the caller's own z, with the caller's full rotation instead of an angle
// worked out from two points.
void EffectService::FireEnemySpam(eng::Vec3 Poz, eng::Vec3 Angular) {
  if (!Gotowy(pola.FireEnemyPart, "FireEnemyPart")) return;
  pola.FireEnemyPart->transform().SetEulerAngles(Angular);
  Emituj(*pola.FireEnemyPart, Poz, 1);
}

// One particle per blast, so size and lifetime set on the system just before belong to this glow
// alone. Like the sparks it is left out at 20 frames a second or fewer.
void EffectService::BombPartSpam(eng::Vec3 Poz, float skala, float Time) {
  if (Fps() <= 20 || !Gotowy(pola.BombPart, "BombPart")) return;
  pola.BombPart->startSize = skala;
  pola.BombPart->startLifetime = Time;
  Emituj(*pola.BombPart, {Poz.x, Poz.y, 0.5f}, 1);
}

// ---- pooled effects ----

eng::GameObject* EffectService::Wystaw(eng::SpawnPool* pool, const eng::TemplateRef& szablon,
                                       eng::Vec3 at, eng::Quat rot) {
  // A null pool needs no message here, since Pula has already given one. Callers must be ready for
  // null.
  if (!pool) return nullptr;
  std::shared_ptr<eng::Prefab> p = szablon.shared();
  if (!p) {
    Zglos("template '" + szablon.path() + "'");
    return nullptr;
  }
  return pool->Spawn(p, at, rot);
}

eng::GameObject* EffectService::WystawWSwiecie(const eng::TemplateRef& szablon, eng::Vec3 at,
                                               eng::Quat rot) {
  return Wystaw(Pula("P"), szablon, at, rot);
}

eng::GameObject* EffectService::WystawNaGui(const eng::TemplateRef& szablon, eng::Vec3 at) {
  return Wystaw(Pula("GUI"), szablon, at, eng::Quat::identity());
}

void EffectService::ExplodSpam(eng::Vec3 Poz) {
  if (Fps() <= 15) return;
  std::shared_ptr<eng::Prefab> p = pola.ExploPartikle.shared();
  // The spawn takes an explicit rotation, so the one stored in the template's root is passed on;
  // the identity default would lose it. A missing template gets identity here and is reported by
  // the spawn that follows.
  eng::Quat rot = p ? p->root()->transform().localRotation() : eng::Quat::identity();
  if (eng::GameObject* g = WystawWSwiecie(pola.ExploPartikle, {Poz.x, Poz.y, -1}, rot)) {
    // The pool is fetched again without a null check because `g` has just come out of it.
    Pula("P")->Despawn(g, 3);
  }
}

// Not tied to the frame rate, unlike ExplodSpam. This and the next two differ only in their
// template.
void EffectService::ExplodSpamSmall(eng::Vec3 Poz) {
  if (eng::GameObject* g = WystawWSwiecie(pola.ExplodSpamSmallObj, {Poz.x, Poz.y, -1})) {
    Pula("P")->Despawn(g, 2);
  }
}

void EffectService::ExplSpamSmallFlat(eng::Vec3 Poz) {
  if (eng::GameObject* g = WystawWSwiecie(pola.ExplodSmallFlat, {Poz.x, Poz.y, -1})) {
    Pula("P")->Despawn(g, 2);
  }
}

void EffectService::SpamCartoonSmoke(eng::Vec3 Poz) {
  if (eng::GameObject* g = WystawWSwiecie(pola.CartoonSmoke, {Poz.x, Poz.y, -1})) {
    Pula("P")->Despawn(g, 2);
  }
}

// Cracks stay until their own lifetime ends or the run's pools are cleared.
void EffectService::SpamPekniecie(eng::Vec3 Poz, float Wielkosc) {
  // The turn is drawn before the spawn, so one random number is used up even if no crack appears.
  eng::Quat rot = eng::Quat::Euler(0, 0, LosowyKat());
  if (eng::GameObject* g = WystawWSwiecie(pola.Pekniecie, {Poz.x, Poz.y, -2}, rot)) {
    g->transform().SetLocalScale({Wielkosc, Wielkosc, Wielkosc});
  }
}

// Size and turn go to the splash handed out, not to the template: a reused splash is not
// copied from the template again, and would keep the size of its earlier use.
void EffectService::SplashPlamaSpam(eng::Vec3 Poz, float Size) {
  float kat = LosowyKat();
  if (eng::GameObject* g = WystawWSwiecie(pola.SplashPlama, {Poz.x, Poz.y, -1})) {
    eng::Transform* s = Sprajt(*g);
    s->SetLocalScale({Size, Size, Size});
    s->SetLocalEulerAngles({0, 0, kat});
  }
}

// PozLasCzad is written after the spawn and also when nothing was spawned: it records the last
// request, and an object being spawned still finds the one before.
void EffectService::SpamCzaf(eng::Vec3 Poz, float Size) {
  if (eng::GameObject* g = WystawWSwiecie(pola.Czad, {Poz.x, Poz.y, -1})) {
    Sprajt(*g)->SetLocalScale({Size, Size, Size});
  }
  pola.PozLasCzad = Poz;
}

void EffectService::SpamFireSmoke(eng::Vec3 Poz, eng::Transform* Obiekt, float JakDlugo) {
  pola.TargetNasmoke = Obiekt;
  pola.JakDlugoFire = JakDlugo;
  // With a target the point is kept in the target's own space, so the smoke can follow as the
  // target moves or turns. Without one it stays a world point.
  pola.PozLokalSmoke = Obiekt ? Obiekt->InverseTransformPoint(Poz) : Poz;
  if (!Gotowy(pola.FireSmokePart, "FireSmokePart")) return;
  // The scene's smoke is the template of its pooled copies.
  if (!dymSzablon_) {
    dymSzablon_ = std::make_shared<eng::Prefab>(
        "FireSmokePart", eng::ObjectBuilder::Clone(pola.FireSmokePart->gameObject()));
  }
  // Spawns directly because Wystaw takes a TemplateRef and this template is built in memory.
  if (eng::SpawnPool* pool = Pula("P")) pool->Spawn(dymSzablon_, Poz, eng::Quat::identity());
}

void EffectService::SpamSkrzyniaRig(eng::Vec3 Poz) { WystawWSwiecie(pola.SkrzyniaRig, Poz); }

// The sound does not depend on the spawn and is played even when the pool gives nothing.
void EffectService::SpamKasownik(eng::Vec3 Poz) {
  WystawWSwiecie(pola.Kasownik, Poz);
  dzwieki_.GrajNaBanku2(dzwieki_.pola.AudioBrick, 0.7f);
}

eng::GameObject* EffectService::SpamSkrawekSciany(eng::Vec3 Poz) {
  // The draw is a whole number from 0 to 3, so a 3 turns the scrap by 270 degrees. Nothing is
  // drawn when the spawn fails.
  eng::GameObject* g = WystawWSwiecie(pola.SVG_skrawek, Poz);
  if (g)
    g->transform().SetEulerAngles({0, 0, 90.0f * static_cast<float>(eng::Random::Range(0, 4))});
  return g;
}

// Size and time go in first because the blast reads them while it is spawned; the next request
// overwrites them.
void EffectService::BombaSpam(eng::Vec3 Pozz, float Wielkosc, float Time) {
  pola.SizeBomb = Wielkosc;
  pola.TimeBomb = Time;
  WystawWSwiecie(pola.NewBomb, Pozz);
}

// A second burst within the tenth of a second gets its own full tenth.
void EffectService::SpamBombDragon(eng::Vec3 Poz, float Moc) {
  pola.MocBonbDrag = Moc;
  if (!pola.BombDragonSkr) {
    Zglos("BombDragonSkr");
    return;
  }
  pola.BombDragonSkr->transform().SetPosition(Poz);
  pola.BombDragonSkr->SetActive(true);
  // Counted before the owner is checked, so a burst counts even when no timer can be started for
  // it.
  eng::RunSummary::Add(RunCounters::DragonBombs, 1);
  if (!hub_.wlasciciel) return;
  // The old timer must be stopped first. With bursts at 0 and 0.06 seconds it would otherwise
  // switch the object off at 0.1, leaving the second burst 0.04 seconds; restarted, it ends at
  // 0.16.
  hub_.wlasciciel->StopSequence(bombaDragonaE_);
  bombaDragonaE_ = hub_.wlasciciel->StartSequence(BombaDragonaE());
}

eng::Sequence EffectService::BombaDragonaE() {
  co_await eng::WaitForSeconds(0.1);
  WylBombeD();
}

void EffectService::WylBombeD() {
  if (pola.BombDragonSkr) pola.BombDragonSkr->SetActive(false);
}

// ---- the interface layer ----

eng::Vec3 EffectService::PozNaGui(eng::Vec3 Poz, const eng::Transform& hud) const {
  // Falls back from the hub's camera to the main one. With neither, the object's present position
  // is returned, so the caller's move leaves it where it is.
  eng::Camera* swiat = hub_.kameraSwiata ? hub_.kameraSwiata() : nullptr;
  if (!swiat) swiat = eng::Camera::main();
  if (!swiat) return hud.position();
  eng::Vec3 vp = swiat->WorldToViewportPoint(Poz);
  // The interface camera sees logical screen pixels; the interface itself is laid out in
  // virtual units about the screen's centre.
  eng::Camera* gui = hub_.kameraGui ? hub_.kameraGui() : nullptr;
  // Viewport coordinates are fractions of the screen. Without an interface camera, (0.5, 0.25) on
  // an 800 by 600 screen becomes pixel (400, 150).
  eng::Vec2 px = gui ? gui->ViewportToWorldPoint(vp).xy()
                     : eng::Vec2{vp.x * static_cast<float>(eng::Screen::width()),
                                 vp.y * static_cast<float>(eng::Screen::height())};
  eng::UISpace space = eng::UISpace::For(hud);
  return space.WorldFromVirtual(space.ScreenToVirtual(px), 0);
}

// Spawned at the owner first and moved afterwards, because PozNaGui needs the transform of the
// spawned object to work out its interface space. The scale is reset as well, since a reused
// object may still carry another.
void EffectService::Przelot(const eng::TemplateRef& szablon, eng::Vec3 Poz) {
  eng::Vec3 start = hub_.wlasciciel ? hub_.wlasciciel->transform().position() : eng::Vec3{};
  eng::GameObject* g = WystawNaGui(szablon, start);
  if (!g) return;
  g->transform().SetLocalScale({1, 1, 1});
  g->transform().SetPosition(PozNaGui(Poz, g->transform()));
}

void EffectService::CoinColekterd(eng::Vec3 Poz) {
  const int ostatni = static_cast<int>(pola.Coins.size()) - 1;
  if (ostatni >= 0) {
    // With three clips the index runs 0, 1, 2, 0, so the first coin plays the second name. An
    // empty list skips the sound, but the coin still flies.
    pola.KoinsLiczba =
        pola.KoinsLiczba < 0 || pola.KoinsLiczba >= ostatni ? 0 : pola.KoinsLiczba + 1;
    if (hub_.monetaNaBanku2) hub_.monetaNaBanku2(pola.Coins[static_cast<size_t>(pola.KoinsLiczba)]);
  }
  Przelot(pola.CoinAnim, Poz);
}

void EffectService::CoinBlueAnim(eng::Vec3 Poz) { Przelot(pola.CoinAnimBlue, Poz); }

void EffectService::SpamComboGui(eng::Vec3 Poz) {
  // During a story scene or without a player the kill gives neither caption nor brain. Past this
  // point the brain is given even if the caption cannot be spawned.
  if ((hub_.intro && hub_.intro()) || !hub_.gracz || !hub_.gracz()) return;
  pola.PozCombo = Poz;
  // The spawn point is the same for every caption; the real place is handed over in PozCombo,
  // which is why that is set first.
  WystawNaGui(pola.ComboGuiPref, {1, 1, 1});
  if (hub_.mozg) hub_.mozg();
}

// A chain of jumps close together gives only its first caption: every request becomes
// the new reference point, shown or not.
void EffectService::SpamCombJump(eng::Vec3 Poz) {
  // The distance is measured from the previous request, not the last caption shown. After a
  // caption at x 5, requests at 7 and 9 are each 2 away and stay silent, though 9 is 4 from the
  // caption; one at 13 is 4 from 9 and shows.
  if ((Poz - pola.LastPozComv).magnitude() > 3) {
    if (hub_.klipNaBanku4) hub_.klipNaBanku4("collect_item_08");
    pola.PozCombo = Poz;
    WystawNaGui(pola.CombJumpPref, {1, 1, 1});
  }
  pola.LastPozComv = Poz;
}

// PozCombo and ObiektGetHit are shared with the hit caption, so the spawned object has to take its
// values during the spawn, before another request replaces them.
void EffectService::SpamComboPickUpefekt(eng::Transform* Obiekt, eng::Vec3 Poz,
                                         const std::string& R_efekt) {
  pola.PozCombo = Poz;
  pola.RodzajEfektu = R_efekt;
  pola.ObiektGetHit = Obiekt;
  WystawNaGui(pola.ComboPickupEfekt, {1, 1, 1});
}

void EffectService::SpamComboGuiHitF(eng::Transform* Obiekt, float Ammount, eng::Vec3 Poz) {
  pola.PozCombo = Poz;
  pola.GetHitAmmount = Ammount;
  pola.ObiektGetHit = Obiekt;
  WystawNaGui(pola.ComboGuiPrefHit, {1, 1, 1});
}

// The points reach the run's score first and do not depend on the caption. Unlike the combo
// captions, this one is spawned at the point itself.
void EffectService::AddScore(int Scoreee, eng::Vec3 Poz) {
  if (hub_.punkty) hub_.punkty(Scoreee);
  pola.LastScore = Scoreee;
  pola.PozScore = Poz;
  WystawNaGui(pola.ScoreObj, Poz);
}

void EffectService::PokazWykrzyknik(eng::Transform* trans) {
  // Leaves before TransDoWykrz is touched, so a null request does not wipe the target of an
  // earlier mark.
  if (!trans) {
    eng::Log::Warning("Master: an exclamation mark over nothing is skipped");
    return;
  }
  pola.TransDoWykrz = trans;
  if (eng::GameObject* g = WystawNaGui(pola.Wykyrzyknik, trans->position())) {
    g->transform().SetLocalScale({1, 1, 1});
  }
}

// ---- timed helpers nothing calls yet ----

eng::Sequence EffectService::SmokeE(float jakDlugo) {
  if (!pola.FireSmokePart) co_return;
  pola.FireSmokePart->Play();
  co_await eng::WaitForSeconds(jakDlugo);
  // Checked again because the system may have gone during the wait.
  if (!pola.FireSmokePart) co_return;
  pola.FireSmokePart->Stop();
  pola.FireSmokePart->transform().SetParent(hub_.wlasciciel ? &hub_.wlasciciel->transform()
                                                            : nullptr);
}

void EffectService::SetParentBack(eng::Transform* Obiekt) {
  if (Obiekt && hub_.wlasciciel) hub_.wlasciciel->StartSequence(SetParentBackE(Obiekt));
}

// Takes the Ref by value so that the sequence holds its own copy across the wait; a reference to
// the caller's argument would be dangling by the time it resumes.
eng::Sequence EffectService::SetParentBackE(eng::Ref<eng::Transform> Obiekt) {
  co_await eng::WaitForSeconds(4);
  if (!Obiekt) co_return;
  Obiekt->SetParent(nullptr);
  // Detached before it goes back to the pool. The pool is asked for directly rather than through
  // Pula, so a missing one passes without a warning.
  if (eng::SpawnPool* p = eng::Pools().Get("P")) p->Despawn(&Obiekt->gameObject(), 1);
}
