/*
 * Owns the root objects of one scene in their order. AddRoot takes ownership and RemoveRoot gives
 * it back, so an object changes scenes by passing from one call to the other.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace eng {

Scene::Scene(std::string name, int buildIndex, bool live)
    : name_(std::move(name)), buildIndex_(buildIndex), live_(live) {}

Scene::~Scene() { roots_.clear(); }

GameObject* Scene::FindRoot(std::string_view name) const {
  for (auto& r : roots_) {
    if (r->name() == name) return r.get();
  }
  return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> obj, int index) {
  obj->AttachTo(this, nullptr);
  // A negative index or one past the last root appends: with two roots, 0 puts the object first
  // and 2 puts it last.
  if (index < 0 || index >= static_cast<int>(roots_.size())) {
    roots_.push_back(std::move(obj));
  } else {
    roots_.insert(roots_.begin() + index, std::move(obj));
  }
}

std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* obj) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == obj; });
  // Children aren't found here, only roots; the caller has to check for null.
  if (it == roots_.end()) return nullptr;
  auto out = std::move(*it);
  roots_.erase(it);
  return out;
}

}  // namespace eng
