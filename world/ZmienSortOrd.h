#pragma once
// Names a sorting layer in the editor; no behaviour.
#include <string>

#include "platform/core/Component.h"

class ZmienSortOrd : public eng::Component {
 public:
  std::string SortLayer;

  void Fields(eng::FieldVisitor& v) override;
};
