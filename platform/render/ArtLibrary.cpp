/*
 * Serves parsed vector art by name from a cache, reading the JSON file on the first request. Find
 * goes to Load on a miss and stores whatever comes back, while Add puts ready-made art straight
 * into the same cache.
 */
#include "platform/render/ArtLibrary.h"
#include "platform/core/JsonText.h"

#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/render/ArtPalette.h"

namespace eng {

ArtLibrary& ArtLibrary::Get() { return Engine::Get().Service<ArtLibrary>(); }

std::shared_ptr<const VectorArt> ArtLibrary::Find(const std::string& name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) return it->second;
  // Failures are cached as null so that the log says it once.
  auto art = Load(name);
  cache_.emplace(name, art);
  return art;
}

// Replaces art or a cached failure of the same name; holders of the old pointer keep the old art.
void ArtLibrary::Add(std::shared_ptr<const VectorArt> art) {
  if (art) cache_[art->name] = std::move(art);
}

std::shared_ptr<const VectorArt> ArtLibrary::Load(const std::string& name) {
  if (name.empty()) return nullptr;
  // Subfolders such as "a/b" pass; absolute names, backslashes and ".." do not.
  if (name.find("..") != std::string::npos || name.front() == '/' ||
      name.find('\\') != std::string::npos) {
    Log::Error("art '", name, "': not a name inside assets/art");
    return nullptr;
  }
  std::filesystem::path file = engine_.assetsDir() / "art" / (name + ".json");
  Json doc;
  std::string error;
  if (!ObjectBuilder::ReadJsonFile(file, doc, error)) {
    Log::Error("art '", name, "' not loaded: ", error);
    return nullptr;
  }
  std::vector<std::string> errors;
  auto art = VectorArt::Parse(doc, name, ArtPalette::Get(), errors);
  for (auto& e : errors) Log::Error("art '", name, "' (", file.string(), "): ", e);
  return art;
}

}  // namespace eng
