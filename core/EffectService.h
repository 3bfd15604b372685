#pragma once
// What is seen of hits, kills, breakages and pickups. Debris comes from a few shared
// particle systems that are moved to the spot and told to emit, so a burst costs no
// object; explosions, decals, blasts and the interface's captions and fly-ins are pooled
// objects that read their hand-off fields while they are being spawned.
//
// The run hub carries the fields the scene binds and owns this service; anything may call
// it without the hub through `EffectService::instance`.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Camera;
class Component;
class FieldVisitor;
class GameObject;
class ParticleSystem;
class Prefab;
class SpawnPool;
class Transform;
}  // namespace eng

class PositionalSound;

// The effect objects the scene binds on the run hub and the hand-off fields the spawned
// effects read there.
struct EffectServiceFields {
  // The shared particle systems (scene objects, found under "Efekty" when not set).
  eng::Ref<eng::ParticleSystem> PartikleIskry;    // sparks
  eng::Ref<eng::ParticleSystem> PartikleSkrawki;  // paper scraps
  eng::Ref<eng::ParticleSystem> PartikleDym;      // smoke
  eng::Ref<eng::ParticleSystem> PartikleLiscie;   // leaves
  eng::Ref<eng::ParticleSystem> FireEnemyPart;    // the enemies' muzzle flash and shots
  eng::Ref<eng::ParticleSystem> BombPart;         // the glow of a blast
  eng::Ref<eng::ParticleSystem> BubblePart;
  eng::Ref<eng::ParticleSystem> FireSmokePart;   // fire smoke; pooled copies follow burning things
  eng::Ref<eng::ParticleSystem> PartRadioAktiv;  // radioactive splash
  eng::Ref<eng::ParticleSystem> KamieniePart;    // stones
  eng::Ref<eng::ParticleSystem> KamienieCeglaP;  // bricks
  // Used in turn, so that overlapping bursts come from different systems.
  std::vector<eng::Ref<eng::ParticleSystem>> PartikleDrewno;    // wood splinters
  std::vector<eng::Ref<eng::ParticleSystem>> PartikleIskryDir;  // directed sparks
  // The dragon's bomb: one object, switched on for a moment where the dragon bursts out.
  eng::Ref<eng::GameObject> BombDragonSkr;

  // Pooled templates: the world pool "P" for these ...
  eng::TemplateRef ExploPartikle{"P/ExploPartikle"};
  eng::TemplateRef ExplodSpamSmallObj{"P/ExplodSpamSmallObj"};
  eng::TemplateRef ExplodSmallFlat{"P/ExplodSmallFlat"};
  eng::TemplateRef CartoonSmoke{"P/CartoonSmoke"};
  eng::TemplateRef Pekniecie{"P/Pekniecie"};
  eng::TemplateRef SplashPlama{"P/SplashPlama"};
  eng::TemplateRef Czad{"P/Czad"};
  eng::TemplateRef SkrzyniaRig{"P/SkrzyniaRig"};
  eng::TemplateRef Kasownik{"P/Kasownik"};
  eng::TemplateRef NewBomb{"P/NewBomb"};
  eng::TemplateRef SVG_skrawek{"P/SVG_skrawek"};  // the jagged hole bitten into a wall
  // ... and the interface pool "GUI" for these.
  eng::TemplateRef CoinAnim{"P/CoinAnim"};
  eng::TemplateRef CoinAnimBlue{"P/CoinAnimBlue"};
  eng::TemplateRef ScoreObj{"P/ScoreObj"};
  eng::TemplateRef ComboGuiPref{"P/ComboGuiPref"};
  eng::TemplateRef ComboGuiPrefHit{"P/ComboGuiPrefHit"};
  eng::TemplateRef ComboPickupEfekt{"P/ComboPickupEfekt"};
  eng::TemplateRef CombJumpPref{"P/CombJumpPref"};
  eng::TemplateRef Wykyrzyknik{"P/Wykrzyknik"};

  // Coin sounds by name, used in turn.
  std::vector<std::string> Coins{"coin_1", "coin_2", "coin_3"};

  // The last coin clip and ring entries used.
  int KoinsLiczba = 0;
  int PartDrewId = 0;
  int PartIskryId = 0;

  // Hand-off fields: written just before a spawn, read by the spawned object while it is
  // being spawned, so that every spawn of a frame keeps the values of its own request.
  eng::Vec3 PozCombo;     // the caption's world position
  eng::Vec3 LastPozComv;  // where the previous jump caption was asked for
  float GetHitAmmount = 0;
  eng::Ref<eng::Transform> ObiektGetHit;
  std::string RodzajEfektu;  // the pickup caption's kind
  eng::Ref<eng::Transform> TargetNasmoke;
  eng::Vec3 PozLokalSmoke;  // in the target's own space
  float JakDlugoFire = 0;
  float SizeBomb = 0;     // the blast's final scale
  float TimeBomb = 0;     // the blast's growth time
  float MocBonbDrag = 0;  // the power of the dragon's bomb
  eng::Ref<eng::Transform> TransDoWykrz;
  eng::Vec3 PozLasCzad;
  int LastScore = 0;
  eng::Vec3 PozScore;
};

class EffectService {
 public:
  // What the service asks of the hub above it.
  struct Hub {
    eng::Component* wlasciciel = nullptr;  // runs the timed effects; fly-ins start at it
    std::function<float()> fps;            // the frame-rate estimate
    std::function<bool()> intro;           // a story scene is playing
    std::function<eng::Transform*()> gracz;
    std::function<eng::Camera*()> kameraSwiata;  // the game camera
    std::function<eng::Camera*()> kameraGui;     // the interface camera
    // The coin clip `nazwa` on the second bank at a random pitch; the fourth bank's clip.
    std::function<void(const std::string& nazwa)> monetaNaBanku2;
    std::function<void(const std::string& nazwa)> klipNaBanku4;
    std::function<void()> mozg;             // one brain more for the run
    std::function<void(int)> punkty;        // points for the run's score
    std::function<eng::Color()> kolorMuru;  // the colour theme's wall colour
  };

  // The service of the running hub; null while there is none.
  inline static EffectService* instance = nullptr;

  EffectService(EffectServiceFields& pola, PositionalSound& dzwieki, Hub hub);

  // Debris. Positions are world points; most effects put the burst at z -1, in front.
  void IskrySpam(eng::Vec3 Poz, int Ilosc);
  void IskryDirSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc);
  void KamienieSpam(eng::Vec3 Poz, eng::Vec3 otherPoz, int Ilosc, eng::Color Kolor);
  void KamienieCeglaSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor);
  void SkrawkiSpam(eng::Vec3 Poz, int Ilosc, eng::Color Kolor);
  void WoodSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc, eng::Color Kolor);
  void LiscieSpam(eng::Vec3 StartPoz, eng::Vec3 PozEnd, int Ilosc, eng::Color Kolor);
  void DymSpam(eng::Vec3 Poz, int Ilosc, float wielkosc, eng::Color Kolor);
  void BubleSpam(eng::Vec3 Poz, int Ilosc);
  void RadioActivSpamPlusk(eng::Vec3 Poz);
  void FireEnemySpam(eng::Vec3 Poz, eng::Vec3 Angular);
  void BombPartSpam(eng::Vec3 Poz, float skala, float Time);

  // Pooled effects in the world.
  void ExplodSpam(eng::Vec3 Poz);
  void ExplodSpamSmall(eng::Vec3 Poz);
  void ExplSpamSmallFlat(eng::Vec3 Poz);
  void SpamCartoonSmoke(eng::Vec3 Poz);
  void SpamPekniecie(eng::Vec3 Poz, float Wielkosc);
  void SplashPlamaSpam(eng::Vec3 Poz, float Size);
  void SpamCzaf(eng::Vec3 Poz, float Size);
  // Smoke that sticks to `Obiekt` for `JakDlugo` seconds.
  void SpamFireSmoke(eng::Vec3 Poz, eng::Transform* Obiekt, float JakDlugo);
  void SpamSkrzyniaRig(eng::Vec3 Poz);
  void SpamKasownik(eng::Vec3 Poz);
  // A wall-scrap decal at `Poz`, turned by a quarter turn drawn from the four; null when
  // the pool cannot give one.
  eng::GameObject* SpamSkrawekSciany(eng::Vec3 Poz);
  // A blast growing to `Wielkosc` over `Time` seconds.
  void BombaSpam(eng::Vec3 Pozz, float Wielkosc, float Time);
  void SpamBombDragon(eng::Vec3 Poz, float Moc);
  void WylBombeD();

  // The interface layer.
  void CoinColekterd(eng::Vec3 Poz);
  void CoinBlueAnim(eng::Vec3 Poz);
  // A kill: the brain caption and one brain for the run.
  void SpamComboGui(eng::Vec3 Poz);
  void SpamCombJump(eng::Vec3 Poz);
  void SpamComboPickUpefekt(eng::Transform* Obiekt, eng::Vec3 Poz, const std::string& R_efekt);
  void SpamComboGuiHitF(eng::Transform* Obiekt, float Ammount, eng::Vec3 Poz);
  // Points for the run's score, shown where they were made.
  void AddScore(int Scoreee, eng::Vec3 Poz);
  void PokazWykrzyknik(eng::Transform* trans);
  // A world point seen by the game camera, as a position of the interface object `hud`
  // (z 0): where a caption or fly-in stands over that point.
  eng::Vec3 PozNaGui(eng::Vec3 Poz, const eng::Transform& hud) const;

  eng::Sequence SmokeE(float jakDlugo);
  void SetParentBack(eng::Transform* Obiekt);
  eng::Sequence SetParentBackE(eng::Ref<eng::Transform> Obiekt);

  // Binds the scene's effect objects by name (children of the root "Efekty"), leaving
  // whatever the scene set itself.
  void PodepnijEfekty();
  void Fields(eng::FieldVisitor& v);

  EffectServiceFields& pola;

 private:
  float Fps() const;
  bool Gotowy(const eng::Ref<eng::ParticleSystem>& ps, const char* nazwa);
  void Emituj(eng::ParticleSystem& ps, eng::Vec3 at, int ile);
  eng::ParticleSystem* NastepnyWPierscieniu(std::vector<eng::Ref<eng::ParticleSystem>>& ring,
                                            int& id, const char* nazwa);
  eng::GameObject* Wystaw(eng::SpawnPool* pool, const eng::TemplateRef& szablon, eng::Vec3 at,
                          eng::Quat rot);
  eng::GameObject* WystawWSwiecie(const eng::TemplateRef& szablon, eng::Vec3 at,
                                  eng::Quat rot = eng::Quat::identity());
  eng::GameObject* WystawNaGui(const eng::TemplateRef& szablon, eng::Vec3 at);
  void Przelot(const eng::TemplateRef& szablon, eng::Vec3 Poz);
  void Zglos(const std::string& co);
  static eng::Transform* Sprajt(eng::GameObject& o);
  eng::Color KolorMuru() const;
  eng::Sequence BombaDragonaE();

  PositionalSound& dzwieki_;
  Hub hub_;
  eng::SeqHandle bombaDragonaE_;
  std::shared_ptr<eng::Prefab> dymSzablon_;  // the copy of FireSmokePart the pool hands out
  std::vector<std::string> zgloszone_;       // what was missing, logged once each
};
