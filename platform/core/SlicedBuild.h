#pragma once
// Builds the objects of a parsed scene or template over as many calls as it takes, each
// call stopping once its share of the frame is spent, in the same order and with the same
// results as building them at once. What it builds stays detached and switched off until
// the caller takes it: switching on happens in one batch, so creation and enable calls
// run in the order a synchronous load gives.
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace eng {

class GameObject;

// How much building one frame may do: wall time with a window; a count of objects when
// headless, so that a seed's loads end in the same frames on any machine.
struct LoadBudget {
  double ms = std::numeric_limits<double>::infinity();
  int objects = std::numeric_limits<int>::max();
};

// One frame's use of the budget, shared by every load that frame.
class LoadSlice {
 public:
  explicit LoadSlice(LoadBudget budget);
  bool spent() const;
  void Count(int objects) { objects_ += objects; }

 private:
  LoadBudget budget_;
  std::chrono::steady_clock::time_point start_;
  int objects_ = 0;
};

class SlicedBuild {
 public:
  // `entries`: a list of object entries (a scene's "objects") when `list`, else one entry
  // (a template's "object"); it must outlive the build.
  SlicedBuild(const Json& entries, std::string file, bool list);
  ~SlicedBuild();

  // Builds until the slice is spent (at least one object); true once everything is.
  bool Step(LoadSlice& slice);
  bool finished() const { return work_.empty(); }
  float progress() const;
  // The built roots, in-file references bound. Only once finished.
  std::vector<std::unique_ptr<GameObject>> Take();

 private:
  struct Item {
    const Json* entry;
    GameObject* parent;  // null for a root
    std::string path;    // of the parent within the file
  };
  void BuildOne(const Item& item, LoadSlice& slice);

  LoadContext ctx_;
  std::vector<Item> work_;  // the next one at the back
  std::vector<std::unique_ptr<GameObject>> roots_;
  int total_ = 0;
  int built_ = 0;
};

}  // namespace eng
