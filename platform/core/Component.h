#pragma once
// A behaviour attached to a scene object. The engine calls its hooks in the frame
// order of the game loop; see Engine.h.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {

class GameObject;
class Transform;
class FieldVisitor;
class Collider2D;
class Collision2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  // The class name the component is registered under ("" when not registered).
  const char* TypeName() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, on an object active in the hierarchy, and its enable call has run.
  bool isActiveAndEnabled() const { return live_; }
  // Destroy has been asked for (it happens at the end of the frame).
  bool destroyRequested() const { return destroyRequested_; }

  // Lookups on the same object.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  bool CompareTag(std::string_view tag) const;

  // Timed sequences hosted by this component. Starting runs the sequence at once up to
  // its first wait. All of them stop when the object is deactivated or destroyed.
  SeqHandle StartSequence(Sequence seq);
  void StopSequence(SeqHandle& handle);
  void StopAllSequences();

  // Editor fields, described once for loading, copying and printing.
  virtual void Fields(FieldVisitor&) {}

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Pools: after the enable call of a spawn, and before a despawn deactivates it.
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
  // Physics contacts, delivered after the step.
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(Collision2D&) {}
  virtual void OnCollisionStay2D(Collision2D&) {}
  virtual void OnCollisionExit2D(Collision2D&) {}
  // Rendering: a renderer of this object entered or left a camera's view.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  // The object's layer changed (physics refilters on it).
  virtual void OnLayerChanged() {}
  // The object was reparented or moved by hand in a way physics must hear of.
  virtual void OnTransformParentChanged() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class SequenceScheduler;
  friend class ObjectBuilder;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
  int liveIndex_ = -1;
  std::vector<std::shared_ptr<SeqState>> sequences_;
};

}  // namespace eng
