/*
 * Sets up and clears the anchor through which handles learn whether an object still exists.
 */
#include "platform/core/Object.h"

#include <atomic>

#include "platform/core/GameObject.h"

namespace eng {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : anchor_(std::make_shared<Anchor>()), id_(g_nextId++) { anchor_->object = this; }

Object::~Object() { anchor_->object = nullptr; }

void Object::RenewIdentity() {
  anchor_->object = nullptr;
  anchor_ = std::make_shared<Anchor>();
  anchor_->object = this;
}

const std::shared_ptr<Anchor>& AnchorOf(const Object& o) { return o.anchor(); }
// A transform has no anchor of its own here; it shares its game object's.
const std::shared_ptr<Anchor>& AnchorOf(const Transform& t) { return t.gameObject().anchor(); }

}  // namespace eng
