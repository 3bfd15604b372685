#pragma once
// What a pickup or a crate holds: the store item it stands for and its kind's name.
//
// For now only the fields the inventory's crates write; collecting comes with the
// pickups.
#include <string>

#include "core/StoreItemsClass.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

class CzymJestem : public eng::Component {
 public:
  eng::AssetRef<StoreItemsClass> Item;
  std::string Name;

  void Fields(eng::FieldVisitor& v) override;
};
