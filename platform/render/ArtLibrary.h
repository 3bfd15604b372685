#pragma once
// The vector art by name ("coin" is assets/art/coin.json), loaded on first use and kept
// for the engine's life. A missing or damaged file is logged once and draws nothing.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/render/VectorArt.h"

namespace eng {

class ArtLibrary : public EngineService {
 public:
  explicit ArtLibrary(Engine& engine) : engine_(engine) {}
  static ArtLibrary& Get();

  std::shared_ptr<const VectorArt> Find(const std::string& name);
  // Art made in code (tests, tools, generated shapes) under a name of its own.
  void Add(std::shared_ptr<const VectorArt> art);
  size_t loadedCount() const { return cache_.size(); }

 private:
  std::shared_ptr<const VectorArt> Load(const std::string& name);

  Engine& engine_;
  std::unordered_map<std::string, std::shared_ptr<const VectorArt>> cache_;
};

}  // namespace eng
