#pragma once
// The princess riding on the dragon: she ducks underground, bounces when the dragon
// lands, jumps with it, fires the gun and falls off when the dragon dies.
//
// For now only what the dragon and its body call and read: the rider registers with
// the dragon she sits on, and the movement's cues reach her (they are counted, for the
// checks, until her animations and the guns use them).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

class StoreItemsClass;

class KsiezAnim : public eng::Component {
 public:
  inline static eng::Ref<KsiezAnim> instance;

  int Podziemia = 0;  // cues of going underground so far
  int Ladowania = 0;
  int Skoki = 0;

  void UnderGroundOn();
  void UnderGroundOf();
  void HitOnGround();
  void Jump();
  // A picked-up gun to mount: for now it is only noted (the gun's name and how many
  // were given); firing it comes with the guns.
  void NadajNowaBron(const StoreItemsClass& item);
  std::string NowaBron;
  int NadaneBronie = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void Methods(eng::MethodTable& t);
};
