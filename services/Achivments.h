#pragma once
// The game's achievements: gameplay writes the per-run counters and calls the hooks;
// an achievement whose condition holds is flagged in the profile once and reported to
// the game services while signed in.
//
// For now the counters and hooks exist and are reset as the run requires; which
// achievement each hook earns comes with the services.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class StoreItemsClass;

class Achivments : public eng::Component {
 public:
  inline static eng::Ref<Achivments> instance;

  std::vector<int> UzytaBronJednejG;
  int ZabityPrzezStrzale = 0;
  bool ZabityStrzalaBStop = false;
  bool ZabityStrzalaB = false;
  int IloscZburzonBud = 0;
  int MissileLaunCollected = 0;
  int CrashedCars = 0;
  bool DotknalLawy = false;
  bool DotykalZombi = false;
  bool OdrodzonyPodczasPoscigu = false;
  int IlosZebranegoSerca = 0;
  bool InnaBronNizGreenB = false;
  bool BylaGreenB = false;

  // The achievements asked for so far, in order (the services will report them).
  std::vector<std::string> Sprawdzone;

  void Sprawdz(const std::string& Name);
  // "LikeABillionaire" once the coins ever spent pass 4999.
  void sprLikeABillionaire();
  void StartGame();
  void ResetGame();
  void PoZabicu();
  void PokonanaWieza();
  void UzytaBron(StoreItemsClass& item);

  void Awake() override;
  void OnDestroy() override;
};
