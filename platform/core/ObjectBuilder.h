#pragma once
// Makes objects from scene and template files, copies templates into instances and
// prints objects for debugging. What it builds is detached and switched off; the
// caller places it and switches it on.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace eng {

class ObjectBuilder {
 public:
  // How deep objects may nest, counting the objects of included templates.
  static constexpr int kMaxObjectDepth = 256;

  // Reads a JSON file; on failure `error` names the file and the problem.
  static bool ReadJsonFile(const std::filesystem::path& path, Json& out, std::string& error);
  // Builds every entry of a list of objects ("objects" of a scene file).
  static std::vector<std::unique_ptr<GameObject>> BuildList(const Json& list, LoadContext& ctx);
  // Builds one object entry (a template file's "object").
  static std::unique_ptr<GameObject> Build(const Json& entry, LoadContext& ctx);
  // A copy of an object and its subtree: fields copied, handles that point inside the
  // original remapped to the copy.
  static std::unique_ptr<GameObject> Clone(const GameObject& original);
  // Fields of a data asset.
  static void LoadFields(DataAsset& asset, const Json& json, LoadContext& ctx);
  static Json Describe(const GameObject& obj);
  static void AssignScene(GameObject& root, Scene* scene) { root.SetSceneRecursive(scene); }
  // Puts a built or copied object under `parent` (or into the active scene) without
  // switching anything on.
  static GameObject* Place(std::unique_ptr<GameObject> obj, Transform* parent);

 private:
  friend class SlicedBuild;
  // Without `withChildren` the entry's own children are left for the caller to build.
  static std::unique_ptr<GameObject> BuildEntry(const Json& entry, LoadContext& ctx,
                                                const std::string& path, bool withChildren = true);
  static void LoadComponentFields(Component& c, const Json& json, LoadContext& ctx);
  static void ApplyTransform(GameObject& g, const Json& entry, LoadContext& ctx);
  static void AddChild(GameObject& parent, std::unique_ptr<GameObject> child);
  static void CloneTree(const GameObject& src, GameObject& dst, CopyContext& ctx,
                        std::vector<std::pair<const Component*, Component*>>& pairs);
};

}  // namespace eng
