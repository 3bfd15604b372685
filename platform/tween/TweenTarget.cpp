/*
 * Tells whether a tween's object still lives by holding anchors to it and its game object, with
 * the life number each had at the start. A cleared object pointer or a changed life number means
 * the target is gone.
 */
#include "platform/tween/TweenTarget.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace eng {

TweenTarget::TweenTarget(const Object* object) {
  // Null leaves both anchors empty, which alive() reports as living.
  if (!object) return;
  self_ = AnchorOf(*object);
  if (auto* c = dynamic_cast<const Component*>(object)) {
    owner_ = AnchorOf(c->gameObject());
  } else {
    owner_ = self_;
  }
  selfLife_ = self_->life;
  ownerLife_ = owner_->life;
}

TweenTarget::TweenTarget(const Object& object) : TweenTarget(&object) {}

// The initialisers read earlier members, so the declaration order of the four must stay self_,
// owner_, selfLife_, ownerLife_.
TweenTarget::TweenTarget(const Transform& transform)
    : self_(AnchorOf(transform)), owner_(self_), selfLife_(self_->life), ownerLife_(selfLife_) {}

bool TweenTarget::alive() const {
  if (!self_) return true;
  return self_->object && owner_->object && self_->life == selfLife_ && owner_->life == ownerLife_;
}

bool TweenTarget::IsSelf(const Object& o) const { return self_ && self_ == AnchorOf(o); }

bool TweenTarget::IsOwnedBy(const Object& o) const { return owner_ && owner_ == AnchorOf(o); }

}  // namespace eng
