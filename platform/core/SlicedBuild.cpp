/*
 * Builds a tree of objects from JSON piece by piece, using work_ as a stack of entries still to
 * build. Step pops and builds entries until the slice is spent; a large entry is built without its
 * children, which go onto the stack in its place. Roots collect in roots_ until Take binds the
 * references and hands them over.
 */
#include "platform/core/SlicedBuild.h"
#include "platform/core/JsonText.h"

#include "platform/core/GameObject.h"
#include "platform/core/ObjectBuilder.h"

namespace eng {

namespace {

// Subtrees this small are built in one go: splitting them costs more than it saves.
constexpr int kWholeSubtree = 16;

// Counts the entry and all its descendants; an entry that is not an object still counts as 1, so
// progress stays consistent for malformed data.
int CountObjects(const Json& entry) {
  int n = 1;
  if (!entry.is_object()) return n;
  if (auto kids = entry.find("children"); kids != entry.end() && kids->is_array()) {
    for (const Json& k : *kids) n += CountObjects(k);
  }
  return n;
}

}  // namespace

LoadSlice::LoadSlice(LoadBudget budget)
    : budget_(budget), start_(std::chrono::steady_clock::now()) {}

bool LoadSlice::spent() const {
  if (objects_ >= budget_.objects) return true;
  // With no time limit the clock is not read, so the result depends on the object count alone.
  if (budget_.ms == std::numeric_limits<double>::infinity()) return false;
  const std::chrono::duration<double, std::milli> used = std::chrono::steady_clock::now() - start_;
  return used.count() >= budget_.ms;
}

SlicedBuild::SlicedBuild(const Json& entries, std::string file, bool list) : ctx_(std::move(file)) {
  if (!list) {
    work_.push_back({&entries, nullptr, ""});
  } else if (!entries.is_array()) {
    ctx_.Error("objects", "expected a list of objects");
  } else {
    // Pushed in reverse because the back is popped first, which gives file order.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      work_.push_back({&*it, nullptr, ""});
  }
  for (const Item& i : work_) total_ += CountObjects(*i.entry);
}

SlicedBuild::~SlicedBuild() = default;

bool SlicedBuild::Step(LoadSlice& slice) {
  // The budget is tested after building, so even a spent slice yields one item and the load keeps
  // moving.
  do {
    if (work_.empty()) break;
    Item item = std::move(work_.back());
    work_.pop_back();
    BuildOne(item, slice);
  } while (!slice.spent());
  return finished();
}

// Depth first and in file order, as the one-go builder goes, so that objects are made
// (and numbered) in the same order.
void SlicedBuild::BuildOne(const Item& item, LoadSlice& slice) {
  const Json& e = *item.entry;
  const int size = CountObjects(e);
  const bool whole = size <= kWholeSubtree;
  std::unique_ptr<GameObject> g = ObjectBuilder::BuildEntry(e, ctx_, item.path, whole);
  const int done = whole ? size : 1;
  // For an entry of 40 objects this adds 1, and the children add the other 39 when their turn
  // comes. An entry of 16 or fewer is counted in full here.
  built_ += done;
  slice.Count(done);
  if (!g) {
    built_ += size - done;  // its children are skipped with it
    return;
  }
  if (!whole) {
    auto name = e.find("name");
    std::string own = name != e.end() && name->is_string() ? name->get<std::string>() : "";
    // An entry without a name of its own that uses a template goes by the name the built object
    // got, so the children's paths match the real tree.
    if (own.empty() && e.contains("template")) own = g->name();
    std::string here = item.path.empty() ? own : item.path + "/" + own;
    // A size above 16 is only possible with a "children" array, so the key is known to exist.
    const Json& kids = e["children"];
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) work_.push_back({&*it, g.get(), here});
  }
  if (item.parent) {
    ObjectBuilder::AddChild(*item.parent, std::move(g));
  } else {
    roots_.push_back(std::move(g));
  }
}

float SlicedBuild::progress() const {
  return total_ ? static_cast<float>(built_) / static_cast<float>(total_) : 1.0f;
}

// References are bound only here because an entry may refer to an object built after it. The roots
// move out, so a second call returns nothing.
std::vector<std::unique_ptr<GameObject>> SlicedBuild::Take() {
  std::vector<GameObject*> raw;
  for (auto& r : roots_) raw.push_back(r.get());
  ctx_.SetRoots(raw);
  ctx_.ResolveFixups();
  return std::move(roots_);
}

}  // namespace eng
