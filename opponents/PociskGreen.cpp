/*
 * Carries a goo blob from activation to impact. OnEnable undoes what Wylacz switched off, so a
 * reused blob starts whole, and sets it flying. Trigger contacts deal with the dragon, solid
 * collisions with ground and bricks. Dragon and ground hits end in Wylacz, which stops the blob at
 * once but delays its despawn; a brick leaves it flying.
 */
#include "opponents/PociskGreen.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "opponents/PartKol.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "player/Player.h"

REGISTER_COMPONENT(PociskGreen);

namespace {
constexpr eng::Color kZielony{0, 1, 0, 1};
float Pitch() { return eng::Random::Range(0.89f, 1.22f); }
}  // namespace

void PociskGreen::Fields(eng::FieldVisitor& v) {
  v("Kol", Kol);
  v("DoWYl", DoWYl);
  v("Rig", Rig);
  v("ObiektToSpam", ObiektToSpam);
  v("SpeedX", SpeedX);
  v("PlamaMaz", PlamaMaz);
  v("PArtDym", PArtDym);
  v("MocRazenia", MocRazenia);
  v("SpamujGluta", SpamujGluta);
  v("SpamujWyrwe", SpamujWyrwe);
}

void PociskGreen::Methods(eng::MethodTable& t) { t.Add("Wylacz", &PociskGreen::Wylacz); }

void PociskGreen::Awake() {
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  if (!Kol) Kol = gameObject().GetComponent<eng::Collider2D>();
}

void PociskGreen::OnEnable() {
  if (Kol) Kol->SetEnabled(true);
  if (Rig) {
    // Wylacz leaves the body kinematic and unsimulated, so both are restored before the velocity
    // is set.
    Rig->SetBodyType(eng::RigidbodyType2D::Dynamic);
    Rig->SetSimulated(true);
    // Two minus signs cancel: local (-1, 0, 0) times a SpeedX of -40 gives (40, 0), so an
    // unrotated blob flies right.
    const eng::Vec3 d = transform().TransformDirection({-1, 0, 0}) * SpeedX;
    Rig->SetVelocity({d.x, d.y});
  }
  if (DoWYl) DoWYl->SetActive(true);
  if (PArtDym) PArtDym->Play();
}

void PociskGreen::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  // Any other trigger is passed through without using the blob up.
  if (o.layer() != Layers::DragonBody.number || (!o.CompareTag("H") && !o.CompareTag("D"))) return;
  const eng::Vec3 p = transform().position();
  EffectService* fx = EffectService::instance;
  if (PositionalSound* s = PositionalSound::instance) s->AudioFryyPlay(p);
  // A part without a mask gets no stain, yet the hit goes on and costs life all the same.
  PartKol::Poplam(PlamaMaz, o);
  if (SpamujWyrwe) {
    if (fx) fx->ExplodSpam(p);
    if (AudioEvent* boom = HubLinks::ExploAudio()) {
      if (eng::AudioSource* src = AudioLinks::Audio4Source()) boom->Play(*src, 1);
    }
  }
  eng::RunSummary::Add(RunCounters::DragonHits, "goo", 1);
  // Life is lowered directly instead of through Dostal: 3 with a MocRazenia of 0.5 becomes 2.5.
  if (Player* gracz = Player::instance.get()) gracz->SetLife(gracz->Life() - MocRazenia);
  if (fx) fx->DymSpam(p, 2, 5, kZielony);
  if (AudioLinks::JestAudioManager()) AudioLinks::Audio2FromString("Splash", Pitch(), 1);
  Wylacz();
}

void PociskGreen::OnCollisionEnter2D(eng::Collision2D& c) {
  eng::GameObject* o = c.gameObject();
  if (!o) return;
  const int layer = o->layer();
  if (layer == Layers::Ground.number) {
    NaZiemi(c);
    return;
  }
  if (layer == Layers::Bricks.number || layer == Layers::BricksPlain.number) {
    const eng::Vec3 at = o->transform().position();
    if (EffectService* fx = EffectService::instance) {
      fx->DymSpam(at, 1, 2, kZielony);
      fx->SpamKasownik(at);
    }
    o->SetActive(false);
    // The blob flies on: a brick is no ground.
    if (Rig) {
      // The collision has already changed the velocity, so the launch speed is set again, along
      // the way the blob faces now.
      const eng::Vec3 d = transform().TransformDirection({-1, 0, 0}) * SpeedX;
      Rig->SetVelocity({d.x, d.y});
    }
  }
}

void PociskGreen::NaZiemi(eng::Collision2D& c) {
  EffectService* fx = EffectService::instance;
  const eng::Vec3 p = transform().position();
  if (SpamujGluta) {
    // The ground object's own position is only a fallback for a collision without contact points.
    // OnCollisionEnter2D has already ruled out a null object.
    eng::Vec3 at = c.gameObject()->transform().position();
    if (c.contactCount() > 0) {
      const eng::Vec2 cp = c.GetContact(0).point;
      at = {cp.x, cp.y, 0};
    }
    if (eng::SpawnPool* pool = eng::Pools().Get("P"); pool && !ObiektToSpam.empty()) {
      // Turns the splat's up side back towards the blob. A blob at (0, 5) touching (0, 0) gives
      // -90 + 90 = 0, an upright splat; one touching a wall straight to its right gives 0 + 90 =
      // 90.
      const float kat = eng::mathf::Atan2Deg(at.y - p.y, at.x - p.x) + 90;
      if (eng::GameObject* s =
              pool->Spawn(ObiektToSpam, {at.x, at.y, 0}, eng::Quat::Euler(0, 0, kat))) {
        pool->Despawn(s, 5);
      }
    }
    if (AudioLinks::JestAudioManager()) {
      PositionalSound* s = PositionalSound::instance;
      AudioLinks::Audio2FromString("Splash", Pitch(), s ? s->OdlVel(p) : 1.0f);
    }
    if (fx) fx->DymSpam(p, 2, 4, kZielony);
  }
  // Independent of SpamujGluta, so one blob can both splat and blast. Here the boom also needs the
  // effect service, unlike in the dragon hit.
  if (SpamujWyrwe && fx) {
    fx->SpamPekniecie(p, static_cast<float>(eng::Random::Range(1, 3)));
    fx->ExplodSpam(p);
    if (AudioEvent* boom = HubLinks::ExploAudio()) {
      if (eng::AudioSource* src = AudioLinks::Audio4Source()) boom->Play(*src, 1);
    }
    fx->DymSpam(p, 2, 10, {1, 0.92156863f, 0.015686275f, 1});
    fx->SkrawkiSpam(p, 20, {0, 0, 0, 1});
  }
  Wylacz();
}

void PociskGreen::Wylacz() {
  if (EffectService* fx = EffectService::instance) fx->BubleSpam(transform().position(), 15);
  // The despawn is put off by 3, so the collider, the body and DoWYl are switched off by hand
  // below; otherwise the waiting blob could hit again. A blob the pool did not hand out gets only
  // those switches.
  if (eng::SpawnPool* pool = eng::Pools().Get("P"); pool && pool->IsSpawned(&gameObject()))
    pool->Despawn(&gameObject(), 3);
  if (Kol) Kol->SetEnabled(false);
  if (Rig) {
    Rig->SetBodyType(eng::RigidbodyType2D::Kinematic);
    Rig->SetSimulated(false);
  }
  if (DoWYl) DoWYl->SetActive(false);
}
