#pragma once
// Templates (prefabs) and data assets referred to by resource path.
#include <memory>
#include <string>

#include "platform/core/Sequence.h"

namespace eng {

class GameObject;
class FieldVisitor;

// A loaded object template. Its objects never become active; instances are copies.
// Fields written on the template reach the instances made afterwards.
class Prefab {
 public:
  Prefab(std::string path, std::unique_ptr<GameObject> root);
  ~Prefab();
  const std::string& path() const { return path_; }
  GameObject* root() const { return root_.get(); }

 private:
  std::string path_;
  std::unique_ptr<GameObject> root_;
};

// Editor-made data shared by everything that loads the same path; run-time counters
// written on it change the one shared instance.
class DataAsset {
 public:
  virtual ~DataAsset() = default;
  virtual void Fields(FieldVisitor&) {}
  const std::string& assetPath() const { return assetPath_; }
  void SetAssetPath(std::string p) { assetPath_ = std::move(p); }

 private:
  std::string assetPath_;
};

// An editor field naming a template by resource path; loads it on first use.
class TemplateRef {
 public:
  TemplateRef() = default;
  explicit TemplateRef(std::string path) : path_(std::move(path)) {}
  TemplateRef(std::shared_ptr<Prefab> prefab);  // NOLINT
  const std::string& path() const { return path_; }
  void SetPath(std::string p);
  bool empty() const { return path_.empty() && !prefab_; }
  // Loads synchronously on first use; null (and logged) when the path fails.
  Prefab* get() const;
  std::shared_ptr<Prefab> shared() const;
  GameObject* root() const;
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::string path_;
  mutable std::shared_ptr<Prefab> prefab_;
  mutable bool failed_ = false;
};

std::shared_ptr<DataAsset> LoadDataAssetUntyped(const std::string& path);

// An editor field naming a data asset by resource path.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::string path) : path_(std::move(path)) {}
  AssetRef(std::shared_ptr<T> asset) : asset_(std::move(asset)) {  // NOLINT
    if (asset_) path_ = asset_->assetPath();
  }
  const std::string& path() const { return path_; }
  void SetPath(std::string p) {
    path_ = std::move(p);
    asset_.reset();
  }
  T* get() const {
    if (!asset_ && !path_.empty()) {
      asset_ = std::dynamic_pointer_cast<T>(LoadDataAssetUntyped(path_));
    }
    return asset_.get();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  const std::shared_ptr<T>& shared() const {
    get();
    return asset_;
  }

 private:
  std::string path_;
  mutable std::shared_ptr<T> asset_;
};

// An asynchronous template load; `asset` is set when `done`.
struct PrefabRequest : AsyncState {
  std::string path;
  std::shared_ptr<Prefab> asset;
};

}  // namespace eng
