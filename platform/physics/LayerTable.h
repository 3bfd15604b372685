#pragma once
// The project's physics layer table, assets/config/layers.json: the layers by name and
// number, and for a layer the layers it does not collide with. The physics world
// reads it when it is made; every pair the table does not name collides.
//
//   {"layers": {"Ground": 13, "Enemies": 15, ...},
//    "noCollision": {"DragonBody": ["Enemies"], ...}}
//
// A table that cannot be read, or a row naming an unknown layer, is logged and
// skipped: the rest of the table still applies. Editor masks written by layer name take
// their names from the same file (LayerNames).
#include <filesystem>
#include <string>

#include "platform/core/FieldVisitor.h"
#include "platform/core/LayerNames.h"

namespace eng {

class PhysicsWorld;

class LayerTable {
 public:
  // Applies the file to `world`'s collision matrix; false (logged) when it cannot be read.
  static bool Load(PhysicsWorld& world, const std::filesystem::path& file);
  // Applies a parsed table; `source` names it in messages. False when its shape is wrong.
  static bool Apply(PhysicsWorld& world, const Json& doc, const std::string& source);
  static std::filesystem::path DefaultFile(const std::filesystem::path& assetsDir) {
    return LayerNames::DefaultFile(assetsDir);
  }
};

}  // namespace eng
