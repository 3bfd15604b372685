#pragma once
// The description window (an item in the store, the results' tutorials): whoever opens
// it waits a frame, then sets its title and text and puts a picture in its holder.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
class UILabel;
}  // namespace eng

class OknoOpis : public eng::Component {
 public:
  // Set on the window's first frame; reads empty once the window is gone.
  inline static eng::Ref<OknoOpis> instance;

  eng::Ref<eng::UILabel> Label;
  eng::Ref<eng::UILabel> LabelTitle;
  eng::Ref<eng::Transform> KontObrazek;  // the picture holder
  eng::Ref<eng::Transform> AnimItem;     // sways the picture holder ("AnimItemInInter")

  // The picture's gentle sway, from `czas` seconds into its 1.89 s swing.
  void PlayAnimItem(float czas);
  // A copy of the template `path` in the picture holder (made at `gdzie`), at 0.6 scale
  // on the interface layer; false (nothing placed) when no such template exists.
  bool PokazObrazek(const std::string& path, eng::Vec3 gdzie);

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
};
