#pragma once
// Makes the label on its object show the text of a localisation key, and follow every
// change of language. An empty key takes the label's own text as the key.
#include <string>

#include "platform/core/Component.h"

namespace eng {

class UILocalize : public Component {
 public:
  std::string key;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  void SetKey(std::string k);
  // Shows the key's text in the current language now.
  void Localize();
};

}  // namespace eng
