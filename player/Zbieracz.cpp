/*
 * Draws touched coins and pickups to the dragon and then counts them. The trigger callbacks sort a
 * contact by tag and start a sequence, which closes the object to further contacts, pulls it in
 * frame by frame and pays it out. For pickups the payout goes through Dzialaj, which may start the
 * magnet countdown. That countdown, the circle's radius and JestMagnez belong together, and
 * OnDisable has to put them back when the countdown is cut short.
 */
#include "player/Zbieracz.h"

#include <algorithm>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "player/CzymJestem.h"
#include "player/Dragon.h"
#include "player/KsiezAnim.h"
#include "player/PickUp.h"
#include "player/Player.h"
#include "player/PowerUpFly.h"
#include "services/Achivments.h"

REGISTER_COMPONENT(Zbieracz);

namespace {

// Back to the world pool, once: a hovering pickup may already have left by itself.
void DoPuli(eng::GameObject& o) {
  eng::SpawnPool* p = eng::Pools().Get("P");
  if (p && p->IsSpawned(&o)) {
    p->Despawn(&o);
  } else if (!p) {
    o.SetActive(false);
  }
}

// Depth is left out, so an object lying at another z can still come within the 0.4 at which the
// coin loops stop.
float Planarnie(eng::Vec3 a, eng::Vec3 b) { return eng::Vec2::Distance({a.x, a.y}, {b.x, b.y}); }

}  // namespace

void Zbieracz::Fields(eng::FieldVisitor& v) {
  v("trans", trans);
  v("ZebranaMoneta", ZebranaMoneta);
  v("PartMagnez", PartMagnez);
  v("CircKol", CircKol);
  v("KolNorm", KolNorm);
  v("AudioMagnesStart", AudioMagnesStart);
  v("AudioMagnesFinish", AudioMagnesFinish);
  v("JakDlugo", JakDlugo);
}

void Zbieracz::Awake() {
  if (!trans) trans = &transform();
  if (!CircKol) CircKol = gameObject().GetComponent<eng::CircleCollider2D>();
  if (CircKol) CircKol->SetRadius(KolNorm);
  instance = this;
}

// The magnet's sequence ends with the object; so does the run-wide flag, or no set
// could give a perfect jump for the rest of the run after a dragon swap.
void Zbieracz::OnDisable() {
  if (JestMagnez) HubLinks::UstawMamMagnez(false);
  // If this stayed true, the next magnet would only refill JakDlugo, with no sequence left to
  // count it down.
  JestMagnez = false;
  if (CircKol) CircKol->SetRadius(KolNorm);
  if (PartMagnez) PartMagnez->Stop();
}

void Zbieracz::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Zbieracz::OnTriggerEnter2D(eng::Collider2D& other) {
  // A coin or pickup in hand has its collider off; a contact queued in the same step
  // must not take it a second time.
  if (!other.enabled()) return;
  eng::GameObject& o = other.gameObject();
  if (o.CompareTag("C")) {
    StartSequence(ZbierzMonet(&o));
  } else if (o.CompareTag("Pick") || o.CompareTag("PickFly")) {
    StartSequence(ZbierzPickUpow(&o));
  } else if (o.CompareTag("B")) {
    StartSequence(ZbierzMonetBlue(&o));
  }
}

// A pickup that became collectable while it already lay inside the circle (it was
// touched within its wait, or its trigger came on there) has no new contact to come.
void Zbieracz::OnTriggerStay2D(eng::Collider2D& other) {
  if (!other.enabled()) return;
  eng::GameObject& o = other.gameObject();
  // ZbierzPickUpow changes the tag, so later steps of the same contact fail this test and start
  // nothing.
  if (o.CompareTag("Pick") || o.CompareTag("PickFly")) StartSequence(ZbierzPickUpow(&o));
}

// The circle sits 5 ahead with radius 5, so the search spans 0 to 10 in front of the dragon. The
// nearest by x alone decides: of one object 2 ahead and 3 up and another 4 ahead and 1 down, the
// first wins and gives 1. A target within 0.5 of the dragon's height gives 0.
int Zbieracz::Podpowiedz() {
  Zbieracz* z = instance.get();
  if (!z || !z->gameObject().activeInHierarchy()) return 0;
  const eng::Vec3 p = z->Srodek();
  constexpr float kZasieg = 5;
  const auto znalezione =
      eng::Physics2D::OverlapCircleAll({p.x + kZasieg, p.y}, kZasieg, Layers::Coins.mask());
  const eng::Collider2D* cel = nullptr;
  float najblizej = 1e9f;
  for (const eng::Collider2D* k : znalezione) {
    const eng::GameObject& o = k->gameObject();
    if (!k->enabled() || !(o.CompareTag("C") || o.CompareTag("B") || o.CompareTag("Pick") ||
                           o.CompareTag("PickFly"))) {
      continue;
    }
    const float dx = k->transform().position().x - p.x;
    if (dx > 0.5f && dx < najblizej) {
      najblizej = dx;
      cel = k;
    }
  }
  if (!cel) return 0;
  const float dy = cel->transform().position().y - p.y;
  return dy > 0.5f ? 1 : dy < -0.5f ? -1 : 0;
}

eng::Vec3 Zbieracz::Srodek() const { return trans ? trans->position() : transform().position(); }

// Moves by a fraction of the distance still left, so repeated calls also close in on a moving
// dragon. The clamp matters for blue coins, whose s outgrows 1: from there the coin lands exactly
// on the centre.
void Zbieracz::Przyciagnij(eng::GameObject& o, float s) const {
  eng::Transform& t = o.transform();
  t.SetPosition(eng::Vec3::Lerp(t.position(), Srodek(), std::clamp(s, 0.0f, 1.0f)));
}

void Zbieracz::GrajMonete() {
  if (!ZebranaMoneta) return;
  if (eng::AudioSource* s = AudioLinks::Audio1Source()) ZebranaMoneta->Play(*s, 1);
}

// s runs 0.15, 0.30, 0.45, 0.60, so the pull takes four frames at most whatever the frame rate.
// With the dragon still, 0.85 * 0.70 * 0.55 * 0.40 leaves about 13% of the starting distance. The
// coin is paid even if its object vanishes on the way; only the sound and the switching off need
// it.
eng::Sequence Zbieracz::ZbierzMonet(eng::Ref<eng::GameObject> moneta) {
  if (auto* k = moneta->GetComponent<eng::Collider2D>()) k->SetEnabled(false);
  float s = 0, d = 1000;
  int n = 0;
  co_await eng::NextFrame();
  while (s < 0.5f && d > 0.4f && moneta) {
    s += 0.15f;
    d = Planarnie(Srodek(), moneta->transform().position());
    Przyciagnij(*moneta, s);
    if (++n > 2000) break;
    co_await eng::NextFrame();
  }
  if (moneta) GrajMonete();
  RunLinks::DodajMonety(1);
  if (moneta) moneta->SetActive(false);
}

// The push grows with the offset: a coin 2 ahead and 1 up gives an impulse of (34, 17), or (12, 6)
// under a magnet, whose wider circle allows larger offsets. Coins level with or behind the player
// in x give none, and from a speed of 20 on no coin adds more.
void Zbieracz::BlueCoin(const eng::GameObject& moneta) {
  Player* p = Player::instance;
  Dragon* d = Dragon::instance;
  if (!p || !p->Rig || !d) return;
  const eng::Vec3 gracz = p->transform().position();
  const eng::Vec3 poz = moneta.transform().position();
  if (poz.x <= gracz.x || RunLinks::Boost() || d->NurkujT) return;
  if (p->Rig->velocity().magnitude() >= 20) return;
  const float mnoznik = JestMagnez ? 6.0f : 17.0f;
  p->Rig->AddForce({(poz.x - gracz.x) * mnoznik, (poz.y - gracz.y) * mnoznik},
                   eng::ForceMode2D::Impulse);
  p->Rig->SetVelocity(p->Rig->velocity() * 0.82f);
}

eng::Sequence Zbieracz::ZbierzMonetBlue(eng::Ref<eng::GameObject> moneta) {
  // Must come before the pull, since the push is worked out from where the coin lay when touched.
  BlueCoin(*moneta);
  if (auto* k = moneta->GetComponent<eng::Collider2D>()) k->SetEnabled(false);
  float s = 0, d = 1000;
  int n = 0;
  co_await eng::NextFrame();
  while (d > 0.4f && moneta) {
    // n is 0 on the first pass, so nothing moves yet; then s grows ever faster. At 60 frames a
    // second it is 55/60 after eleven passes and tops 1 on the twelfth. The cap on n ends the
    // chase if the dragon keeps moving more than 0.4 a frame.
    s += static_cast<float>(eng::Time::deltaTime()) * static_cast<float>(n);
    d = Planarnie(Srodek(), moneta->transform().position());
    Przyciagnij(*moneta, s);
    if (++n > 100) break;
    co_await eng::NextFrame();
  }
  if (!moneta) co_return;
  GrajMonete();
  eng::RunSummary::Add(RunCounters::BlueCoins, 1);
  if (EffectService::instance) EffectService::instance->CoinBlueAnim(Srodek());
  moneta->SetActive(false);
}

eng::Sequence Zbieracz::ZbierzPickUpow(eng::Ref<eng::GameObject> pickup) {
  if (pickup->CompareTag("Pick")) {
    if (auto* pu = pickup->GetComponent<PickUp>()) {
      if (pu->Kol) pu->Kol->SetEnabled(false);
      // Kinematic, so that gravity and pushes do not work against the pull.
      if (pu->Rig) pu->Rig->SetIsKinematic(true);
    }
  } else if (auto* fly = pickup->GetComponent<PowerUpFly>()) {
    if (fly->MyKol) fly->MyKol->SetEnabled(false);
    fly->Stop = true;
    if (fly->Part) fly->Part->Stop();
  }
  // Whatever happens next, this pickup is in hand: no later contact takes it again.
  pickup->SetTag("Untagged");
  float s = 0;
  int n = 0;
  co_await eng::NextFrame();
  while (s < 0.4f && pickup) {
    // The fixed 0.15 ends the loop within three passes even when deltaTime is 0; at 60 frames a
    // second s goes 0.15, 0.32, 0.50.
    s += static_cast<float>(eng::Time::deltaTime()) * static_cast<float>(n) + 0.15f;
    Przyciagnij(*pickup, s);
    if (++n > 100) break;
    co_await eng::NextFrame();
  }
  // Cleared away meanwhile (the pools are emptied at the run's end): nothing is counted.
  if (!pickup || !pickup->activeInHierarchy()) co_return;
  if (auto* czym = pickup->GetComponent<CzymJestem>()) {
    Dzialaj(*czym);
    if (czym->DzwiekZebrania) {
      if (eng::AudioSource* s4 = AudioLinks::Audio4Source()) czym->DzwiekZebrania->Play(*s4, 1);
    }
  }
  eng::RunSummary::Add(RunCounters::Pickups, 1);
  if (EffectService::instance) {
    eng::Vec3 gracz = Player::instance ? Player::instance->transform().position() : Srodek();
    EffectService::instance->IskrySpam(gracz, 10);
  }
  if (pickup) DoPuli(*pickup);
}

void Zbieracz::Wystaw(const std::string& sciezka) {
  auto prefab = eng::Engine::Get().resources().LoadPrefab(sciezka);
  eng::SpawnPool* p = eng::Pools().Get("P");
  if (!prefab || !p) {
    eng::Log::Debug("Zbieracz: no template '", sciezka, "' or no world pool");
    return;
  }
  p->Spawn(prefab, Srodek(), eng::Quat::identity());
}

// The branches are separate tests, not a chain, so the dragon test on Item runs whatever the Name
// is. A kind that matches none has no effect here, yet ZbierzPickUpow still counts the pickup.
void Zbieracz::Dzialaj(CzymJestem& czym) {
  const std::string& kind = czym.Name;
  Achivments* ach = Achivments::instance;
  EffectService* fx = EffectService::instance;
  if (kind == "ExtraLife") {
    eng::RunSummary::Add(RunCounters::PickLife, 1);
    if (ach) {
      ++ach->IlosZebranegoSerca;
      const PlayerData* pd = ach->IlosZebranegoSerca > 2 ? ProfileLinks::InstDataKlas() : nullptr;
      if (pd && !pd->UpgradeItems.empty() && pd->UpgradeItems[0] == 6)
        ach->Sprawdz("SuchABigHeart");
    }
    const float life = RunLinks::LifeT(), max = RunLinks::LifeMaxSetup();
    // A whole life is added only if it fits: with 2.5 of 3, 3.5 would not, so life is set to the
    // maximum instead.
    if (life + 1 <= max) {
      RunLinks::SetLife(life + 1);
    } else if (Player::instance) {
      Player::instance->SetLife(max);
    }
    if (fx) fx->SpamComboPickUpefekt(trans.get(), Srodek(), "ExtraLife");
  }
  if (kind == "Magnes") {
    eng::RunSummary::Add(RunCounters::PickMagnet, 1);
    // Set before the sequence that reads it starts. A second magnet only refills the count, as a
    // second MagnezE on the same counter would run it down twice as fast.
    JakDlugo = kTikiMagnesu;
    if (!JestMagnez) {
      JestMagnez = true;
      HubLinks::UstawMamMagnez(true);
      StartSequence(MagnezE());
    }
    AudioLinks::Audio3FromString(AudioMagnesStart, 1, 1);
  }
  if (kind == "Bubble") {
    eng::RunSummary::Add(RunCounters::PickBubble, 1);
    eng::Log::Debug("Bubbleeeeeeee");
    Wystaw("BubbleBomb");
  }
  if (kind == "Medal") {
    eng::RunSummary::Add(RunCounters::PickMedal, 1);
    Wystaw("MedalBomb");
  }
  if (czym.Item && czym.Item->JestemSmokiem) {
    eng::RunSummary::Add(RunCounters::PickDragon, 1);
    RunLinks::ZebranySmokF(*czym.Item);
  }
  Dragon* d = Dragon::instance;
  if (kind.size() >= 3 && kind.compare(0, 3, "Gun") == 0 && d && d->KsiezAnimSkr) {
    eng::RunSummary::Add(RunCounters::PickGun, 1);
    if (czym.Item) {
      d->KsiezAnimSkr->NadajNowaBron(*czym.Item);
      if (ach) {
        ach->UzytaBron(*czym.Item);
        if (czym.Item->NazwaPomocDlaM == "Gun6" && ++ach->MissileLaunCollected >= 5) {
          ach->Sprawdz("RocketInMyPocket");
        }
      }
    }
  }
  if (kind == "20_Coins") {
    eng::RunSummary::Add(RunCounters::PickCoins, 1);
    RunLinks::DodajMonety(20);
    if (fx) fx->SpamComboPickUpefekt(trans.get(), Srodek(), "20_Coins");
  }
}

// A hundred ticks of 0.1 s make about ten seconds, and a refill of JakDlugo in the middle simply
// lengthens the loop. The lines after it undo the same state as OnDisable, so a change to one
// belongs in the other.
eng::Sequence Zbieracz::MagnezE() {
  if (PartMagnez) PartMagnez->Play();
  if (CircKol) CircKol->SetRadius(kPromienMagnesu);
  while (JakDlugo > 0) {
    co_await eng::WaitForSeconds(0.1);
    --JakDlugo;
  }
  if (PartMagnez) PartMagnez->Stop();
  if (CircKol) CircKol->SetRadius(KolNorm);
  JestMagnez = false;
  HubLinks::UstawMamMagnez(false);
  AudioLinks::Audio3FromString(AudioMagnesFinish, 1, 1);
}
