/*
 * Flies a thrown staff and, where it lands, grows a crack downward from it. OnEnable resets
 * everything and launches it, Update turns it along its velocity, and the first ground contact
 * freezes the body and starts RysujE. That sequence awaits OdcinekE for one segment after another;
 * each moves the last point of VektorsList, and Odswiez copies the list to the collider and both
 * lines.
 */
#include "player/LaskaEgipt.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

REGISTER_COMPONENT(LaskaEgipt);

namespace {
constexpr eng::Color kZielony{0, 1, 0, 1};
}

void LaskaEgipt::Fields(eng::FieldVisitor& v) {
  v("ZiemiaLineR", ZiemiaLineR);
  v("LawaLineR", LawaLineR);
  v("MyEdgeKol", MyEdgeKol);
  v("Part", Part);
  v("Rig", Rig);
  v("TrailSmoke", TrailSmoke);
  v("AudioHitGround", AudioHitGround);
  v("AudioHit", AudioHit);
}

void LaskaEgipt::Awake() {
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
}

// Clears what the last flight left behind, so the same object can be thrown again. The body must
// be made Dynamic here because landing leaves it Kinematic.
void LaskaEgipt::OnEnable() {
  if (Part) Part->Stop();
  HitGround = false;
  Narysowana = false;
  VektorsList.clear();
  if (TrailSmoke) TrailSmoke->emitting = true;
  if (MyEdgeKol) MyEdgeKol->SetEnabled(false);
  if (ZiemiaLineR) ZiemiaLineR->SetEnabled(false);
  if (LawaLineR) LawaLineR->SetEnabled(false);
  if (Rig) {
    Rig->SetBodyType(eng::RigidbodyType2D::Dynamic);
    Rig->SetVelocity({6, static_cast<float>(eng::Random::Range(20, 30))});
  }
  if (eng::FollowCamera2D* cam = HubLinks::ProKam()) {
    cam->AddCameraTarget(&transform(), 1, 1, 0.4f);
  }
}

// Also covers a staff switched off in mid-air, which never reached the removal in RysujE.
void LaskaEgipt::OnDisable() {
  if (eng::FollowCamera2D* cam = HubLinks::ProKam()) cam->RemoveCameraTarget(&transform(), 0.3f);
}

void LaskaEgipt::Update() {
  // After landing the body is Kinematic, so the staff keeps the angle at which it struck.
  if (!Rig || Rig->bodyType() != eng::RigidbodyType2D::Dynamic) return;
  const eng::Vec2 v = Rig->velocity();
  // A nearly still body has no usable direction, so the angle falls back to 0.
  const float kat = v.magnitude() > 1e-5f ? eng::mathf::Atan2Deg(v.y, v.x) : 0;
  transform().SetEulerAngles({0, 0, kat});
}

void LaskaEgipt::OnTriggerEnter2D(eng::Collider2D& other) {
  // Latched until the next OnEnable, so touching a second ground collider does not start another
  // crack.
  if (HitGround) return;
  const int l = other.gameObject().layer();
  if (l != Layers::Ground.number && l != Layers::Ground2.number) return;
  HitGround = true;
  if (Rig) {
    Rig->SetVelocity({});
    Rig->SetAngularVelocity(0);
    Rig->SetBodyType(eng::RigidbodyType2D::Kinematic);
  }
  StartSequence(RysujE());
}

void LaskaEgipt::Zagraj(const eng::AssetRef<AudioEvent>& e) {
  if (!e) return;
  if (eng::AudioSource* s = AudioLinks::Audio1Source()) e->Play(*s, 1);
}

eng::Sequence LaskaEgipt::RysujE() {
  if (eng::FollowCamera2D* cam = HubLinks::ProKam()) cam->RemoveCameraTarget(&transform(), 1.3f);
  if (Part) Part->Play();
  if (TrailSmoke) TrailSmoke->emitting = false;
  Zagraj(AudioHitGround);
  Zagraj(AudioHit);
  const eng::Vec3 p = transform().position();
  if (EffectService* fx = EffectService::instance) {
    fx->BubleSpam(p, 30);
    fx->DymSpam(p, 3, 5, kZielony);
  }
  for (int i = 0; i < kOdcinki; ++i) {
    // The landing point is added once, so ten segments end with eleven points. The fixed z of -4
    // is shared by the whole crack.
    if (VektorsList.empty()) VektorsList.push_back({p.x, p.y, -4});
    co_await OdcinekE();
  }
  co_await eng::NextFrame();
  Narysowana = true;
}

// One jagged step of the crack, always downward, drawn out over a few frames.
eng::Sequence LaskaEgipt::OdcinekE() {
  // A copy, not a reference: push_back may move the vector's storage, and `od` is still needed
  // below.
  const eng::Vec3 od = VektorsList.back();
  // The new point starts on top of the previous one and is then pulled out to `cel`, so the
  // segment appears to grow.
  VektorsList.push_back(od);
  const eng::Vec3 cel{od.x + eng::Random::Range(-1.3f, 1.3f), od.y - eng::Random::Range(1.1f, 1.9f),
                      -4};
  float t = 0;
  for (;;) {
    if (t >= 0.5f) break;
    t += 15 * eng::Time::deltaTime();
    // The blend starts from the current point, not from `od`. At 60 frames a second t is 0.25,
    // then 0.5: the point covers 25% of the way, then 62.5%, and the line after the loop puts it
    // exactly on `cel`.
    VektorsList.back() = eng::Vec3::Lerp(VektorsList.back(), cel, t);
    Odswiez();
    co_await eng::NextFrame();
  }
  VektorsList.back() = cel;
  Odswiez();
  Zagraj(AudioHitGround);
  if (EffectService* fx = EffectService::instance) {
    fx->BubleSpam(cel, 5);
    fx->DymSpam(cel, 3, 5, kZielony);
  }
  co_await eng::NextFrame();
}

// The collider takes points local to the staff, so its position and rotation are undone for each
// one; the lines are given the world points unchanged.
void LaskaEgipt::Odswiez() {
  if (MyEdgeKol && !VektorsList.empty()) {
    MyEdgeKol->SetEnabled(true);
    std::vector<eng::Vec2> lok;
    lok.reserve(VektorsList.size());
    for (const eng::Vec3& w : VektorsList) {
      const eng::Vec3 l = transform().InverseTransformPoint(w);
      lok.push_back({l.x, l.y});
    }
    MyEdgeKol->SetPoints(std::move(lok));
  }
  for (eng::LineRenderer* lr : {ZiemiaLineR.get(), LawaLineR.get()}) {
    if (!lr) continue;
    lr->SetEnabled(true);
    lr->SetPositions(VektorsList);
  }
}
