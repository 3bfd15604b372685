/*
 * Flies an arrow from its spawn to its hit. OnSpawned gives it speed and a time limit, FixedUpdate
 * keeps it turned along its flight, and the trigger handler picks the effect by the layer of what
 * was touched. Ground and bricks end in Usun, while a hit on the dragon leaves the arrow flying.
 * Awake has to find the body first, since the speed and the turning both depend on Rig.
 */
#include "opponents/Arrow.h"

#include <cmath>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/Layers.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Dragon.h"
#include "player/Player.h"
#include "services/Achivments.h"

REGISTER_COMPONENT(Arrow);

void Arrow::Fields(eng::FieldVisitor& v) {
  v("MocZabijaniaa", MocZabijaniaa);
  v("Rig", Rig);
  v("Moc", Moc);
  v("ArrowAnim", ArrowAnim);
  v("HitSound", HitSound);
}

void Arrow::Methods(eng::MethodTable& t) { t.Add("Usun", &Arrow::Usun); }

void Arrow::Awake() {
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
}

void Arrow::OnSpawned() {
  trans = &transform();
  if (Rig) {
    // The barrel's left is read from the rotation the arrow was spawned with, so this comes before
    // the reset below. An unturned barrel with Moc 20 gives a velocity of 20 to the left.
    const eng::Vec3 lewo = transform().right() * -Moc;
    Rig->SetVelocity({lewo.x, lewo.y});
  }
  // Only an arrow the pool handed out gets the kZycie limit; one placed by other means flies until
  // it hits something.
  if (eng::SpawnPool* pool = eng::Pools().Get("P"); pool && pool->IsSpawned(&gameObject()))
    pool->Despawn(&gameObject(), kZycie);
  transform().SetRotation(eng::Quat::identity());
  if (Rig) Rig->SetRotation(0);
}

void Arrow::FixedUpdate() {
  if (!Rig) return;
  const eng::Vec2 v = Rig->velocity();
  // The factor turns radians into degrees, and the added 180 makes the left end lead. Falling
  // straight down, v = (0, -20) gives -90, so the body is set to 90. A resting arrow has no
  // direction and takes angle 0.
  angle = (v.x == 0 && v.y == 0) ? 0 : std::atan2(v.y, v.x) * 57.29578f;
  Rig->SetRotation(angle + 180);
}

void Arrow::Usun() {
  eng::SpawnPool* pool = eng::Pools().Get("P");
  if (pool && pool->IsSpawned(&gameObject())) {
    pool->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}

void Arrow::OnTriggerEnter2D(eng::Collider2D& other) {
  // An arrow already out of play may not hit a second thing.
  if (!gameObject().activeInHierarchy()) return;
  eng::GameObject& o = other.gameObject();
  const int layer = o.layer();
  if (layer == Layers::Ground.number || layer == Layers::Ground2.number) {
    WZiemie();
    if (!ArrowAnim.empty()) {
      if (eng::SpawnPool* pool = eng::Pools().Get("P"))
        pool->Spawn(ArrowAnim, transform().position(), transform().rotation());
    }
    Usun();
  } else if (layer == Layers::Buildings.number) {
    WZiemie();
    if (EffectService* e = EffectService::instance)
      e->KamienieCeglaSpam(transform().position(), 4, {0.5f, 0.5f, 0.5f, 1});
    Usun();
  } else if ((layer == Layers::DragonBody.number && o.CompareTag("D")) ||
             layer == Layers::DragonSecond.number) {
    WSmoka(o);
  }
}

void Arrow::WZiemie() {
  if (!HitSound || !AudioLinks::JestAudioManager()) return;
  PositionalSound* m = PositionalSound::instance;
  if (eng::AudioSource* s = AudioLinks::Audio3Source())
    HitSound->Play(*s, m ? m->OdlVel(transform().position()) : 1.0f);
}

// Layer 18 is also a truck's boarding trigger: only the dragon's own collider counts there.
namespace {
bool ToSmok(const eng::GameObject& o) {
  // Any other layer passes at once, because the caller has already checked the tag of a DragonBody
  // object.
  if (o.layer() != Layers::DragonSecond.number) return true;
  if (o.CompareTag("Car")) return false;
  Dragon* d = Dragon::instance.get();
  return d && (&o == &d->gameObject() || o.transform().IsChildOf(d->transform()));
}
}  // namespace

void Arrow::WSmoka(eng::GameObject& trafiony) {
  if (!ToSmok(trafiony)) return;
  const eng::Vec3 p = transform().position();
  if (PositionalSound* m = PositionalSound::instance) m->AudioMetalImpPlay(p);
  // The stuck arrow is made a child of what was hit, so it moves along with it.
  if (eng::Prefab* szablon = ArrowAnim.get())
    eng::Instantiate(*szablon, p, transform().rotation(), &trafiony.transform());
  eng::RunSummary::Add(RunCounters::ArrowHits, 1);
  Player* gracz = Player::instance.get();
  if (!gracz) return;
  gracz->Dostal(p, MocZabijaniaa);
  Achivments* a = Achivments::instance;
  // Life is read after Dostal, so only a hit that leaves the player without life goes further. The
  // stop flag then keeps later arrows from counting the same death, and the achievement is checked
  // once the count reaches 3.
  if (gracz->Life() > 0 || !a || a->ZabityStrzalaBStop) return;
  a->ZabityStrzalaBStop = true;
  a->ZabityStrzalaB = true;
  ++a->ZabityPrzezStrzale;
  if (a->ZabityPrzezStrzale > 2) a->Sprawdz("Kamikaze");
}
