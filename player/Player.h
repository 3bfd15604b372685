#pragma once
// The dragon's body: turns damage into lost life, shows it as cracks where the hit came
// from, flashes red and sheds scraps, and at zero life plays the death (the body and
// then each tail segment burst one after another, the rider falls, maybe a tombstone)
// before calling the run's game over. It owns the tail and the special kinds of dragon
// (timed, immortal, the Tsunami dragon with its small dragons, the finger dragon, the
// black dragon with stain masks), and a once-a-second guard that slows the game near
// the end of the streamed world and lifts a dragon that fell out of it.
//
// The life itself is kept by the run statistics (PlayerManager::LifeT).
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
class Renderer;
class Rigidbody2D;
class SkeletonAnimation;
class Transform;
}  // namespace eng
class Dragon;
class DragonOgon;
class PlumMaska;

class Player : public eng::Component {
 public:
  inline static eng::Ref<Player> instance;

  // Seconds a timed dragon lasts, one tick a second.
  static constexpr int kTikiSmokaCzasowego = 18;

  bool JestemTsunami = false;
  bool JestemNiesmiertelny = false;
  bool Finger_ = false;
  eng::TemplateRef PrefabMalySmok;
  bool PowerUp = false;  // a timed dragon
  eng::Ref<eng::Rigidbody2D> Rig;
  std::vector<eng::Ref<eng::Renderer>> Rozw2D;  // every crack of the body and the tail
  std::vector<int> LisaRozw;                    // the cracks shown now, as indices into Rozw2D
  eng::Color MojKolor = eng::Color::white();
  std::vector<std::string> ImpactSounds;  // sound names
  eng::Ref<eng::Transform> trans;
  eng::Ref<Dragon> DragonSkr;
  eng::Ref<eng::Transform> DragonPozOgon;
  std::vector<eng::TemplateRef> SkrawkiDoZesp;
  std::vector<eng::Ref<eng::Transform>> DoSkasowaniaMaleSmokczi;
  std::vector<eng::Ref<DragonOgon>> Ogon_;
  std::vector<eng::Ref<eng::Transform>> OgonLista;
  std::vector<eng::Ref<PlumMaska>> PlumMaskList;
  std::vector<eng::Ref<eng::Renderer>> ListaSrajtow;  // everything that flashes red
  bool Deth = false;
  eng::Ref<eng::Transform> SrodekTrail;
  std::vector<eng::Ref<eng::SkeletonAnimation>> MySkelSpine;
  std::vector<eng::Ref<eng::Renderer>> MySprajts;
  std::vector<eng::Ref<eng::Renderer>> MyRozw2D;
  eng::AssetRef<AudioEvent> AudioHurt;
  eng::Ref<eng::GameObject> Kontener;
  float VelX = 0;
  float Vel = 0;
  bool CzarnySmok = false;
  eng::Vec3 LastPozHit;
  int idSkr = 0;

  // A hit of power `Moc` from `Poz`; nothing while the dragon cannot be hurt.
  void Dostal(eng::Vec3 Poz, float Moc);
  float Life() const;
  // Lower life flashes and cracks the body; none left starts the death.
  void SetLife(float value);
  void Zabity();
  // The run's dragon as the streaming, the camera and the hub follow it: the active body,
  // whether it digs, walks or flies, or else an active dive controller on its own.
  static eng::Transform* Gracz();
  // The end of a timed dragon: back to the player's own dragon.
  void WylaczSmoka();
  void SpamujSkrawek(eng::Vec3 Poz);
  // The hidden crack nearest `Poz` (the first of equals); 0 with none hidden.
  int FindClosest(eng::Vec3 Poz) const;
  // How many of `n` cracks show at `life` of `lifeMax` (halves go to the even side).
  static int IleRysDlaZycia(float life, float lifeMax, int n);

  eng::Sequence DethE();
  eng::Sequence UpadekKsiezniczkiE();
  eng::Sequence MigniecieE();
  eng::Sequence SprPozSmoka();
  eng::Sequence SmokCzasowyE();
  eng::Sequence MaleSmokiE();
  eng::Sequence PierwszaSekundaE();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ZbudujOgon();
  void UstawRysy(float value);
  void PokazRyse(int i);
  bool RysaWidoczna(int i) const;
  void Pokaz(int i, bool on);
  void Wybuch(eng::Vec3 p, int skrawki, int dymy);
  bool migniecie_ = false;
};
