#pragma once
// The caption that sweeps across the screen for a second and a half: a bar and one or
// two lines of text, coloured for a boss fight, a power-up or a new level. The game
// flow makes it from "Interface/EfektNapis", colours it, hands it its text; it plays its
// sound, slides through on real time (so slow motion and pause do not hold it up) and
// destroys itself.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Transform;
class UILabel;
class UISprite;
}  // namespace eng

class EfektNapis : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> DzwiekEfektNapisu;
  eng::TweenHandle T;   // the bar
  eng::TweenHandle T1;  // the upper line
  eng::TweenHandle T2;  // the lower line
  eng::TweenHandle T4;
  eng::Ref<eng::Transform> Pasek;
  eng::Ref<eng::Transform> NapisKontTop;
  eng::Ref<eng::Transform> NapisKontBottom;
  eng::Ref<eng::UILabel> LebelGora;
  eng::Ref<eng::UILabel> LebelDol;
  eng::Ref<eng::UILabel> LebelSrodek;
  std::vector<eng::Ref<eng::UISprite>> PaskiRamki;
  std::vector<eng::Ref<eng::UISprite>> PaskiTlo;
  std::vector<eng::Ref<eng::UISprite>> PaskiSrodek;

  // Boss fight.
  eng::Color KolorRamkaBF, KolorTloBF, KolorSrodekBF, KolorNapisTloBF, KolorNapisSrokeBF;
  // Power-up.
  eng::Color KolorRamkaPU, KolorTloPU, KolorSrodekPU, KolorNapisTloPU, KolorNapisSrokePU;
  // Level.
  eng::Color KolorRamkaLe, KolorTloLe, KolorSrodekLe, KolorNapisTloLe, KolorNapisSrokeLe;

  void SetupKoloryBossFight();
  void SetupKoloryPowerUp();
  void SetupKoloryLewel();

  void SpawnNapisPodwojnyTekst(const std::string& GornyNapis, const std::string& DolnyNapis);
  void SpawnNapisPojedynczyTekst(const std::string& NapisSrodek);
  void StartAnim();

  // The upper line's chain: in, drift, out.
  void NapisGora();
  void Dalej();
  void Dalej2();
  // The lower line's chain, a little later and shorter; it ends the caption.
  void NapisDol();
  void D();
  void D2();
  void Koniec();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void OnDisable() override;

 private:
  void Schemat(eng::Color ramka, eng::Color tlo, eng::Color srodek, eng::Color napis,
               eng::Color obrys);
  // Moves `t` on real time after removing what `h` ran; `next` follows on completion.
  void Przesun(eng::TweenHandle& h, eng::Transform& t, eng::Vec3 to, float seconds, eng::Ease ease,
               float delay, void (EfektNapis::*next)());
};
