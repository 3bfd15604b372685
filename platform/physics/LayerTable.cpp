/*
 * Reads the layer table and switches off collisions in the physics world for the pairs it lists.
 * Load parses the file and hands the document to Apply, which resolves names to numbers first and
 * then walks the rows. Pairs are only ever turned off here, so applying a second table does not
 * restore pairs an earlier one disabled.
 */
#include "platform/physics/LayerTable.h"
#include "platform/core/JsonText.h"

#include "platform/core/LayerNames.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

namespace {

using Names = LayerNames::Names;

// Gives -1 for a name that is not a string as well as for an unknown one; callers skip on a
// negative number.
int Find(const Names& names, const Json& name, const std::string& source) {
  if (name.is_string()) {
    auto it = names.find(name.get<std::string>());
    if (it != names.end()) return it->second;
  }
  Log::Error("layer table ", source, ": unknown layer ", name.dump(), "; its row is skipped");
  return -1;
}

}  // namespace

bool LayerTable::Load(PhysicsWorld& world, const std::filesystem::path& file) {
  Json doc;
  std::string error;
  if (!ObjectBuilder::ReadJsonFile(file, doc, error)) {
    Log::Warning("layer table: ", error, "; every layer collides with every other");
    return false;
  }
  return Apply(world, doc, file.string());
}

bool LayerTable::Apply(PhysicsWorld& world, const Json& doc, const std::string& source) {
  if (!doc.is_object() || !doc.contains("layers")) {
    Log::Error("layer table ", source, ": expected {\"layers\": {name: number}, ...}");
    return false;
  }
  Names names;
  if (!LayerNames::Read(doc["layers"], source, names)) return false;
  // A table with layers alone is valid and leaves the matrix as it is.
  if (!doc.contains("noCollision")) return true;
  const Json& rows = doc["noCollision"];
  if (!rows.is_object()) {
    Log::Error("layer table ", source, ": \"noCollision\" must map a layer to a list of layers");
    return false;
  }
  for (const auto& [name, others] : rows.items()) {
    // The row key is wrapped as Json so that Find serves both keys and list entries.
    const int a = Find(names, Json(name), source);
    if (a < 0) continue;
    if (!others.is_array()) {
      Log::Error("layer table ", source, ": the row of '", name, "' is not a list; skipped");
      continue;
    }
    for (const Json& other : others) {
      const int b = Find(names, other, source);
      // With A as 3 and B as 5, the row {"A": ["B"]} calls SetLayerCollision(3, 5, false). An
      // unknown B drops just this pair.
      if (b >= 0) world.SetLayerCollision(a, b, false);
    }
  }
  return true;
}

}  // namespace eng
