/*
 * Turns the particle collisions of an enemy gun into damage, sounds and effects.
 * OnParticleCollision reads the events for one touched object into a reused buffer and hands each
 * to Trafienie, which sorts them by rigid body and layer. Dragon hits go on to NaGraczu, which
 * treats bullets and fluid differently; other bodies are dropped, while bricks and ground get
 * effects. Poplam needs no gun of its own, so PociskGreen calls it too.
 */
#include "opponents/PartKol.h"

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/ExtRandom.h"
#include "core/Layers.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "player/Player.h"
#include "player/PlumMaska.h"

REGISTER_COMPONENT(PartKol);

namespace {

constexpr eng::Color kZielony{0, 1, 0, 1};

// With no PositionalSound the factor is 1, so volumes stay unscaled.
float OdlVel(eng::Vec3 p) {
  PositionalSound* s = PositionalSound::instance;
  return s ? s->OdlVel(p) : 1.0f;
}

float Pitch() { return eng::Random::Range(0.89f, 1.22f); }

void GrajNa(eng::AudioSource* s, const eng::AssetRef<AudioEvent>& e, float vol) {
  if (s && e) e->Play(*s, vol);
}

}  // namespace

void PartKol::Fields(eng::FieldVisitor& v) {
  v("part", part);
  v("FireSound", FireSound);
  v("ImpactSound", ImpactSound);
  v("ImapktMetal", ImapktMetal);
  v("EfektSmallExplo", EfektSmallExplo);
  v("JestemFluidem", JestemFluidem);
  v("ExploFlatNaZiemi", ExploFlatNaZiemi);
  v("Plama", Plama);
  v("AudioHitInMetal", AudioHitInMetal);
  v("Moc", Moc);
}

void PartKol::Methods(eng::MethodTable& t) {
  t.Add("OnParticleCollision", &PartKol::OnParticleCollision);
}

void PartKol::Awake() {
  if (!part) part = gameObject().GetComponent<eng::ParticleSystem>();
  collisionEvents.reserve(kBufor);
}

void PartKol::OnParticleCollision(eng::GameObject* other) {
  if (!other || !part) return;
  // Grown only when one call brings more events than the buffer holds.
  const size_t potrzeba = static_cast<size_t>(part->GetSafeCollisionEventSize());
  if (potrzeba > collisionEvents.capacity()) collisionEvents.reserve(potrzeba);
  const int n = part->GetCollisionEvents(*other, collisionEvents);
  for (int i = 0; i < n; ++i) {
    const eng::ParticleCollisionEvent& e = collisionEvents[static_cast<size_t>(i)];
    // Layer and tag are judged on the object of the collider that was hit, which need not be
    // `other`; `other` stands in only when the event names none.
    eng::GameObject* touched = e.colliderObject ? e.colliderObject.get() : other;
    Trafienie(*touched, {e.intersection.x, e.intersection.y, 0});
  }
}

void PartKol::Uderzenie(float vol) {
  // The random choice needs at least one name, so an empty list ends here in silence.
  if (ImpactSound.empty() || !AudioLinks::JestAudioManager()) return;
  AudioLinks::Audio2FromString(ExtRandom<std::string>::Choice(ImpactSound), Pitch(), vol);
}

void PartKol::Trafienie(eng::GameObject& touched, eng::Vec3 P) {
  // This test comes before the brick and ground ones, so a brick that carries a Rigidbody2D
  // returns below without a sound and stays whole.
  const bool cialo = touched.GetComponent<eng::Rigidbody2D>() != nullptr;
  const int layer = touched.layer();
  EffectService* fx = EffectService::instance;
  if (cialo || layer == Layers::DragonBody.number) {
    // Only the dragon is hurt; cars, enemies and debris shrug enemy fire off.
    if (layer == Layers::DragonBody.number) NaGraczu(touched, P);
    return;
  }
  // Played for a surface of whatever layer, even one that gets no effect below. With a distance
  // factor of 0.5 the volume is 2.
  Uderzenie(4 * OdlVel(P));
  if (layer == Layers::Bricks.number) {
    // The sparks start at the brick's own position rather than at `P`. The brick is switched off,
    // not destroyed.
    const eng::Vec3 at = touched.transform().position();
    touched.SetActive(false);
    if (fx) fx->IskrySpam(at, 10);
    return;
  }
  if (layer != Layers::Ground.number && layer != Layers::Ground2.number) return;
  if (JestemFluidem) {
    // One draw decides both splash and bubble; when it fails, the impact sound above is all the
    // hit leaves.
    if (ExtRandom<int>::Chance(2, 10)) {
      if (AudioLinks::JestAudioManager())
        AudioLinks::Audio1FromString("Splash", eng::Random::Range(0.8f, 1.22f),
                                     OdlVel(transform().position()));
      if (fx) fx->BubleSpam(P, 1);
    }
  } else if (fx) {
    if (ExploFlatNaZiemi) {
      fx->ExplSpamSmallFlat(P);
      fx->SpamCzaf(P, 2);
      fx->SpamPekniecie(P, 0.4f);
    } else {
      fx->IskrySpam(P, 5);
      fx->SpamCzaf(P, 0.5f);
    }
  }
}

void PartKol::NaGraczu(eng::GameObject& touched, eng::Vec3 P) {
  EffectService* fx = EffectService::instance;
  Player* gracz = Player::instance.get();
  // A bullet counts on anything in the dragon's layer; the tag test further down is for fluid
  // alone.
  if (!JestemFluidem) {
    GrajNa(AudioLinks::Audio2Source(), ImapktMetal, 1);
    Uderzenie(2 * OdlVel(P));
    GrajNa(AudioLinks::Audio3Source(), AudioHitInMetal, 1);
    if (fx) fx->IskrySpam(P, 10);
    // Counted before the player is checked, so the tally rises even when there is no Player to
    // hurt.
    eng::RunSummary::Add(RunCounters::DragonHits, "bullet", 1);
    if (gracz) gracz->Dostal(P, Moc);
    if (fx) {
      if (EfektSmallExplo) fx->ExplodSpamSmall(P);
      fx->ExplSpamSmallFlat(P);
    }
    return;
  }
  // Fluid acts only on parts tagged "H" or "D"; elsewhere on the dragon it costs no life and
  // leaves no stain or sound.
  if (!touched.CompareTag("H") && !touched.CompareTag("D")) return;
  // The green smoke and the first splash belong to the gun's position, while the damage is
  // reported at `P`.
  const eng::Vec3 gun = transform().position();
  if (ExtRandom<int>::Chance(4, 10) && AudioLinks::JestAudioManager())
    AudioLinks::Audio1FromString("Splash", eng::Random::Range(0.8f, 1.22f), OdlVel(gun));
  // The result is ignored on purpose of the flow: a part without a mask gets no stain but still
  // costs life.
  Poplam(Plama, touched);
  eng::RunSummary::Add(RunCounters::DragonHits, "fluid", 1);
  if (gracz) gracz->Dostal(P, Moc);
  if (fx) fx->DymSpam(gun, 2, 5, kZielony);
  if (AudioLinks::JestAudioManager()) AudioLinks::Audio2FromString("Splash", Pitch(), 1);
}

bool PartKol::Poplam(const eng::TemplateRef& szablon, eng::GameObject& czesc) {
  // Mask and template are both checked before anything is instantiated, so these failures leave no
  // stray object behind.
  PlumMaska* maska = czesc.GetComponent<PlumMaska>();
  if (!maska) {
    // A stain nothing would fade would stay on the dragon for good: none is made.
    eng::Log::Debug("Brak nalozonego skryptu PlumMaska");
    return false;
  }
  eng::Prefab* p = szablon.get();
  if (!p) return false;
  eng::Transform& t = czesc.transform();
  // Made as a child of the part, so the stain moves along with it.
  eng::GameObject* plama = eng::Instantiate(*p, &t);
  if (!plama) return false;
  if (auto* r = plama->GetComponent<eng::Renderer>()) {
    eng::Color c = r->color;
    c.a = eng::Random::Range(0.6f, 0.99f);
    r->color = c;
  }
  const float s = eng::Random::Range(maska->SizeMin, maska->SizeMax);
  plama->transform().SetLocalScale({s, s, 1});
  plama->transform().SetEulerAngles({0, 0, static_cast<float>(eng::Random::Range(-300, 300))});
  const eng::Vec3 c = t.position();
  // The offset is in world units around the part: with SizeMax 2 and the part at x = 10 the stain
  // lands between 8 and 12.
  plama->transform().SetPosition({c.x + eng::Random::Range(-maska->SizeMax, maska->SizeMax),
                                  c.y + eng::Random::Range(-maska->SizeMax, maska->SizeMax), 0});
  // The mask has to be given the stain, since it does the fading.
  maska->AddPlama(plama);
  return true;
}
