/*
 * Keeps the object tree and the active state of what hangs in it. Owners hold their children
 * through unique_ptr, so a move takes the object out of one list (DetachFromOwner), sets its scene
 * and parent (AttachTo) and puts it into another. A change of activation takes two steps:
 * CollectActivation first settles the flags of the whole subtree, then RunActivation calls the
 * component hooks, which thus see finished flags. SyncComponent is where a component goes live or
 * stops.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children first, then components, so that a component's destructor still finds its
  // object whole.
  children_.clear();
  components_.clear();
}

// A layer out of range leaves the old one in place; 31 is the top because a LayerMask has 32 bits,
// one per layer. Hooks run only on a real change.
void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("layer ", layer, " out of range 0..31 on '", name_, "'");
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnLayerChanged();
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
  if (!list) return;
  int from = siblingIndex();
  // The index is the final position, counted once the object is out of the list: in A B C D,
  // moving A to 2 leaves B C D after the erase and gives B C A D.
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == index) return;
  auto self = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + index, std::move(self));
}

// Hands ownership to the caller, who must keep the pointer or the object dies. Null means that no
// list owned it. scene_ stays as it was until AttachTo sets it.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it != list.end()) {
      self = std::move(*it);
      list.erase(it);
    }
  } else if (scene_) {
    self = scene_->RemoveRoot(this);
  }
  parent_ = nullptr;
  return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::AttachTo(Scene* scene, GameObject* parent) {
  if (parent) {
    SetSceneRecursive(parent->scene_);
    parent_ = parent;
  } else {
    SetSceneRecursive(scene);
    parent_ = nullptr;
  }
}

void GameObject::SetParentObject(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ && (parent || scene_)) return;
  // Meeting this object on the way up means the move would close a loop. The walk starts at the
  // new parent itself, so parenting an object to itself is refused too.
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("cannot parent '", name_, "' under its own descendant '", parent->name_, "'");
      return;
    }
  }
  Vec3 worldPos = transform_.position();
  Quat worldRot = transform_.rotation();
  Vec3 worldScale = transform_.lossyScale();
  Scene* scene = scene_;
  std::unique_ptr<GameObject> self = DetachFromOwner();
  if (!self) {
    Log::Error("cannot reparent '", name_, "': it belongs to no scene");
    return;
  }
  if (parent) {
    AttachTo(nullptr, parent);
    parent->children_.push_back(std::move(self));
  } else {
    // Only a child whose parent has no scene gets here without one; it becomes a root of the
    // active scene.
    if (!scene) scene = Engine::Get().scenes().activeScene();
    AttachTo(scene, nullptr);
    scene->AddRoot(std::move(self));
  }
  if (worldPositionStays) {
    // Local scale is world scale over parent scale, per axis: world 2 under a parent of 4 gives
    // 0.5. A parent axis near zero cannot be divided by, so the world value is taken as it is.
    Transform* p = transform_.parent();
    Vec3 ps = p ? p->lossyScale() : Vec3::one();
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
    transform_.SetLocalScale(
        {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    transform_.SetRotation(worldRot);
    transform_.SetPosition(worldPos);
  }
  transform_.MarkWorldDirty();
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnTransformParentChanged();

  bool parentActive = parent ? parent->activeInHierarchy_ : (scene_ && scene_->live());
  std::vector<GameObject*> changed;
  bool before = activeInHierarchy_;
  CollectActivation(parentActive, changed);
  // One direction serves the entire list, because descendants are collected only when they follow
  // this object's own flip.
  if (!changed.empty()) RunActivation(changed, !before);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && scene_->live());
  std::vector<GameObject*> changed;
  CollectActivation(parentActive, changed);
  if (!changed.empty()) RunActivation(changed, active);
}

// An unchanged object ends the descent, since its children's flags depend on its own and are
// already right. Parents enter the list before their children, so hooks later run from the top
// down.
void GameObject::CollectActivation(bool parentActive, std::vector<GameObject*>& changed) {
  bool now = parentActive && activeSelf_ && !destroyRequested_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  changed.push_back(this);
  for (auto& c : children_) c->CollectActivation(now, changed);
}

void GameObject::RunActivation(const std::vector<GameObject*>& changed, bool nowActive) {
  // Hooks may destroy or move objects of the list; handles tell which are still there.
  std::vector<Ref<GameObject>> objs(changed.begin(), changed.end());
  if (nowActive) {
    // Every creation step of what was switched on runs before any enable call.
    for (auto& ref : objs) {
      // The loop goes by index and tests the handle first: a hook may add components, which can
      // move the vector's storage, or destroy the object. The flag is set before Awake so that a
      // nested activation cannot call it twice.
      for (size_t i = 0; ref && i < ref->components_.size(); ++i) {
        Component& c = *ref->components_[i];
        if (!c.awoken_ && ref->activeInHierarchy_) {
          c.awoken_ = true;
          c.Awake();
        }
      }
    }
    for (auto& ref : objs) {
      for (size_t i = 0; ref && i < ref->components_.size(); ++i) {
        ref->SyncComponent(*ref->components_[i]);
      }
    }
  } else {
    for (auto& ref : objs) {
      for (size_t i = 0; ref && i < ref->components_.size(); ++i) {
        ref->SyncComponent(*ref->components_[i]);
      }
      // Sequences stop after the object's OnDisable calls, and only if no hook has switched it on
      // again.
      for (size_t i = 0; ref && i < ref->components_.size(); ++i) {
        if (!ref->activeInHierarchy_) ref->components_[i]->StopAllSequences();
      }
    }
  }
}

// The roots share one list, so the Awake pass covers them all before the enable pass starts.
void GameObject::ActivateBatch(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> changed;
  for (GameObject* r : roots) {
    bool parentActive =
        r->parent_ ? r->parent_->activeInHierarchy_ : (r->scene_ && r->scene_->live());
    r->CollectActivation(parentActive, changed);
  }
  if (!changed.empty()) RunActivation(changed, true);
}

void GameObject::SyncComponent(Component& c) {
  bool want = c.enabled_ && activeInHierarchy_ && c.awoken_;
  // live_ changes before the hook runs, so a nested call that finds the same state does nothing.
  if (want && !c.live_) {
    c.live_ = true;
    Engine& e = Engine::Get();
    e.AddLive(c);
    c.OnEnable();
  } else if (!want && c.live_) {
    c.live_ = false;
    Engine::Get().RemoveLive(c);
    c.OnDisable();
  }
}

// On an inactive object, Awake waits for the RunActivation that first switches it on.
Component* GameObject::AddComponentInstance(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  if (activeInHierarchy_) {
    raw->awoken_ = true;
    raw->Awake();
    SyncComponent(*raw);
  }
  return raw;
}

bool GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
  bool handled = false;
  Ref<GameObject> self(this);
  for (size_t i = 0; self && i < components_.size(); ++i) {
    Component& c = *components_[i];
    const ComponentType* type = TypeRegistry::Get().FindComponent(typeid(c));
    if (!type) continue;
    if (const MethodTable::Invoker* f = type->methods.Find(method)) {
      (*f)(c, arg);
      handled = true;
    }
  }
  if (!handled) Log::Warning("message '", method, "' has no receiver on '", name_, "'");
  return handled;
}

bool GameObject::HasMethod(std::string_view method) const {
  for (auto& c : components_) {
    const ComponentType* type = TypeRegistry::Get().FindComponent(typeid(*c));
    if (type && type->methods.Find(method)) return true;
  }
  return false;
}

void GameObject::BroadcastMessage(std::string_view method, const MethodArg& arg) {
  if (!activeInHierarchy_) return;
  std::vector<Ref<GameObject>> all;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (!g->activeInHierarchy_) continue;
    all.emplace_back(g);
    // Pushed in reverse so that the first child is popped first. The list is complete before any
    // method runs, so a method may reshape the tree without upsetting the walk.
    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  for (auto& g : all) {
    if (!g) continue;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component& c = *g->components_[i];
      const ComponentType* type = TypeRegistry::Get().FindComponent(typeid(c));
      if (!type) continue;
      if (const MethodTable::Invoker* f = type->methods.Find(method)) (*f)(c, arg);
      if (!g) break;
    }
  }
}

void GameObject::NewLifeDeep() {
  NewLife();
  for (auto& c : components_) c->NewLife();
  for (auto& ch : children_) ch->NewLifeDeep();
}

void GameObject::RenewIdentityDeep() {
  RenewIdentity();
  for (auto& c : components_) c->RenewIdentity();
  for (auto& ch : children_) ch->RenewIdentityDeep();
}

}  // namespace eng
