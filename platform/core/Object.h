#pragma once
// Base of everything that lives in a scene, and the weak handle that refers to it.
#include <cstdint>
#include <memory>
#include <type_traits>

namespace eng {

class Object;
class GameObject;
class Transform;

// Shared by an object and every handle to it; cleared when the object dies. A pool that
// hands an object out again starts a new life on it: handles keep working (an object's
// links to its own parts must survive reuse), and SameLife() tells an old one apart.
struct Anchor {
  Object* object = nullptr;
  uint32_t life = 0;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Anchor>& anchor() const { return anchor_; }
  uint64_t instanceId() const { return id_; }
  // Every handle taken before this call reads empty afterwards.
  void RenewIdentity();
  // A new life for a reused object: handles stay valid, SameLife() turns false on them.
  void NewLife() { ++anchor_->life; }
  uint32_t life() const { return anchor_->life; }

 private:
  std::shared_ptr<Anchor> anchor_;
  uint64_t id_;
};

const std::shared_ptr<Anchor>& AnchorOf(const Object& o);
const std::shared_ptr<Anchor>& AnchorOf(const Transform& t);

// A weak, checked reference: reads as null once its object is destroyed, or once a
// pooled object has been despawned and spawned again.
template <class T>
class Ref {
 public:
  using element_type = T;
  Ref() = default;
  Ref(std::nullptr_t) {}    // NOLINT: null converts implicitly, as with pointers
  Ref(T* p) { Reset(p); }   // NOLINT: so that `ref = this` reads naturally
  Ref(T& p) { Reset(&p); }  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o)  // NOLINT
      : anchor_(o.rawAnchor()), ptr_(o.rawPointer()), life_(o.rawLife()) {}

  T* get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // Alive and still in the life it had when the handle was taken (a pooled object that
  // was despawned and handed out again is in a new life).
  bool SameLife() const { return get() != nullptr && anchor_->life == life_; }
  operator T*() const { return get(); }  // NOLINT: reads like a pointer in game code
  void Reset(T* p = nullptr) {
    ptr_ = p;
    if (p) {
      anchor_ = AnchorOf(*p);
      life_ = anchor_->life;
    } else {
      anchor_.reset();
      life_ = 0;
    }
  }
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  // For the data binding, which remaps handles when it copies templates.
  const std::shared_ptr<Anchor>& rawAnchor() const { return anchor_; }
  T* rawPointer() const { return ptr_; }
  uint32_t rawLife() const { return life_; }

 private:
  std::shared_ptr<Anchor> anchor_;
  T* ptr_ = nullptr;
  uint32_t life_ = 0;
};

}  // namespace eng
