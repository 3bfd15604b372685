/*
 * Builds trees of game objects from JSON, copies existing trees and describes a tree as JSON
 * again. Loading creates the whole tree first and resolves references by path afterwards, since an
 * entry may name an object that comes later. Copying also works in two passes: objects and
 * components first, then fields. Instantiate joins the steps as clone, place, set the pose if
 * asked, and activate last. Mistakes in the data are counted and reported through LoadContext, and
 * loading goes on with what remains.
 */
#include "platform/core/ObjectBuilder.h"

#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

bool ObjectBuilder::ReadJsonFile(const std::filesystem::path& path, Json& out, std::string& error) {
  // The eng:: prefix selects the free function; without it the name would find this method again
  // and recurse.
  return eng::ReadJsonFile(path, out, error);
}

namespace {

// A text entry of a JSON object, or "" when it is missing or not a text (reported by
// the caller, which knows the place).
std::string TextOr(const Json& j, const char* key) {
  if (!j.is_object()) return {};
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void ObjectBuilder::AddChild(GameObject& parent, std::unique_ptr<GameObject> child) {
  child->parent_ = &parent;
  child->SetSceneRecursive(parent.scene_);
  // child is empty after the move, so its parent and scene have to be set before this.
  parent.children_.push_back(std::move(child));
}

// Applies only the keys present in the entry. Each read starts from the object's current value, so
// an instance of a template keeps whatever its entry leaves out.
void ObjectBuilder::ApplyTransform(GameObject& g, const Json& e, LoadContext& ctx) {
  Transform& t = g.transform();
  if (auto it = e.find("position"); it != e.end()) {
    Vec3 p = t.localPosition();
    FieldIO<Vec3>::Read(*it, p, ctx, "position");
    t.SetLocalPosition(p);
  }
  if (auto it = e.find("rotation"); it != e.end()) {
    Quat q = t.localRotation();
    FieldIO<Quat>::Read(*it, q, ctx, "rotation");
    t.SetLocalRotation(q);
  }
  if (auto it = e.find("scale"); it != e.end()) {
    Vec3 s = t.localScale();
    double u = 0;
    // A single number scales all axes alike: 2 becomes (2, 2, 2). The limit keeps the cast to
    // float in range.
    if (JsonFiniteNumber(*it, u, std::numeric_limits<float>::max())) {
      s = Vec3{1, 1, 1} * static_cast<float>(u);
    } else {
      FieldIO<Vec3>::Read(*it, s, ctx, "scale");
    }
    t.SetLocalScale(s);
  }
  // A name that isn't a text is passed over here because BuildEntry reports it.
  if (auto it = e.find("name"); it != e.end() && it->is_string()) g.name_ = it->get<std::string>();
  if (auto it = e.find("tag"); it != e.end()) FieldIO<std::string>::Read(*it, g.tag_, ctx, "tag");
  if (auto it = e.find("layer"); it != e.end()) {
    // Read into a local first, so a value out of range never reaches the object.
    int layer = g.layer_;
    FieldIO<int>::Read(*it, layer, ctx, "layer");
    if (layer < 0 || layer > 31) {
      ctx.Error("layer", "must be 0..31, got " + std::to_string(layer));
    } else {
      g.layer_ = layer;
    }
  }
  if (auto it = e.find("active"); it != e.end()) {
    bool on = g.activeSelf_;
    FieldIO<bool>::Read(*it, on, ctx, "active");
    // Sets the flag directly and activates nothing; for instances that step comes later, in
    // Instantiate.
    g.activeSelf_ = on;
  }
}

void ObjectBuilder::LoadComponentFields(Component& c, const Json& json, LoadContext& ctx) {
  if (auto it = json.find("enabled"); it != json.end()) {
    FieldIO<bool>::Read(*it, c.enabled_, ctx, "enabled");
  }
  FieldVisitor v = FieldVisitor::Loader(json, ctx);
  c.Fields(v);
  // These two keys are handled outside Fields, so they're listed here to keep them from being
  // reported as unknown.
  v.ReportUnknown(json, ctx, {"type", "enabled"});
}

// Builds one object and, if asked, its children. It returns null when the entry is too deep, isn't
// an object or has an unusable template; a bad component or unknown key is reported and costs only
// itself. References are left as fixups in ctx, so the caller must set the roots and resolve them.
std::unique_ptr<GameObject> ObjectBuilder::BuildEntry(const Json& e, LoadContext& ctx,
                                                      const std::string& path, bool withChildren) {
  // Objects nest through children and through included templates, each level a few
  // stack frames; past the limit the subtree is left out rather than the stack exhausted.
  // Per thread, so loads on different threads count apart.
  static thread_local int depth = 0;
  // The destructor lowers the count on each way out, early returns included; otherwise one failed
  // entry would use up depth for later loads on this thread.
  struct Level {
    Level() { ++depth; }
    ~Level() { --depth; }
  } level;
  // The count already includes this object, so exactly kMaxObjectDepth levels are accepted.
  if (depth > kMaxObjectDepth) {
    ctx.where = "under '" + path + "'";
    ctx.Error("children", "objects nested deeper than " + std::to_string(kMaxObjectDepth) +
                              " levels (counting included templates); the rest is left out");
    return nullptr;
  }
  if (!e.is_object()) {
    ctx.where = "under '" + path + "'";
    ctx.Error("", "an object entry must be a JSON object");
    return nullptr;
  }
  std::unique_ptr<GameObject> g;
  std::string name = TextOr(e, "name");
  // The path serves the error messages: "Ok" under "Menu" becomes "Menu/Ok".
  std::string here = path.empty() ? name : path + "/" + name;
  ctx.where = "object '" + here + "'";
  if (auto it = e.find("name"); it != e.end() && !it->is_string()) {
    ctx.Error("name", "expected a text, got " + JsonPreview(*it) + "; the object is left unnamed");
  }

  if (auto tpl = e.find("template"); tpl != e.end()) {
    if (!tpl->is_string()) {
      ctx.Error("template", "expected a template path");
      return nullptr;
    }
    auto prefab = Engine::Get().resources().LoadPrefab(tpl->get<std::string>());
    if (!prefab) {
      ctx.Error("template", "template '" + tpl->get<std::string>() + "' could not be loaded");
      return nullptr;
    }
    // Works on a copy, so the changes this entry makes below don't alter the loaded template.
    g = Clone(*prefab->root());
    if (name.empty()) {
      // An instance without a name of its own appears in messages under the template's name.
      here = path.empty() ? g->name() : path + "/" + g->name();
    }
    ctx.where = "object '" + here + "'";
  } else {
    g = std::make_unique<GameObject>(name.empty() ? "GameObject" : name);
  }
  // Must follow the cloning, so that the entry's values win over the template's.
  ApplyTransform(*g, e, ctx);

  // Has to match the keys read in this function and in ApplyTransform. A new key missing from the
  // list would still be read, but also reported as unknown.
  static const std::unordered_set<std::string> kKeys = {
      "name",  "tag",        "layer",    "active",   "position", "rotation",
      "scale", "components", "children", "template", "set"};
  for (auto it = e.begin(); it != e.end(); ++it) {
    if (!kKeys.count(it.key())) ctx.Error(it.key(), "unknown object key");
  }

  if (auto comps = e.find("components"); comps != e.end()) {
    if (!comps->is_array()) {
      ctx.Error("components", "expected a list");
    } else {
      for (const Json& cj : *comps) {
        std::string type = TextOr(cj, "type");
        const ComponentType* ct = TypeRegistry::Get().FindComponent(type);
        ctx.where = "object '" + here + "' component '" + type + "'";
        if (!cj.is_object()) {
          ctx.Error("", "a component must be a JSON object, got " + JsonPreview(cj));
          continue;
        }
        // Checked apart from the lookup, because TextOr turns a wrong type into "" and the message
        // would then complain about a type without a name.
        if (auto t = cj.find("type"); t != cj.end() && !t->is_string()) {
          ctx.Error("type", "expected a component type name, got " + JsonPreview(*t));
          continue;
        }
        if (!ct) {
          ctx.Error("type", "unknown component type '" + type + "'");
          continue;
        }
        std::unique_ptr<Component> c = ct->create();
        // Fields are loaded before owner_ is set, so a Fields method can't rely on its owner here.
        LoadComponentFields(*c, cj, ctx);
        c->owner_ = g.get();
        g->components_.push_back(std::move(c));
      }
    }
  }
  // Changes of fields on the components of a template instance: {"Type": {fields}}.
  if (auto set = e.find("set"); set != e.end() && !set->is_object()) {
    ctx.Error("set", "expected {\"Type\": {fields}}, got " + JsonTypeName(*set));
  } else if (set != e.end()) {
    // Runs after "components", so it can reach components added by this entry too. If the template
    // has one of the same type, that one comes first in the list and is the one changed.
    for (auto it = set->begin(); it != set->end(); ++it) {
      ctx.where = "object '" + here + "' component '" + it.key() + "'";
      const ComponentType* ct = TypeRegistry::Get().FindComponent(it.key());
      Component* target = nullptr;
      for (auto& c : g->components_) {
        // Matches the exact registered class and takes the first hit. Without the test of ct, an
        // unknown name and a component of an unregistered class would both give null and count as
        // equal.
        if (ct && TypeRegistry::Get().FindComponent(typeid(*c)) == ct) {
          target = c.get();
          break;
        }
      }
      if (!target) {
        ctx.Error(it.key(), "no such component to change on this object");
        continue;
      }
      LoadComponentFields(*target, it.value(), ctx);
    }
  }
  if (auto kids = e.find("children"); withChildren && kids != e.end()) {
    if (!kids->is_array()) {
      // The steps above may have left the place pointing at a component.
      ctx.where = "object '" + here + "'";
      ctx.Error("children", "expected a list");
    } else {
      for (const Json& cj : *kids) {
        // A child that failed has already been reported; its siblings are still built. New
        // children go after those that came with the template.
        if (auto child = BuildEntry(cj, ctx, here)) AddChild(*g, std::move(child));
      }
    }
  }
  return g;
}

// Builds the objects of a file as separate roots. Entries that fail are left out, so the result
// can be shorter than the list and positions need not match.
std::vector<std::unique_ptr<GameObject>> ObjectBuilder::BuildList(const Json& list,
                                                                  LoadContext& ctx) {
  std::vector<std::unique_ptr<GameObject>> out;
  if (!list.is_array()) {
    ctx.Error("objects", "expected a list of objects");
    return out;
  }
  for (const Json& e : list) {
    if (auto g = BuildEntry(e, ctx, "")) out.push_back(std::move(g));
  }
  std::vector<GameObject*> roots;
  for (auto& g : out) roots.push_back(g.get());
  // FindByPath searches these roots, so they must be set before resolving. Doing it after the loop
  // lets the first object refer to the last.
  ctx.SetRoots(roots);
  ctx.ResolveFixups();
  return out;
}

// Like BuildList for a single entry: references can reach only objects inside this tree. If the
// entry fails, its fixups stay unresolved.
std::unique_ptr<GameObject> ObjectBuilder::Build(const Json& entry, LoadContext& ctx) {
  auto g = BuildEntry(entry, ctx, "");
  if (g) {
    ctx.SetRoots({g.get()});
    ctx.ResolveFixups();
  }
  return g;
}

// The first pass of a copy: creates objects and components and notes which copy belongs to which
// original. The name is already set by the caller, and component fields wait for Clone.
void ObjectBuilder::CloneTree(const GameObject& src, GameObject& dst, CopyContext& ctx,
                              std::vector<std::pair<const Component*, Component*>>& pairs) {
  dst.tag_ = src.tag_;
  dst.layer_ = src.layer_;
  dst.activeSelf_ = src.activeSelf_;
  const Transform& st = src.transform();
  dst.transform().SetLocalPosition(st.localPosition());
  dst.transform().SetLocalRotation(st.localRotation());
  dst.transform().SetLocalScale(st.localScale());
  // Objects and components both go into the map, as a handle may point to either.
  ctx.map[&src] = &dst;
  for (auto& c : src.components_) {
    const ComponentType* ct = TypeRegistry::Get().FindComponent(typeid(*c));
    if (!ct) {
      Log::Error("copy of '", src.name(), "': a component of an unregistered class is left out");
      continue;
    }
    std::unique_ptr<Component> copy = ct->create();
    copy->owner_ = &dst;
    copy->enabled_ = c->enabled_;
    ctx.map[c.get()] = copy.get();
    pairs.emplace_back(c.get(), copy.get());
    dst.components_.push_back(std::move(copy));
  }
  for (auto& ch : src.children_) {
    auto copy = std::make_unique<GameObject>(ch->name());
    CloneTree(*ch, *copy, ctx, pairs);
    // Linked directly instead of through AddChild, so no scene is passed down while copying.
    copy->parent_ = &dst;
    dst.children_.push_back(std::move(copy));
  }
}

std::unique_ptr<GameObject> ObjectBuilder::Clone(const GameObject& original) {
  auto root = std::make_unique<GameObject>(original.name());
  CopyContext ctx;
  std::vector<std::pair<const Component*, Component*>> pairs;
  CloneTree(original, *root, ctx, pairs);
  // Fields are copied once every copy exists, so handles inside the original can be
  // pointed at their copies.
  for (auto& [src, dst] : pairs) {
    // The same Fields method runs twice, first on the source to gather its fields and then on the
    // copy to fill them. The cast is needed because Fields isn't const; in this pass it must leave
    // the source unchanged.
    FieldVisitor collect = FieldVisitor::Collector();
    const_cast<Component*>(src)->Fields(collect);
    FieldVisitor copy = FieldVisitor::Copier(collect.collected(), ctx);
    dst->Fields(copy);
  }
  return root;
}

// Loads the asset's own fields only. References noted in ctx are not resolved here.
void ObjectBuilder::LoadFields(DataAsset& asset, const Json& json, LoadContext& ctx) {
  FieldVisitor v = FieldVisitor::Loader(json, ctx);
  asset.Fields(v);
  v.ReportUnknown(json, ctx, {"type"});
}

// Hands ownership to the parent, or to the active scene when there is none, and returns a plain
// pointer that stays owned there. Without a parent an active scene must exist.
GameObject* ObjectBuilder::Place(std::unique_ptr<GameObject> obj, Transform* parent) {
  GameObject* raw = obj.get();
  if (parent) {
    AddChild(parent->gameObject(), std::move(obj));
  } else {
    Engine::Get().scenes().activeScene()->AddRoot(std::move(obj));
  }
  // World values worked out before the object had this parent no longer apply.
  raw->transform().MarkWorldDirty();
  return raw;
}

GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                        Transform* parent) {
  GameObject* g = ObjectBuilder::Place(ObjectBuilder::Clone(original), parent);
  // The pose is set once the parent is known and before activation, so code run on activation
  // finds the object in its final place.
  g->transform().SetPositionAndRotation(position, rotation);
  GameObject::ActivateBatch({g});
  return g;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  GameObject* g = ObjectBuilder::Place(ObjectBuilder::Clone(original), parent);
  // Without the flag the copy keeps its local pose: local (1,0,0) under an unrotated, unscaled
  // parent at (5,0,0) ends up at (6,0,0). With it, the original's world position and rotation are
  // restored, but not its world scale.
  if (worldPositionStays && parent) {
    g->transform().SetPositionAndRotation(original.transform().position(),
                                          original.transform().rotation());
  }
  GameObject::ActivateBatch({g});
  return g;
}

// Walks up to the root and puts each name in front, giving "Menu/Panel/Ok", the form FindByPath
// takes apart.
static std::string PathOf(const GameObject* g) {
  std::string p = g->name();
  for (const GameObject* q = g->parentObject(); q; q = q->parentObject()) p = q->name() + "/" + p;
  return p;
}

// Writes local transforms and uses the keys that BuildEntry reads. An object made from a template
// is written out in full, without a "template" key.
Json ObjectBuilder::Describe(const GameObject& obj) {
  Json j;
  j["name"] = obj.name();
  j["tag"] = obj.tag();
  j["layer"] = obj.layer();
  j["active"] = obj.activeSelf();
  Vec3 p = obj.transform().localPosition();
  Vec3 s = obj.transform().localScale();
  Vec3 r = obj.transform().localEulerAngles();
  j["position"] = {p.x, p.y, p.z};
  j["rotation"] = {r.x, r.y, r.z};
  j["scale"] = {s.x, s.y, s.z};
  SaveContext ctx;
  ctx.pathOf = PathOf;
  j["components"] = Json::array();
  for (auto& c : obj.components()) {
    Json cj;
    cj["type"] = c->TypeName();
    FieldVisitor v = FieldVisitor::Saver(cj, ctx);
    c->Fields(v);
    j["components"].push_back(std::move(cj));
  }
  j["children"] = Json::array();
  for (auto& ch : obj.children()) j["children"].push_back(Describe(*ch));
  return j;
}

// --- LoadContext and helpers ---

void LoadContext::Error(const std::string& field, const std::string& message) {
  // Counted even when quiet suppresses the log, so the failure isn't lost. A full line reads like
  // "menu.json: object 'Menu/Ok': field 'layer': must be 0..31, got 40".
  ++errors_;
  std::string line = file_;
  if (!where.empty()) line += ": " + where;
  if (!field.empty()) line += ": field '" + field + "'";
  line += ": " + message;
  if (!quiet) Log::Error(line);
}

void LoadContext::AddFixup(std::string path, std::function<void(GameObject*)> apply) {
  // Keeps the current place with the reference, because by the time it is resolved the loader has
  // moved on.
  fixups_.push_back({std::move(path), where, std::move(apply)});
}

// For "Menu/Panel/Ok" the first part picks a root and Transform::Find gets "Panel/Ok". Roots may
// share a name: if the rest isn't found under one, the next is tried.
GameObject* LoadContext::FindByPath(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (GameObject* r : roots_) {
    if (r->name() != head) continue;
    if (slash == std::string::npos) return r;
    if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

void LoadContext::ResolveFixups() {
  // Takes the list out first, so a callback that adds a fixup can't disturb the loop; such an
  // addition waits for the next call.
  auto list = std::move(fixups_);
  fixups_.clear();
  for (auto& f : list) {
    where = f.where;
    if (GameObject* g = FindByPath(f.path)) {
      f.apply(g);
    } else {
      Error("", "reference to '" + f.path + "', which is not in this file");
    }
  }
}

// Must run after Fields, since a key counts as known only once the visitor has seen it.
void FieldVisitor::ReportUnknown(const Json& json, LoadContext& ctx,
                                 const std::unordered_set<std::string>& skip) {
  if (!json.is_object()) return;
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!seen_.count(it.key()) && !skip.count(it.key())) ctx.Error(it.key(), "unknown field");
  }
}

std::string JsonTypeName(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "true/false";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a text";
  if (j.is_array()) return "a list";
  return "an object";
}

bool JsonWholeNumber(const Json& j, long long& out, long long lo, long long hi) {
  // Tested first because the JSON library also reports unsigned numbers as integers, and a value
  // above the signed range would be changed by the conversion.
  if (j.is_number_unsigned()) {
    auto v = j.get<unsigned long long>();
    // A negative hi would turn into a huge unsigned number in the cast, so it is ruled out
    // beforehand.
    if (hi < 0 || v > static_cast<unsigned long long>(hi)) return false;
    out = static_cast<long long>(v);
  } else if (j.is_number_integer()) {
    out = j.get<long long>();
  } else if (j.is_number_float()) {
    // Whole floats ("3.0") count; the range is checked before the conversion, which
    // is undefined for values a long long cannot hold.
    double d = j.get<double>();
    // NaN fails the negated range test. 3.5 becomes 3 and no longer equals itself, so it is
    // refused.
    if (!(d >= -9.2e18 && d <= 9.2e18) || d != static_cast<double>(static_cast<long long>(d)))
      return false;
    out = static_cast<long long>(d);
  } else {
    return false;
  }
  // out may already hold a value out of range, so use it only when the result is true.
  return out >= lo && out <= hi;
}

bool JsonFiniteNumber(const Json& j, double& out, double limit) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  // NaN fails both comparisons, and so do infinities with a finite limit.
  return out >= -limit && out <= limit;
}

// out needs room for maxCount floats. A shorter list leaves the rest alone: with 3 to 4 allowed,
// [1, 0, 0] doesn't touch out[3]. On failure, earlier elements may already be written.
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    double v = 0;
    if (!JsonFiniteNumber(j[i], v, std::numeric_limits<float>::max())) return false;
    out[i] = static_cast<float>(v);
  }
  return true;
}

}  // namespace eng
