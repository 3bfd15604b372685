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
namespace eng {
class Animator;
class GameObject;
class Transform;
}  // namespace eng
class GunAnim;

class KsiezAnim : public eng::Component {
 public:
  inline static eng::Ref<KsiezAnim> instance;

  int Podziemia = 0;  // cues of going underground so far
  int Ladowania = 0;
  int Skoki = 0;

  // What the guns drive: her state machine (layer 2 the weapon poses), the aim they ask
  // for and how much of the aim bone the code holds; the mounted pickup gun.
  eng::Ref<eng::Animator> Anim;
  eng::Ref<eng::GameObject> GunKontener;
  eng::Ref<::GunAnim> GunAnim;
  eng::Ref<eng::Transform> LufaKont;  // her gun hand: it turns with her aim
  float BoneAlphaT = 0;
  float Angle = 0;
  float AngleSmoth = 90;  // the aim shown
  float VelS = 0;
  float BoneAlpha() const { return BoneAlphaT; }
  void SetBoneAlpha(float a) { BoneAlphaT = a; }
  // Takes the mounted pickup gun away and puts her hands down.
  void UsunBron();
  // Turns her gun hand the short way toward `Angle`.
  void ObracenieGunem();
  void Update() override;
  void Fields(eng::FieldVisitor& v) override;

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
