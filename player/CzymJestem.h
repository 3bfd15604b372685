#pragma once
// What a pickup or a crate holds: the store item it stands for, its kind's name (the
// item's pickup kind) and the sound of picking it up.
#include <string>

#include "core/AudioEvent.h"
#include "core/StoreItemsClass.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

class CzymJestem : public eng::Component {
 public:
  eng::AssetRef<StoreItemsClass> Item;
  std::string Name;
  eng::AssetRef<AudioEvent> DzwiekZebrania;

  // Name and sound from the item, when there is one.
  void OdItemu();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
