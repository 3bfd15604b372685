#pragma once
// The numbers of the current run and their displays on the in-game interface: coins,
// brains, light bulbs, perfect jumps, life with its bar, the blue-coin boost meter that
// fires the lava boost when full, and the time spent underground with the damage that
// follows once it runs out. It applies the sound and music settings, plays the short
// camera sequences that stress an event (boss fight, lava boost, a bulb, a collected
// dragon, the perfect-jump reward) and swaps the dragon's whole body for another
// dragon in place, keeping its speed and whether it is underground.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class GameObject;
class Transform;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace eng
class ComboJumpWin;
class StoreItemsClass;

class PlayerManager : public eng::Component {
 public:
  inline static eng::Ref<PlayerManager> instance;

  // One tick of the underground timer, in seconds of game time.
  static constexpr float kTikPodZiemia = 0.1f;

  int CoinCollectedT = 0;
  int MozgiCollected = 0;
  int MozgiColleTemp = 0;  // brains already shown on the label
  eng::Ref<eng::UILabel> MozgiLabelInGame;
  int ZebraneKeyForMachine = 0;      // bulbs earned by conquests in this run
  int ZebraneKeyForMachineTemp = 0;  // bulbs picked up at towers in this run
  int PerfectJumps = 0;
  int IleRazySejff = 0;
  float TimeSejf = 0;
  bool Boost = false;
  bool Niesmierelnyy = false;  // the dragon cannot be hurt
  bool NabityZdobytyLewel = false;
  bool BylWalniety = false;  // the dragon has lost life in this run
  float LifeT = 3;
  float LifeMaxSetup = 3;
  bool AudioT = false;  // sound effects off
  bool MusicT = false;  // music off
  float BoostAmountT = 0;
  float MonznikBoost = 0.0095f;
  float AlphaBoostuT = 0;
  float TimeUnderGroundT = 0;
  float MaxTimeUnderGround = 2.5f;
  bool JestPodZiemia = false;  // the underground timer runs
  bool WynikZapisany = false;  // the results have banked this run
  eng::Ref<ComboJumpWin> CJumpSkr;
  std::vector<eng::TemplateRef> PowerUpyNagrody;  // the perfect-jump reward's pickups

  // Interface objects.
  eng::Ref<eng::UILabel> CoinLabelInGame;
  eng::Ref<eng::UISprite> PrelBoost, PrelBoost2;
  eng::Ref<eng::UIWidget> KontPrelBoost;
  eng::Ref<eng::Transform> FillPozBost;
  eng::AssetRef<AudioEvent> DodanieCoinBustu{"Data/Sounds/DodanieCoinBustu"};
  eng::Ref<eng::UISprite> PrelUderGround;
  eng::Ref<eng::GameObject> UnderGroundUi;
  eng::Ref<eng::GameObject> UnderGRed;

  // Whole ticks of the dive the timer is counting now; TimeUnderGround is made from them.
  int TikiPodZiemia = 0;

  int CoinCollected() const { return CoinCollectedT; }
  void SetCoinCollected(int v);
  float Life() const { return LifeT; }
  // A drop in life marks the run as hurt (raising it does not); the life bar follows.
  void SetLife(float value);
  bool Audio() const { return AudioT; }
  void SetAudio(bool value);
  bool Music() const { return MusicT; }
  void SetMusic(bool value);
  float BoostAmount() const { return BoostAmountT; }
  // A full meter empties and starts the lava boost; below that, the bar flashes.
  void SetBoostAmount(float value);
  float AlphaBoostu() const { return AlphaBoostuT; }
  void SetAlphaBoostu(float value);
  float TimeUnderGround() const { return TimeUnderGroundT; }
  void SetTimeUnderGround(float value);
  // Whether `ticks` of the timer use up the allowance (a tick's worth of rounding
  // never decides it).
  bool PonadLimit(int ticks) const;

  // The run counters back to zero, both boss lists and the enemy list emptied, the
  // level manager's run state reset. Life and the dragon's allowances are left alone.
  void Reset();
  // Starts the underground timer unless it runs.
  void PodZiemiaNaliczaj();
  eng::Sequence JesliJestPodZiemia();

  // Cut-ins.
  void BossFightEfektt();
  void PowerUp_BoostF();
  void ZebranieZarowki(eng::GameObject* Zarowka);
  void ZebranySmokF(const StoreItemsClass& ItemStoreDragon);
  void PerfektJumpEfekt();
  void WlaczJumpEfektOkno();
  void SpamujNAgrodeZaSkok();
  eng::Sequence BossFightEE();
  eng::Sequence PowerUp_BoostEF();
  eng::Sequence ZebranieZarowkiE(eng::Ref<eng::GameObject> Zarowka);
  eng::Sequence ZebranySmokE(std::string Sciezka);
  eng::Sequence SpamNagrodeSkokE();
  eng::Sequence EfektDodaniaBlueC();

  // Replaces the dragon's body by the template at `ScizkaDoSmoka` at `Poz`.
  void ZmianaSmokaFunkja(const std::string& ScizkaDoSmoka, eng::Vec3 Poz);
  eng::Sequence ZamianaSmoka(std::string Sciezka, eng::Vec3 Poz);

  // Requests noted by the entries above, for the checks.
  int ZamianySmoka = 0;
  std::string OstatniSmok;
  eng::Vec3 OstatniaPozSmoka;
  int BossFightCutIny = 0;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  static void Methods(eng::MethodTable& t);

 private:
  eng::Sequence UstawieniaE();
  // Counts in the run summary ("stalls=") every second of free running in which the
  // living dragon got less than half a unit further: a body held by something.
  void PilnujPostoju();
  float postojCzas_ = 0;
  float postojStartX_ = 0;
  // The cut-ins' shared steps: the camera on `cel` and slow motion, then full speed.
  void CutInStart(eng::Transform* cel, float zoom);
  bool settingsApplied_ = false;
};
