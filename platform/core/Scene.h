#pragma once
// A loaded scene: a named set of root objects.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex, bool live);
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // Objects of a live scene can be active; templates sit in a scene that never is.
  bool live() const { return live_; }
  bool isLoaded() const { return live_ && !unloading_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* FindRoot(std::string_view name) const;

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Engine;
  friend class ObjectBuilder;

  void AddRoot(std::unique_ptr<GameObject> obj, int index = -1);
  std::unique_ptr<GameObject> RemoveRoot(GameObject* obj);

  std::string name_;
  int buildIndex_;
  bool live_;
  bool unloading_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
