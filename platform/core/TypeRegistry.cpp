/*
 * Keeps the tables that map names and C++ types to registered classes. Adding moves the
 * description into the name table and indexes it by type; a lookup returns a pointer into the
 * tables, or null when nothing matches.
 */
#include "platform/core/TypeRegistry.h"

#include "platform/core/Log.h"

namespace eng {

// Built on first use, so registrars that run during static initialization find it ready whatever
// the order of source files.
TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

void TypeRegistry::AddComponentType(const std::type_info& type, ComponentType t) {
  std::string name = t.name;
  // A second registration replaces the first. The name is copied beforehand because `t` is moved
  // from here.
  auto [it, inserted] = components_.insert_or_assign(name, std::move(t));
  if (!inserted) Log::Warning("component class registered twice: ", name);
  componentsByType_[type] = &it->second;
}

void TypeRegistry::AddDataAssetType(const std::type_info& type, DataAssetType t) {
  assetNames_[type] = t.name;
  std::string name = t.name;
  assets_.insert_or_assign(name, std::move(t));
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
  auto it = components_.find(std::string(name));
  return it == components_.end() ? nullptr : &it->second;
}

const ComponentType* TypeRegistry::FindComponent(const std::type_info& type) const {
  auto it = componentsByType_.find(type);
  return it == componentsByType_.end() ? nullptr : it->second;
}

const DataAssetType* TypeRegistry::FindDataAsset(std::string_view name) const {
  auto it = assets_.find(std::string(name));
  return it == assets_.end() ? nullptr : &it->second;
}

// Components are tried before data assets; an unregistered type gives an empty string, not null.
const char* TypeRegistry::NameOf(const std::type_info& type) const {
  if (const ComponentType* c = FindComponent(type)) return c->name.c_str();
  auto it = assetNames_.find(type);
  return it == assetNames_.end() ? "" : it->second.c_str();
}

}  // namespace eng
