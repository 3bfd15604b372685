/*
 * Reuses copies of templates instead of creating and destroying them each time. Each template has
 * an Entry with two lists: Spawn moves a copy from parked to active, places it and switches it on,
 * and DespawnNow takes it back under the pool. The refs in these lists go empty when an object is
 * destroyed elsewhere, so they are pruned or tested before use. Delayed despawns wait in delayed_
 * for ProcessDelayed. Spawn and despawn hooks can run arbitrary code, so the object is checked
 * again after them.
 */
#include "platform/core/SpawnPool.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(SpawnPool);

void SpawnPool::Preload::Fields(FieldVisitor& v) {
  v("prefab", prefab);
  v("count", count);
}

void SpawnPool::Fields(FieldVisitor& v) {
  v("poolName", poolName);
  v("preload", preload);
}

void SpawnPool::Awake() {
  // A pool with an empty name stays unregistered until SetPoolName is called, but it still
  // preloads and spawns.
  if (!poolName.empty()) SetPoolName(poolName);
  for (auto& p : preload) {
    if (auto prefab = p.prefab.shared()) AddPrefab(prefab, p.count);
  }
}

void SpawnPool::OnDestroy() {
  if (registered_) Engine::Get().pools().Unregister(*this);
  // Objects handed out under other parents go with the pool.
  for (auto& e : entries_) {
    for (auto& ref : e.active) {
      if (ref && !ref->transform().IsChildOf(transform())) Engine::Get().Destroy(ref.get());
    }
  }
}

void SpawnPool::SetPoolName(const std::string& name) {
  // Unregistering comes first, while poolName still holds the old name.
  if (registered_ && name != poolName) Engine::Get().pools().Unregister(*this);
  poolName = name;
  Engine::Get().pools().Register(*this);
  registered_ = true;
}

void SpawnPool::Prune(std::vector<Ref<GameObject>>& list) {
  std::erase_if(list, [](const Ref<GameObject>& r) { return !r; });
}

// Finds the template's entry or adds an empty one. Don't keep the reference across a call that may
// add another entry.
SpawnPool::Entry& SpawnPool::EntryFor(const std::shared_ptr<Prefab>& prefab) {
  for (auto& e : entries_) {
    if (e.prefab == prefab) return e;
  }
  entries_.push_back({prefab, {}, {}});
  return entries_.back();
}

GameObject* SpawnPool::MakeParked(Entry& e) {
  auto copy = ObjectBuilder::Clone(*e.prefab->root());
  // Switched off before it is placed, so that joining the pool's tree does not activate it.
  copy->activeSelf_ = false;
  GameObject* g = ObjectBuilder::Place(std::move(copy), &transform());
  e.parked.emplace_back(g);
  return g;
}

// `count` is a total over parked and active copies, not a number to add: with 3 parked and 2
// active, a count of 8 makes 3 more and a count of 4 makes none.
void SpawnPool::AddPrefab(const std::shared_ptr<Prefab>& prefab, int count) {
  if (!prefab) return;
  Entry& e = EntryFor(prefab);
  Prune(e.parked);
  Prune(e.active);
  while (static_cast<int>(e.parked.size() + e.active.size()) < count) MakeParked(e);
}

bool SpawnPool::HasPrefab(const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.prefab->root()->name() == name || e.prefab->path() == name;
  });
}

// Calls the hook on the object's components, then on its children, skipping inactive branches.
// Sizes are read again on each pass because a hook may change the lists, and `self` ends the loops
// if a hook destroys the object.
static void CallSubtree(GameObject& g, void (Component::*hook)()) {
  if (!g.activeInHierarchy()) return;
  Ref<GameObject> self(&g);
  for (size_t i = 0; self && i < g.components().size(); ++i) (g.components()[i].get()->*hook)();
  for (size_t i = 0; self && i < g.children().size(); ++i) CallSubtree(*g.children()[i], hook);
}

GameObject* SpawnPool::Spawn(const std::shared_ptr<Prefab>& prefab, Vec3 position, Quat rotation,
                             Transform* parent) {
  if (!prefab) {
    Log::Error("pool '", poolName, "': spawn of a missing template skipped");
    return nullptr;
  }
  Entry& e = EntryFor(prefab);
  Prune(e.parked);
  GameObject* g = nullptr;
  if (!e.parked.empty()) {
    // The copy parked longest is taken first, since DespawnNow adds at the back.
    g = e.parked.front().get();
    e.parked.erase(e.parked.begin());
    // Handles taken in an earlier life can tell (SameLife); the object's links to its
    // own parts stay as they were.
    g->NewLifeDeep();
  } else {
    g = MakeParked(e);
    // The parked list was empty, so its last element is the copy just made.
    e.parked.pop_back();
  }
  // Listed as active before any handler runs, so a handler can already despawn it. `e` is not used
  // after SetActive, as a handler's spawn may grow entries_.
  e.active.emplace_back(g);
  g->SetParentObject(parent ? &parent->gameObject() : &gameObject(), false);
  // Set after the parent and before SetActive, so code run on enabling sees the final place.
  g->transform().SetPositionAndRotation(position, rotation);
  Ref<GameObject> ref(g);
  g->SetActive(true);
  if (ref) CallSubtree(*g, &Component::OnSpawned);
  // Null if a handler destroyed the object while it was being switched on.
  return ref.get();
}

GameObject* SpawnPool::Spawn(const TemplateRef& prefab, Vec3 position, Quat rotation,
                             Transform* parent) {
  return Spawn(prefab.shared(), position, rotation, parent);
}

GameObject* SpawnPool::Spawn(const std::string& path, Vec3 position, Quat rotation,
                             Transform* parent) {
  return Spawn(Engine::Get().resources().LoadPrefab(path), position, rotation, parent);
}

void SpawnPool::Despawn(GameObject* obj, double delay) {
  if (!obj) return;
  if (delay > 0) {
    // The delay counts in game time, so slow motion stretches it.
    delayed_.push_back({Ref<GameObject>(obj), Engine::Get().time().time + delay});
    return;
  }
  DespawnNow(obj);
}

// The handlers called here may spawn from this pool, even a template it has not seen,
// which grows the entry list: the entry is found again by its index afterwards.
void SpawnPool::DespawnNow(GameObject* obj) {
  // An object that is in no active list, such as one already parked, matches nothing and is left
  // alone.
  for (size_t i = 0; i < entries_.size(); ++i) {
    auto& active = entries_[i].active;
    auto it = std::find_if(active.begin(), active.end(),
                           [&](const Ref<GameObject>& r) { return r.get() == obj; });
    if (it == active.end()) continue;
    // Removed before the hooks run, so a handler that despawns the same object again finds nothing
    // to do.
    active.erase(it);
    Ref<GameObject> ref(obj);
    CallSubtree(*obj, &Component::OnDespawned);
    if (!ref) return;
    // Comes after the hooks because CallSubtree skips inactive objects.
    obj->SetActive(false);
    if (!ref) return;
    obj->SetParentObject(&gameObject(), true);
    // Parked last, so a spawn made by a handler cannot pick this object before it is off and back
    // under the pool.
    entries_[i].parked.push_back(ref);
    return;
  }
}

bool SpawnPool::IsSpawned(const GameObject* obj) const {
  if (!obj) return false;
  for (auto& e : entries_) {
    for (auto& r : e.active) {
      if (r.get() == obj) return true;
    }
  }
  return false;
}

void SpawnPool::DespawnAll() {
  // spawned() returns a separate list, so DespawnNow can erase from the active lists during the
  // loop.
  for (GameObject* g : spawned()) DespawnNow(g);
}

int SpawnPool::spawnedCount() const {
  int n = 0;
  for (auto& e : entries_) {
    for (auto& r : e.active) n += r ? 1 : 0;
  }
  return n;
}

int SpawnPool::parkedCount() const {
  int n = 0;
  for (auto& e : entries_) {
    for (auto& r : e.parked) n += r ? 1 : 0;
  }
  return n;
}

std::vector<GameObject*> SpawnPool::spawned() const {
  std::vector<GameObject*> out;
  for (auto& e : entries_) {
    for (auto& r : e.active) {
      if (r) out.push_back(r.get());
    }
  }
  return out;
}

void SpawnPool::ProcessDelayed(double now) {
  if (delayed_.empty()) return;
  std::vector<Delayed> due;
  std::vector<Delayed> later;
  // Due entries are split off before any handler runs, because a handler may add to delayed_. The
  // 1e-6 absorbs rounding: an entry for 5.0 is due at 4.9999995.
  for (auto& d : delayed_) (d.at <= now + 1e-6 ? due : later).push_back(std::move(d));
  delayed_ = std::move(later);
  for (auto& d : due) {
    // A delayed despawn belongs to the life it was asked in, never to the next one.
    if (d.obj.SameLife()) DespawnNow(d.obj.get());
  }
}

}  // namespace eng
