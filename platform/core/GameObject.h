#pragma once
// A scene object: name, tag, layer, active flag, transform, components and children.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace eng {

class Scene;
class GameObject;
// Copies of an object: fields copied, handles inside it remapped, creation and
// enable calls run before the call returns. Template overloads are in Resources.h.
GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // The object's own flag, and whether it and all its parents are on.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Destroy has been asked for (it happens at the end of the frame).
  bool destroyRequested() const { return destroyRequested_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // Adds a component made elsewhere (the data binding makes them by class name).
  Component* AddComponentInstance(std::unique_ptr<Component> c);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the method of that name on every component that lists it. A name that no
  // component lists is logged and skipped.
  bool SendMessage(std::string_view method, const MethodArg& arg = {});
  // Whether any component of this object lists a method of that name.
  bool HasMethod(std::string_view method) const;
  // The same, on this object and every active descendant.
  void BroadcastMessage(std::string_view method, const MethodArg& arg = {});

  // Hierarchy; Transform offers the same through its own interface.
  GameObject* parentObject() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  void SetParentObject(GameObject* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);

  // Every handle to this object, its components and its descendants reads empty
  // afterwards.
  void RenewIdentityDeep();
  // A new life for the object, its components and its descendants; pools call it when
  // they hand an object out again.
  void NewLifeDeep();

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  friend class SceneManager;
  friend class ObjectBuilder;
  friend class SpawnPool;
  friend GameObject* Instantiate(const GameObject&, Vec3, Quat, Transform*);
  friend GameObject* Instantiate(const GameObject&, Transform*, bool);

  void AttachTo(Scene* scene, GameObject* parent);
  std::unique_ptr<GameObject> DetachFromOwner();
  void CollectActivation(bool parentActive, std::vector<GameObject*>& changed);
  void SetSceneRecursive(Scene* scene);
  static void RunActivation(const std::vector<GameObject*>& changed, bool nowActive);
  void SyncComponent(Component& c);
  // Switches on, as one batch, objects that were built while their scene was not live.
  static void ActivateBatch(const std::vector<GameObject*>& roots);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyRequested_ = false;
  Transform transform_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  AddComponentInstance(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (auto& ch : children_) {
    if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (auto& ch : children_) {
    for (T* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_) {
    if (T* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

}  // namespace eng
