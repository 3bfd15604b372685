/*
 * Runs a loose item from entering play to leaving it. OnEnable starts the fuse of an explosive
 * item and enters the object in the hub's shared list, and OnDisable takes it out again.
 * Collisions make knock sounds, strike enemies and may set off an armed item. Explosia, Zabij and
 * the clean-up in Sprzataj all end in Odloz, the one place that decides between the pool and plain
 * switching off.
 */
#include "world/KillerItem.h"

#include <algorithm>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/Layers.h"
#include "core/LevelLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/BlastRules.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(KillerItem);

namespace {
// The list is only thinned once it holds more than this many items.
constexpr size_t kNajwiecejNaLiscie = 10;
// An item at rest, or barely rolling, hurts nobody.
constexpr float kPredkoscRaniaca = 1;
}  // namespace

void KillerItem::Fields(eng::FieldVisitor& v) {
  v("Sounds", Sounds);
  v("AudioEvents", AudioEvents);
  v("Rig", Rig);
  v("MyKolor", MyKolor);
  v("Wybuchowy", Wybuchowy);
  v("PartKamienie", PartKamienie);
  v("SizeExpl", SizeExpl);
  v("Smoke", Smoke);
  v("JakDlugoSmoke", JakDlugoSmoke);
  v("IskryOnKoll", IskryOnKoll);
  v("GotowyDoWyb", GotowyDoWyb);
}

void KillerItem::Methods(eng::MethodTable& t) {
  t.Add("Explosia", &KillerItem::Explosia);
  t.Add("Zabij", &KillerItem::Zabij);
}

void KillerItem::Awake() {
  if (!Rig) Rig = GetComponent<eng::Rigidbody2D>();
}

void KillerItem::OnEnable() {
  if (Wybuchowy) StartSequence(PoeczkajChwile());
  if (auto* lista = HubLinks::KillerItemList()) {
    // Thinning runs before the new item is added, so the newcomer is not examined. A list of 10 is
    // left alone and grows to 11, and the next arrival triggers the clean-up.
    if (lista->size() > kNajwiecejNaLiscie) Sprzataj(*lista);
    lista->emplace_back(&gameObject());
  }
}

// From the newest entry to the oldest; each item sent back leaves the list itself, so
// the entries still to be looked at keep their places.
void KillerItem::Sprzataj(std::vector<eng::Ref<eng::GameObject>>& lista) {
  // Without a left screen edge nothing can be judged as left behind, so the list just keeps
  // growing.
  const eng::Transform* krawedz = LevelLinks::KrawedzObrazuL();
  if (!krawedz) return;
  const float lewo = krawedz->position().x;
  for (size_t i = lista.size(); i-- > 0;) {
    // Odloz leads to OnDisable, which edits this same list and also drops dead entries, so it can
    // shrink by more than one. If 12 entries fall to 9, indexes 10 and 9 are skipped and the walk
    // resumes at 8.
    if (i >= lista.size()) continue;
    eng::GameObject* o = lista[i].get();
    if (!o) {
      lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (o->transform().position().x >= lewo) continue;
    // Do not erase the entry here: OnDisable already does it.
    if (auto* k = o->GetComponent<KillerItem>()) k->Odloz();
  }
}

void KillerItem::OnDisable() {
  if (auto* lista = HubLinks::KillerItemList()) {
    std::erase_if(*lista, [this](const eng::Ref<eng::GameObject>& r) {
      return !r || r.get() == &gameObject();
    });
  }
}

void KillerItem::OnSpawned() {
  if (!Smoke) return;
  if (EffectService* e = EffectService::instance)
    e->SpamFireSmoke(transform().position(), &transform(), JakDlugoSmoke);
}

eng::Sequence KillerItem::PoeczkajChwile() {
  // A reused item may still be armed from its last time in play, so the flag is cleared first.
  // Left alone, the item goes off 5.5 seconds after being enabled.
  GotowyDoWyb = false;
  co_await eng::WaitForSeconds(0.5);
  GotowyDoWyb = true;
  co_await eng::WaitForSeconds(5);
  Explosia();
}

void KillerItem::OnCollisionEnter2D(eng::Collision2D& c) {
  if (PomocnikEfektow::Twarde(c)) Stuknij(c);
  eng::GameObject* inny = c.gameObject();
  // The speed must exceed 1, so a velocity of (0.6, 0.8), length 1, does no harm. The contact
  // count is checked because the strike point is read from contact 0.
  if (inny && inny->layer() == Layers::Enemies.number && Rig &&
      Rig->velocity().magnitude() > kPredkoscRaniaca && c.contactCount() > 0) {
    const eng::Vec2 p = c.GetContact(0).point;
    BlastRules::UderzWroga(*inny, {p.x, p.y, 0}, 1);
  }
  // Comes last because Explosia takes the item out of play. While the item itself is on the
  // dragon's layer knocks do not set it off, though the fuse still can.
  if (Wybuchowy && gameObject().layer() != Layers::DragonBody.number && GotowyDoWyb) Explosia();
}

void KillerItem::Stuknij(const eng::Collision2D& c) {
  const eng::Vec3 p = transform().position();
  if (IskryOnKoll && c.contactCount() > 0) {
    const eng::Vec2 at = c.GetContact(0).point;
    if (EffectService* e = EffectService::instance) e->IskrySpam({at.x, at.y, 0}, 5);
  }
  const float vol = PomocnikEfektow::OdlVel(p);
  // An audio event takes precedence, and the named clips are used only when none is set. They play
  // at 0.7 of the distance volume, so 0.5 becomes 0.35.
  if (AudioEvent* ev = AudioEvents.get()) {
    PomocnikEfektow::Graj(ev, 1, vol);
  } else if (!Sounds.empty()) {
    const int i = eng::Random::Range(0, static_cast<int>(Sounds.size()));
    AudioLinks::Audio1FromString(Sounds[static_cast<size_t>(i)], eng::Random::Range(0.78f, 1.33f),
                                 0.7f * vol);
  }
}

void KillerItem::Explosia() {
  const eng::Vec3 p = transform().position();
  if (EffectService* e = EffectService::instance) {
    if (PartKamienie) e->SkrawkiSpam(p, 20, MyKolor);
    e->ExplodSpam(p);
    // The last value grows with the size: a SizeExpl of 10 passes 0.5.
    e->BombaSpam(p, SizeExpl, SizeExpl / 20);
  }
  AudioLinks::Audio1FromString("Exp2", eng::Random::Range(0.89f, 1.22f),
                               PomocnikEfektow::OdlVel(p));
  // The effects play even for an inactive item, but only an active one still has to be put away.
  if (gameObject().activeInHierarchy()) Odloz();
}

void KillerItem::Zabij() {
  if (!gameObject().activeInHierarchy()) return;
  if (EffectService* e = EffectService::instance)
    e->KamienieSpam(transform().position(), {0, 0, -1}, 10, MyKolor);
  Odloz();
}

// Back to the world pool; an item placed in a segment rather than spawned only goes out
// of sight.
void KillerItem::Odloz() {
  eng::SpawnPool* pool = PomocnikEfektow::WorldPool();
  // IsSpawned tells the two origins apart, so a placed item is never handed to a pool that did not
  // spawn it.
  if (pool && pool->IsSpawned(&gameObject()))
    pool->Despawn(&gameObject());
  else
    gameObject().SetActive(false);
}
