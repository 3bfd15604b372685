#include "player/Dragon.h"
#include "platform/core/JsonText.h"

#include <algorithm>
#include <cmath>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/RunCounters.h"
#include "core/RunLinks.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Gesture.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "player/KsiezAnim.h"
#include "player/LawaBoost.h"

REGISTER_COMPONENT(Dragon);

namespace {

eng::Vec2 V2(eng::Vec3 p) { return {p.x, p.y}; }

void Graj(eng::ParticleSystem* p, bool on) {
  if (!p) return;
  if (on) {
    p->Play();
  } else {
    p->Stop();
  }
}

}  // namespace

void Dragon::Fields(eng::FieldVisitor& v) {
  v("AnimGlowa", AnimGlowa);
  v("AnimGlowaName", AnimGlowaName);
  v("KtorySmok", KtorySmok);
  v("PartDopalacze", PartDopalacze);
  v("EfektDopalacze", EfektDopalacze);
  v("BoostSound", BoostSound);
  v("TrailPodstawowyZiemi", TrailPodstawowyZiemi);
  v("TrailBoostZiemi", TrailBoostZiemi);
  v("MaskaKolka", MaskaKolka);
  v("SmokeTraill", SmokeTraill);
  v("BoostTraill", BoostTraill);
  v("Maska", Maska);
  v("LawaBoostSprajty", LawaBoostSprajty);
  v("AudioTrail", AudioTrail);
  v("myKol", myKol);
  v("myKol2", myKol2);
  v("Kierunek", Kierunek);
  v("Speed", Speed);
  v("MaxSpeedY", MaxSpeedY);
  v("MaxSpeedX", MaxSpeedX);
  v("MinSpeedX", MinSpeedX);
  v("Force_PodZiemia_Nurkuj_False", Force_PodZiemia_Nurkuj_False);
  v("Force_PodZiemia_Nurkuj_True", Force_PodZiemia_Nurkuj_True);
  v("Force_WGorze_Nurkuj_False", Force_WGorze_Nurkuj_False);
  v("Force_WGorze_Nurkuj_True", Force_WGorze_Nurkuj_True);
  v("JumpFromGroundForce", JumpFromGroundForce);
  v("ForcePoKrawedzi", ForcePoKrawedzi);
  v("SpowalniaczWlocie", SpowalniaczWlocie);
  v("MinSpeedXPodZiem", MinSpeedXPodZiem);
  v("ExtraSpeedUnderGr", ExtraSpeedUnderGr);
  v("Skocznosc", Skocznosc);
  v("ZiemiaLayer", ZiemiaLayer);
  v("RigidLayer", RigidLayer);
  v("SnowSound", SnowSound);
  v("CeglySound", CeglySound);
  v("GroundLoopAudio", GroundLoopAudio);
  v("LoopAudio", LoopAudio);
  v("WyskokiAudio", WyskokiAudio);
  v("PartikleGround", PartikleGround);
  v("RodzajeBoost", RodzajeBoost);
  v("TimeNurkPodzT", TimeNurkPodzT);
}

void Dragon::Methods(eng::MethodTable& t) {
  t.Add("SetNurkuj", &Dragon::SetNurkuj);
  t.Add("LimityPredkosci", &Dragon::LimityPredkosci);
}

// ---- lifecycle ----

void Dragon::UstawWarstwy(uint32_t ziemia) {
  for (int l = 0; l < 32; ++l) {
    if ((ziemia & (1u << l)) == 0) continue;
    eng::Physics2D::SetLayerCollision(Layers::DragonDive.number, l, false);
    eng::Physics2D::SetLayerCollision(Layers::DragonSecond.number, l, false);
  }
}

void Dragon::Awake() {
  Graj(PartikleGround.get(), false);
  instance = this;
  Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  if (MaskaKolka) MaskaKolka->SetEnabled(false);
  if (TrailPodstawowyZiemi) TrailPodstawowyZiemi->emitting = false;
  Audio = gameObject().GetComponent<eng::AudioSource>();
  if (SmokeTraill) SmokeTraill->emitting = false;
  if (BoostTraill) BoostTraill->emitting = false;
  if (Maska) Maska->SetActive(false);
  if (LawaBoostSprajty) LawaBoostSprajty->SetActive(false);
  UstawWarstwy(ZiemiaLayer);
  if (!BoostSound.empty()) boostClip_ = eng::AudioSystem::Get().LoadClip(BoostSound);
  StartSequence(StartE());
  // The movement needs its body and both colliders; the rest only decorates it.
  if (!Rig || !myKol || !myKol2) {
    eng::Log::Warning("Dragon '", gameObject().name(),
                      "': no rigid body or collider (Rig, myKol, myKol2); it will not move");
  }
}

void Dragon::OnEnable() {
  if (!subscribed_) {
    subscribed_ = true;
    eng::Input::OnTouchStart().Add(this, &Dragon::On_TouchStart);
    eng::Input::OnTouchDown().Add(this, &Dragon::On_TouchDown);
    eng::Input::OnTouchUp().Add(this, &Dragon::On_TouchUp);
  }
}

// The burst out of the castle tower. It runs as the dragon is made, so a swap that
// hands the new body the old one's speed right after making it has the last word.
eng::Sequence Dragon::StartE() {
  if (Rig) Rig->SetVelocity({5, 20});
  // The blast the dragon drops on leaving the ground is as big as the dragon.
  if (EffectService* e = EffectService::instance; e && e->pola.BombDragonSkr && myKol) {
    float r = myKol->radius();
    e->pola.BombDragonSkr->transform().SetLocalScale({2 * r, 2 * r, r});
  }
  co_return;
}

void Dragon::OnDisable() {
  if (subscribed_ && eng::Engine::Exists()) {
    eng::Input::OnTouchStart().Remove(this, &Dragon::On_TouchStart);
    eng::Input::OnTouchDown().Remove(this, &Dragon::On_TouchDown);
    eng::Input::OnTouchUp().Remove(this, &Dragon::On_TouchUp);
  }
  subscribed_ = false;
}

void Dragon::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

// ---- properties ----

int Dragon::WarstwaKol2() const { return myKol2 ? myKol2->gameObject().layer() : -1; }

void Dragon::SetWarstwaKol2(int layer) {
  if (myKol2) myKol2->gameObject().SetLayer(layer);
}

bool Dragon::Kol1Wlaczony() const { return myKol && myKol->enabled(); }

void Dragon::SetNurkuj(bool v) {
  NurkujT = v;
  if (v) {
    if (myKol) myKol->SetEnabled(false);
    SetWarstwaKol2(Layers::DragonDive.number);
    if (AnimGlowa) AnimGlowa->Play(AnimGlowaName, 0, 0);
  } else if (!ZRigidBody) {
    // With a loose body overlapping, the physics step puts the layer back once it has
    // gone: switching now would fling the two apart.
    SetWarstwaKol2(Layers::DragonSecond.number);
  }
}

void Dragon::SetUnderGround(bool v) {
  if (v == UnderGroundT) return;
  UnderGroundT = v;
  PokazTunel();
  if (v) {
    RunLinks::PodZiemiaNaliczaj();
    Graj(PartikleGround.get(), true);
    if (KsiezAnimSkr) KsiezAnimSkr->UnderGroundOn();
  } else {
    Graj(PartikleGround.get(), false);
    if (KsiezAnimSkr) KsiezAnimSkr->UnderGroundOf();
  }
}

void Dragon::SetNaKrawedzi(bool v) {
  NaKrawedziT = v;
  if (v) {
    if (Audio) {
      if (!LoopAudio.empty()) Audio->SetClip(eng::AudioSystem::Get().LoadClip(LoopAudio));
      Audio->Play();
      Audio->SetMute(false);
      Audio->SetVolume(0.1f);
    }
    if (KsiezAnimSkr) KsiezAnimSkr->HitOnGround();
  } else if (Audio) {
    Audio->SetVolume(0.4f);
    if (!UnderGroundT) Audio->SetMute(true);
  }
}

// ---- touches ----

// The input layer tells of a held finger only from the frame after it went down; the
// start counts as the first of those reports, or the dive would end in its first frame.
void Dragon::On_TouchStart(const eng::Gesture&) {
  SetNurkuj(true);
  TouchDown = true;
}

void Dragon::On_TouchDown(const eng::Gesture&) {
  TouchDown = true;
  Kierunek = 1;
  TimeNurkPodzT = 0.7f;
}

void Dragon::On_TouchUp(const eng::Gesture&) {
  SetNurkuj(false);
  TouchDown = false;  // a tap within one frame ends where it began
}

void Dragon::On_SwipeEnd(const eng::Gesture&) {
  if (InBoostFinger || RodzajeBoost != 0) return;
  InBoostFinger = true;
  StartSequence(InBoostFingerE_0({0, 0}));
}

// ---- every frame ----

void Dragon::Update() {
  if (TouchDown) {
    TouchDown = false;
    if (!NurkujT) SetNurkuj(true);
  } else if (NurkujT) {
    SetNurkuj(false);
  }

  if (!AudioTrail) return;
  if (Vel > 10 && AudioTrail->mute()) {
    if (SmokeTraill && HubLinks::AvrFps() > 35) {
      SmokeTraill->emitting = true;
    }
    AudioTrail->SetMute(false);
  } else if (!AudioTrail->mute() && (Vel < 10 || UnderGroundT)) {
    if (SmokeTraill) SmokeTraill->emitting = false;
    AudioTrail->SetMute(true);
  }
}

// ---- the physics step ----

void Dragon::FixedUpdate() {
  if (!Rig || !myKol || !myKol2) return;
  DiveCycle();
}

// The damping factors here and through the physics step (× 0.99 and the like) act once
// per physics step. A step is 0.02 s × the time factor of game time, so steps come 50 a
// real second whatever the factor (down to 0.1, where the step stops shrinking): under
// slow motion the damping acts per real second, and so far harder per second of game
// time than at full speed.
void Dragon::LimityPredkosci() {
  eng::Vec2 v = Rig->velocity();
  if (std::fabs(v.x) > MaxSpeedX && !NaKrawedziT) Rig->SetVelocity(v = {v.x * 0.99f, v.y});
  if (NaKrawedziT && HubLinks::JestHub()) Rig->AddForce({HubLinks::Przyspieszenie(), 0});
  if (std::fabs(v.y) < MaxSpeedY) Rig->SetVelocity(v = {v.x, v.y * 0.99f});
  if (v.x < MinSpeedX) {
    Rig->SetVelocity({v.x * 0.99f, v.y});
    Rig->AddForce({50, 0});
  }
}

// Inside the ground now and still after this physics step's move: the trail is laid
// and the disc drawn where the step leaves the dragon.
bool Dragon::WZiemi(eng::Vec2 p) const {
  const eng::Vec2 krok = Rig ? Rig->velocity() * eng::Time::fixedDeltaTime() : eng::Vec2{};
  return eng::Physics2D::OverlapPoint(p, ZiemiaLayer) != nullptr &&
         eng::Physics2D::OverlapPoint(p + krok, ZiemiaLayer) != nullptr;
}

void Dragon::PokazTunel() {
  if (MaskaKolka) {
    const eng::RenderBounds b = MaskaKolka->bounds();
    MaskaKolka->SetEnabled(UnderGroundT && b.valid && WZiemi({(b.min.x + b.max.x) / 2, b.max.y}));
  }
  if (!TrailPodstawowyZiemi) return;
  eng::TrailRenderer& trail = *TrailPodstawowyZiemi;
  const eng::Vec2 p = V2(trail.transform().position());
  // All of the ribbon's width under the surface, not just the point it lays.
  const bool emituj = UnderGroundT && WZiemi({p.x, p.y + trail.startWidth * 0.5f});
  // Back in the ground after a stretch outside it (a hop): the old ribbon would join
  // the new one straight across the air.
  constexpr float kLuka = 1.0f;
  if (emituj && !trail.emitting && trail.positionCount() > 0 &&
      eng::Vec2::Distance(trail.GetPosition(trail.positionCount() - 1), p) > kLuka) {
    trail.Clear();
  }
  trail.emitting = emituj;
}

float Dragon::WysokoscDzwieku(float v) { return std::min(v, 20.0f) / 15.0f; }

float Dragon::SilaWyskoku(float timeG) const {
  return timeG > 10 ? JumpFromGroundForce + timeG / 20 : 0;
}

// Each physics step: the speed kept within its limits and the body along its flight,
// the probes, then whichever of the surface run, the flight and the dig applies; a
// dive that has ended outside the ground bursts out in the jump.
void Dragon::DiveCycle() {
  LimitSpeedAndTurn();
  const Probe probe = ProbeGround();
  EnterOrLeaveGround();
  PokazTunel();
  FeelSurface();
  PushLooseBodies(probe);
  RunOnSurface();
  Fly();
  if (ZZiemiaKol) {
    Dig();
  } else {
    BurstOut();
  }
}

// The speed limits, the speed others read, and the body turned along its flight.
void Dragon::LimitSpeedAndTurn() {
  LimityPredkosci();
  const eng::Vec2 v = Rig->velocity();
  VelX = v.x;
  Vel = v.magnitude();
  Rig->MoveRotation(Vel > 2 ? eng::mathf::Atan2Deg(v.y, v.x) : 0);
}

// Is the dragon's centre inside ground? Inside a building it digs through it.
Dragon::Probe Dragon::ProbeGround() {
  eng::Transform& t = transform();
  const Probe probe{V2(t.position()), myKol->radius() * 0.5f * t.localScale().x};
  ZZiemiaKol =
      eng::Physics2D::OverlapCircleNonAlloc(probe.at, probe.radius, KoliTemp, ZiemiaLayer) > 0;
  if (ZZiemiaKol && KoliTemp[0] && KoliTemp[0]->gameObject().layer() == Layers::Buildings) {
    wBudynku();
    const eng::Vec2 v = Rig->velocity();
    if (v.y > 0) Rig->SetVelocity({v.x, v.y * 0.99f});
  }
  return probe;
}

// Into the ground with a sound and the underground loop; out of it in silence (the
// jump's sound comes with the burst).
void Dragon::EnterOrLeaveGround() {
  if (!ZZiemiaKol && UnderGroundT) {
    SetUnderGround(false);
    if (Audio) Audio->SetMute(true);
  } else if (ZZiemiaKol && !UnderGroundT) {
    PlayWyskok();
    BylPodZiemia = true;
    SetUnderGround(true);
    if (Audio) {
      if (!GroundLoopAudio.empty()) {
        Audio->SetClip(eng::AudioSystem::Get().LoadClip(GroundLoopAudio));
      }
      Audio->Play();
      Audio->SetMute(false);
    }
  }
}

// Touching ground, and the digging sound's pitch from the speed off the surface.
void Dragon::FeelSurface() {
  ZZiemiaKrawedz = Rig->IsTouchingLayers(ZiemiaLayer);
  if (Audio) Audio->SetPitch(NaKrawedziT ? 1.0f : WysokoscDzwieku(Rig->velocity().magnitude()));
}

// Loose bodies are pushed aside; the second collider comes back once they are gone.
void Dragon::PushLooseBodies(const Probe& probe) {
  if (eng::Physics2D::OverlapCircleNonAlloc(probe.at, probe.radius, KoliTemp3, RigidLayer) > 0 &&
      VelX < 30) {
    ZRigidBody = true;
    if (eng::Rigidbody2D* other = KoliTemp3[0] ? KoliTemp3[0]->attachedRigidbody() : nullptr) {
      other->AddForceAtPosition(Rig->velocity() * 40.0f, probe.at);
    }
  } else {
    ZRigidBody = false;
    if (!NurkujT && WarstwaKol2() == Layers::DragonDive)
      SetWarstwaKol2(Layers::DragonSecond.number);
  }
}

// Running on the surface: pushed up to the least speed along Kierunek and forward; the
// first touch after a flight is the landing.
void Dragon::RunOnSurface() {
  eng::Rigidbody2D& rig = *Rig;
  if (ZZiemiaKrawedz && !ZZiemiaKol && !UnderGroundT && Kol1Wlaczony()) {
    const eng::Vec2 v = rig.velocity();
    if ((Kierunek == -1 && v.x > -MinSpeedX) || (Kierunek == 1 && v.x < MinSpeedX)) {
      rig.AddForce({Speed * static_cast<float>(Kierunek), 0});
    }
    if (v.x < MaxSpeedX) rig.AddForce({ForcePoKrawedzi, 0});
    if (!NaKrawedziT && JestemWLocie) {
      SetNaKrawedzi(true);
      JestemWLocie = false;
    }
  }
  if (NaKrawedziT && (!ZZiemiaKrawedz || UnderGroundT)) SetNaKrawedzi(false);
}

// In the air: a held finger pulls the dragon down; a lifted one lets it rise, slowed,
// and the metal dragon boosts forward on the way down after a dig. Past the top of a
// jump the dig it came from is over.
void Dragon::Fly() {
  eng::Rigidbody2D& rig = *Rig;
  const float vy0 = rig.velocity().y;  // the vertical speed as the flight found it
  if (!ZZiemiaKol && !ZZiemiaKrawedz) {
    JestemWLocie = true;
    if (NurkujT) {
      if (vy0 > 0) rig.SetVelocity({rig.velocity().x, vy0 * 0.89f});
      TimeNurkPodzT = 0.7f;
      rig.AddForce({0, Force_WGorze_Nurkuj_True});
    } else {
      if (vy0 > 0) {
        rig.AddForce({0, Force_WGorze_Nurkuj_False});
        const eng::Vec2 v = rig.velocity();
        if (v.x > MinSpeedX) rig.SetVelocity({v.x * SpowalniaczWlocie, v.y * 0.99f});
      }
      if (KtorySmok == RodzajeSmoka::Metalowy && vy0 <= 0 && !MetalSmokBosst && BylPodZiemia) {
        MetalSmokBosst = true;
        StartSequence(MetalBoostE());
      }
    }
    const eng::Vec2 v = rig.velocity();
    if (vy0 > 2) rig.SetVelocity({v.x, v.y * Skocznosc});
  }
  if (vy0 <= 0 && !ZZiemiaKol) BylPodZiemia = false;
}

// Underground: a lifted finger turns the dragon up with a force that grows with the
// dig and its speed; a held one dives on, fast sinking damped less and less (the
// factor rises from 0.7 to 0.99 by 0.5 a second). The dig timer grows 40 a second.
void Dragon::Dig() {
  eng::Rigidbody2D& rig = *Rig;
  const float dt = eng::Time::fixedDeltaTime();
  eng::Vec2 v = rig.velocity();
  if (!NurkujT) {
    JestemWLocie = false;
    if (v.y < 0) rig.SetVelocity(v = {v.x, v.y * 0.98f});
    rig.AddForce(
        {ExtraSpeedUnderGr, Force_PodZiemia_Nurkuj_False + std::max(TimeG, 40.0f) + 3 * v.x});
    TimeNurkPodzT = 0.7f;
  } else {
    if (v.y > 0) rig.SetVelocity(v = {v.x, v.y * 0.89f});
    if (TimeNurkPodzT < 0.99f) {
      TimeNurkPodzT += dt * 0.5f;
    } else {
      TimeNurkPodzT = 0.99f;
    }
    if (v.y < -10) rig.SetVelocity(v = {v.x, v.y * TimeNurkPodzT});
    rig.AddForce({0, TimeNurkPodzT - Force_PodZiemia_Nurkuj_True * std::fabs(3 * v.x)});
  }
  v = rig.velocity();
  const float k = static_cast<float>(Kierunek);
  if (v.x < MinSpeedXPodZiem && TimeG > 10) rig.AddForce({MinSpeedXPodZiem * k, 0});
  TimeG += dt * 40;
  if ((Kierunek == -1 && v.x > -(MaxSpeedX + 5)) || (Kierunek == 1 && v.x < MaxSpeedX + 5)) {
    rig.AddForce({Speed * 0.5f * k, 0});
  }
}

// Out of the ground with the finger up: the jump, as strong as the dig was long. The
// main collider coming back on is what keeps it to once per dive.
void Dragon::BurstOut() {
  if (NurkujT || Kol1Wlaczony()) return;
  if (EffectService* e = EffectService::instance) e->pola.MocBonbDrag = TimeG * 0.5f;
  myKol->SetEnabled(true);
  PlayWyskok();
  const eng::Vec2 v = Rig->velocity();
  if (float sila = SilaWyskoku(TimeG); sila > 0) {
    float m = v.magnitude();
    eng::Vec2 kierunek = m > 0.00001f ? v / m : eng::Vec2{0, 0};
    Rig->AddForce(kierunek * sila, eng::ForceMode2D::Impulse);
    eng::RunSummary::Add(RunCounters::Jumps, 1);
  }
  if (KsiezAnimSkr) KsiezAnimSkr->Jump();
  TimeG = 0;
}

void Dragon::PlayWyskok() {
  if (WyskokiAudio.empty() || !AudioLinks::JestAudioManager()) return;
  const std::string& name = WyskokiAudio[static_cast<size_t>(
      eng::Random::Range(0, static_cast<int>(WyskokiAudio.size())))];
  AudioLinks::Audio3S(eng::AudioSystem::Get().LoadClip(name), eng::Random::Range(0.89f, 1.11f),
                      0.5f);
}

// ---- buildings ----

void Dragon::wBudynku() {
  Graj(PartikleGround.get(), false);
  SpamowanieWBudynku();
}

// A dragon inside a building leaves a trail of marks 0.4 apart.
void Dragon::SpamowanieWBudynku() {
  eng::Vec3 pos = transform().position();
  eng::Vec3 p{pos.x + (myKol ? myKol->radius() : 0) * 0.5f, pos.y, pos.z};
  if ((p - LastPlamaPoz).magnitude() <= 0.4f) return;
  if (EffectService* e = EffectService::instance) e->SpamKasownik(p);
  LastPlamaPoz = p;
}

// ---- contacts ----

void Dragon::ZmienPetle(const std::string& clip) {
  if (LoopAudio == clip || clip.empty()) return;
  LoopAudio = clip;
  if (Audio) Audio->SetClip(eng::AudioSystem::Get().LoadClip(clip));
}

void Dragon::OnCollisionEnter2D(eng::Collision2D& c) {
  eng::GameObject* other = c.gameObject();
  if (!other) return;
  const int layer = other->layer();
  if (layer == Layers::Ground) {
    if (Rig && Rig->velocity().y < 0 && c.contactCount() > 0) {
      eng::Vec2 at = c.GetContact(0).point;
      if (EffectService* e = EffectService::instance)
        e->DymSpam({at.x, at.y, 0}, 3, 3, {0.5f, 0.5f, 0.5f, 1});
    }
    ZmienPetle(SnowSound);
  } else if (layer == Layers::Bricks || layer == Layers::BricksPlain) {
    ZmienPetle(CeglySound);
  }
}

// ---- boosts ----

eng::Sequence Dragon::MetalBoostE() {
  for (auto& p : PartDopalacze) Graj(p.get(), true);
  for (auto& o : EfektDopalacze) {
    if (o) o->SetActive(true);
  }
  if (boostClip_) AudioLinks::Audio4S(boostClip_, 1, 1);
  double czas = 0;
  while (czas < 1 - 1e-4) {
    co_await eng::WaitForFixedUpdate();
    if (NurkujT) break;
    if (Rig) Rig->SetVelocity({25, 0});
    czas += eng::Time::fixedDeltaTime();
  }
  MetalSmokBosst = false;
  for (auto& p : PartDopalacze) Graj(p.get(), false);
  for (auto& o : EfektDopalacze) {
    if (o) o->SetActive(false);
  }
}

eng::Sequence Dragon::InBoostFingerE_0(eng::Vec2) {
  if (boostClip_) AudioLinks::Audio4S(boostClip_, 1, 1);
  LawaBoost* lawa = LawaBoostSprajty ? LawaBoostSprajty->GetComponent<LawaBoost>() : nullptr;
  if (lawa) lawa->WlaczEfektWizual();
  HubLinks::SlowMooo(0.1f, 0.08f);
  co_await eng::NextFrame();
  HubLinks::SlowMooo(1, 0.6f);
  double czas = 0;
  while (czas < 1 - 1e-4) {
    co_await eng::WaitForFixedUpdate();
    if (NurkujT) break;
    if (Rig) Rig->SetVelocity({30, 0});
    czas += eng::Time::fixedDeltaTime();
  }
  lawa = LawaBoostSprajty ? LawaBoostSprajty->GetComponent<LawaBoost>() : nullptr;
  if (lawa) lawa->ZamknijEfektWizual();
  InBoostFinger = false;
}
