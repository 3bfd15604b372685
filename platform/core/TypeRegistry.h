/*
 * Lets each class register itself through a static object that the macros at the end define in its
 * source file. That object's constructor calls the shared registry, which wraps the creation of
 * the class in a function and files it under its name and its C++ type. Creation by name then
 * needs no knowledge of the concrete class.
 */
#pragma once
// Component and data-asset classes by class name, so that scenes and templates made
// of JSON can create them, and so that methods can be called by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/core/MethodTable.h"

namespace eng {

class Component;
class DataAsset;

struct ComponentType {
  std::string name;
  // Makes a new object on each call and hands ownership to the caller.
  std::function<std::unique_ptr<Component>()> create;
  MethodTable methods;
};

struct DataAssetType {
  std::string name;
  std::function<std::shared_ptr<DataAsset>()> create;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();

  template <class T>
  void RegisterComponent(const char* name) {
    ComponentType t;
    t.name = name;
    t.create = [] { return std::make_unique<T>(); };
    // Methods is optional: a class without a matching static function still registers, with its
    // method table left empty.
    if constexpr (requires(MethodTable & m) { T::Methods(m); }) T::Methods(t.methods);
    AddComponentType(typeid(T), std::move(t));
  }
  template <class T>
  void RegisterDataAsset(const char* name) {
    DataAssetType t;
    t.name = name;
    t.create = [] { return std::make_shared<T>(); };
    AddDataAssetType(typeid(T), std::move(t));
  }

  const ComponentType* FindComponent(std::string_view name) const;
  const ComponentType* FindComponent(const std::type_info& type) const;
  const DataAssetType* FindDataAsset(std::string_view name) const;
  const char* NameOf(const std::type_info& type) const;

 private:
  void AddComponentType(const std::type_info& type, ComponentType t);
  void AddDataAssetType(const std::type_info& type, DataAssetType t);

  std::unordered_map<std::string, ComponentType> components_;
  // Points into the values of components_. Rehashing does not move them, but erasing an entry
  // there would leave a dangling pointer here.
  std::unordered_map<std::type_index, const ComponentType*> componentsByType_;
  std::unordered_map<std::string, DataAssetType> assets_;
  std::unordered_map<std::type_index, std::string> assetNames_;
};

// All the work happens in the constructor; the object holds no data.
template <class T>
struct ComponentRegistrar {
  explicit ComponentRegistrar(const char* name) { TypeRegistry::Get().RegisterComponent<T>(name); }
};
template <class T>
struct DataAssetRegistrar {
  explicit DataAssetRegistrar(const char* name) { TypeRegistry::Get().RegisterDataAsset<T>(name); }
};

}  // namespace eng

#define ENG_CONCAT_INNER(a, b) a##b
#define ENG_CONCAT(a, b) ENG_CONCAT_INNER(a, b)
// In the class's .cpp file: makes the class known by its name to scenes and templates.
#define REGISTER_COMPONENT(Class) \
  static ::eng::ComponentRegistrar<Class> ENG_CONCAT(g_componentRegistrar_, __LINE__) { #Class }
// For a class whose name in scenes and templates differs from its C++ name.
#define REGISTER_COMPONENT_AS(Class, Name) \
  static ::eng::ComponentRegistrar<Class> ENG_CONCAT(g_componentRegistrar_, __LINE__) { Name }
#define REGISTER_DATA_ASSET(Class) \
  static ::eng::DataAssetRegistrar<Class> ENG_CONCAT(g_assetRegistrar_, __LINE__) { #Class }
