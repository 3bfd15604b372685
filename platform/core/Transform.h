#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
#include <cstdint>
#include <string_view>

#include "platform/core/Math.h"

namespace eng {

class GameObject;
class Transform;

// Told whenever a transform's world pose may have changed (its own or a parent's move),
// so that what depends on the pose need not ask every frame. Watchers of one transform
// are chained through themselves; the transform owns none of them.
class TransformWatcher {
 public:
  virtual void OnTransformChanged() = 0;

 protected:
  TransformWatcher() = default;
  TransformWatcher(const TransformWatcher&) = delete;
  TransformWatcher& operator=(const TransformWatcher&) = delete;
  ~TransformWatcher() = default;

 private:
  friend class Transform;
  TransformWatcher* nextWatcher_ = nullptr;
  bool watching_ = false;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  // Scale as seen in the world (exact without rotation and shear).
  Vec3 lossyScale() const;

  Vec3 right() const { return TransformDirection({1, 0, 0}); }
  Vec3 up() const { return TransformDirection({0, 1, 0}); }
  Vec3 forward() const { return TransformDirection({0, 0, 1}); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Rotation only, as engines usually define it.
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return rotation().Inverse() * world; }
  // Rotation and scale, no translation.
  Vec3 TransformVector(Vec3 local) const;

  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  void SetPositionAndRotation(Vec3 p, Quat q);

  // Hierarchy (children in order).
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view name) const;  // a direct child, or a path "a/b/c"
  Transform& root() const;
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(childCount() - 1); }

  // Raised whenever this transform's world pose may have changed; physics compares it
  // to tell the game's own moves from its own write-back.
  uint32_t changeStamp() const { return stamp_; }
  // Raised with every transform's stamp: equal values mean nothing moved in between.
  static uint32_t moveCount() { return moves_; }
  // Called when the parent's pose changed.
  void MarkWorldDirty();
  // A watcher is told of every change from now until it is removed; it must be removed
  // before it goes away. Adding one twice, or removing one not added, does nothing.
  void AddWatcher(TransformWatcher& w);
  void RemoveWatcher(TransformWatcher& w);

 private:
  struct Affine {
    float m[3][4];  // rows: x, y, z; column 3 is the translation
    Vec3 Apply(Vec3 p) const;
    Vec3 ApplyVector(Vec3 v) const;
    Affine Inverse() const;
    Affine operator*(const Affine& o) const;
  };
  const Affine& World() const;
  void LocalChanged();

  GameObject* owner_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  mutable Affine world_{};
  mutable Quat worldRotation_;
  mutable bool worldDirty_ = true;
  uint32_t stamp_ = 1;
  TransformWatcher* watchers_ = nullptr;
  static inline uint32_t moves_ = 0;
};

}  // namespace eng
