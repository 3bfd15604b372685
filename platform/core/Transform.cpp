/*
 * Stores a pose relative to the parent and works out the world pose only when it is asked for. The
 * local setters end in MarkWorldDirty, which flags this transform and its descendants; the next
 * world read rebuilds the cached matrix and rotation, parent first. The world setters convert into
 * the parent's space and then use the local setters, so they take the same path. The hierarchy
 * itself is held by the owning GameObject, to which the parent, child and sibling calls are passed
 * on.
 */
#include "platform/core/Transform.h"

#include <string>

#include "platform/core/GameObject.h"

namespace eng {

Vec3 Transform::Affine::Apply(Vec3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Transform::Affine::ApplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// The result applies `o` first and this one second. The fourth row is taken as 0 0 0 1, which is
// why this translation is added to column 3 alone.
Transform::Affine Transform::Affine::operator*(const Affine& o) const {
  Affine r{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    }
    r.m[i][3] += m[i][3];
  }
  return r;
}

// Inverts the 3x3 part as its adjugate divided by the determinant, then derives the translation
// from that result.
Transform::Affine Transform::Affine::Inverse() const {
  const float(&a)[3][4] = m;
  float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
              a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
              a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  Affine r{};
  // The limit also catches tiny scales: 0.00005 on all axes gives a determinant of about 1.25e-13.
  // Returning here avoids dividing by it.
  if (std::fabs(det) < 1e-12f) {
    // A zero scale has no inverse; map everything onto the origin of the frame.
    r.m[0][3] = -a[0][3];
    r.m[1][3] = -a[1][3];
    r.m[2][3] = -a[2][3];
    return r;
  }
  float inv = 1.0f / det;
  r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
  r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
  r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
  r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
  r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
  r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
  r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
  r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
  r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
  Vec3 t{a[0][3], a[1][3], a[2][3]};
  for (int i = 0; i < 3; ++i) {
    // Undoes the translation in the inverted axes. With scale 2 and x offset 10, the inverse has
    // scale 0.5 and offset -5, so 14 maps back to 2.
    r.m[i][3] = -(r.m[i][0] * t.x + r.m[i][1] * t.y + r.m[i][2] * t.z);
  }
  return r;
}

// Returns the cache while it is clean, otherwise rebuilds it, recursing up through dirty
// ancestors. The reference points at that cache, so a later rebuild changes what it shows.
const Transform::Affine& Transform::World() const {
  if (!worldDirty_) return world_;
  // Local TRS: columns are the rotated, scaled axes.
  Vec3 ax = localRotation_ * Vec3{localScale_.x, 0, 0};
  Vec3 ay = localRotation_ * Vec3{0, localScale_.y, 0};
  Vec3 az = localRotation_ * Vec3{0, 0, localScale_.z};
  Affine local{{{ax.x, ay.x, az.x, localPosition_.x},
                {ax.y, ay.y, az.y, localPosition_.y},
                {ax.z, ay.z, az.z, localPosition_.z}}};
  if (Transform* p = parent()) {
    world_ = p->World() * local;
    // Rotation is cached apart from the matrix, whose columns also carry scale. The World() call
    // above has already refreshed the parent, so this reads its cached value.
    worldRotation_ = p->rotation() * localRotation_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  worldDirty_ = false;
  return world_;
}

// Visits the children even when this transform is already dirty, so that stamps and watchers
// register every change and not just the first since the last read.
void Transform::MarkWorldDirty() {
  ++stamp_;
  ++moves_;
  worldDirty_ = true;
  // The dirty flag is set first, so a watcher that reads this pose gets the new one; descendants
  // are marked only afterwards. The next link is read after the callback returns, so a watcher
  // must stay in the list during its own callback.
  for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) w->OnTransformChanged();
  for (int i = 0, n = childCount(); i < n; ++i) GetChild(i)->MarkWorldDirty();
}

void Transform::AddWatcher(TransformWatcher& w) {
  // The flag and the link live in the watcher, so it can be in one transform's list at a time. New
  // watchers go to the front and are told first.
  if (w.watching_) return;
  w.watching_ = true;
  w.nextWatcher_ = watchers_;
  watchers_ = &w;
}

void Transform::RemoveWatcher(TransformWatcher& w) {
  // Walks the links and not the watchers, so unlinking the first one needs no special case.
  for (TransformWatcher** at = &watchers_; *at; at = &(*at)->nextWatcher_) {
    if (*at == &w) {
      *at = w.nextWatcher_;
      w.nextWatcher_ = nullptr;
      w.watching_ = false;
      return;
    }
  }
}

void Transform::LocalChanged() { MarkWorldDirty(); }

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  LocalChanged();
}

void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q;
  LocalChanged();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  LocalChanged();
}

Vec3 Transform::position() const {
  const Affine& w = World();
  return {w.m[0][3], w.m[1][3], w.m[2][3]};
}

void Transform::SetPosition(Vec3 p) {
  Transform* par = parent();
  SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
  // Called for its side effect of bringing worldRotation_ up to date.
  World();
  return worldRotation_;
}

void Transform::SetRotation(Quat q) {
  Transform* par = parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(par ? par->rotation().Inverse() * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->localScale());
  return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return World().Apply(local); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return World().Inverse().Apply(world); }
Vec3 Transform::TransformVector(Vec3 local) const { return World().ApplyVector(local); }

Transform* Transform::parent() const {
  GameObject* p = owner_->parentObject();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_->SetParentObject(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* c = owner_->child(index);
  return c ? &c->transform() : nullptr;
}

// Descends one path part at a time and takes the first child with a matching name, without
// backtracking: for "a/b" with two children named "a", only the first is searched for "b". An
// empty name returns this transform.
Transform* Transform::Find(std::string_view name) const {
  const Transform* at = this;
  while (!name.empty()) {
    size_t slash = name.find('/');
    std::string_view part = name.substr(0, slash);
    const Transform* next = nullptr;
    for (int i = 0, n = at->childCount(); i < n; ++i) {
      Transform* c = at->GetChild(i);
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    // The last part leaves the name empty, which ends the loop; "a/" therefore finds the same
    // object as "a".
    name = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Transform& Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform&>(*t);
}

// A transform counts as a child of itself, since the walk starts here.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == &other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const { return owner_->siblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_->SetSiblingIndex(index); }

}  // namespace eng
