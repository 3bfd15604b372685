#pragma once
// Editor fields, described once per component (or data asset, or plain struct):
//
//   void Crate::Fields(FieldVisitor& v) {
//     v("Speed", Speed);
//     v("Rig", Rig);
//   }
//
// The same description loads JSON, copies a template into an instance (remapping
// handles that point inside the template) and prints an object for debugging.
#include <array>
#include <climits>
#include <functional>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {

using Json = nlohmann::json;

// What a load is working on, for error lines and for handles by path.
class LoadContext {
 public:
  explicit LoadContext(std::string file) : file_(std::move(file)) {}
  const std::string& file() const { return file_; }
  // "object 'World/Camera' component 'FollowCamera2D'", set by the builder as it goes.
  std::string where;
  // Counts errors without logging them (a file whose errors were logged before).
  bool quiet = false;
  // Reports one clear line naming the file, the place and the field.
  void Error(const std::string& field, const std::string& message);
  int errors() const { return errors_; }

  // Handles by path are resolved once every object of the file exists.
  void AddFixup(std::string path, std::function<void(GameObject*)> apply);
  void SetRoots(std::vector<GameObject*> roots) { roots_ = std::move(roots); }
  void ResolveFixups();
  GameObject* FindByPath(const std::string& path) const;

 private:
  struct Fixup {
    std::string path;
    std::string where;
    std::function<void(GameObject*)> apply;
  };
  std::string file_;
  int errors_ = 0;
  std::vector<Fixup> fixups_;
  std::vector<GameObject*> roots_;
};

// Maps template objects and components to their copies.
class CopyContext {
 public:
  std::unordered_map<const Object*, Object*> map;
  Object* Find(const Object* src) const {
    auto it = map.find(src);
    return it == map.end() ? nullptr : it->second;
  }
};

class SaveContext {
 public:
  std::function<std::string(const GameObject*)> pathOf;
};

class FieldVisitor;

template <class T, class = void>
struct FieldIO;

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
  t.Fields(v);
};

class FieldVisitor {
 public:
  enum class Mode { Load, Save, Collect, Copy, Remap };

  static FieldVisitor Loader(const Json& json, LoadContext& ctx) {
    FieldVisitor v(Mode::Load);
    v.json_ = &json;
    v.load_ = &ctx;
    return v;
  }
  static FieldVisitor Saver(Json& out, SaveContext& ctx) {
    FieldVisitor v(Mode::Save);
    v.out_ = &out;
    v.save_ = &ctx;
    return v;
  }
  static FieldVisitor Collector() { return FieldVisitor(Mode::Collect); }
  static FieldVisitor Copier(const std::vector<void*>& source, CopyContext& ctx) {
    FieldVisitor v(Mode::Copy);
    v.source_ = &source;
    v.copy_ = &ctx;
    return v;
  }
  static FieldVisitor Remapper(CopyContext& ctx) {
    FieldVisitor v(Mode::Remap);
    v.copy_ = &ctx;
    return v;
  }

  Mode mode() const { return mode_; }
  const std::vector<void*>& collected() const { return collected_; }
  const std::unordered_set<std::string>& seen() const { return seen_; }

  template <class T>
  void operator()(const char* name, T& field) {
    switch (mode_) {
      case Mode::Load:
        if (const Json* value = Take(name)) FieldIO<T>::Read(*value, field, *load_, name);
        break;
      case Mode::Save:
        FieldIO<T>::Write(OutputField(name), field, *save_);
        break;
      case Mode::Collect:
        collected_.push_back(&field);
        break;
      case Mode::Copy:
        if (index_ < source_->size()) {
          field = *static_cast<const T*>((*source_)[index_++]);
          FieldIO<T>::Remap(field, *copy_);
        }
        break;
      case Mode::Remap:
        FieldIO<T>::Remap(field, *copy_);
        break;
    }
  }

  // Reports JSON keys that no field took (a typo in the data must not pass silently).
  void ReportUnknown(const Json& json, LoadContext& ctx,
                     const std::unordered_set<std::string>& skip);

 private:
  explicit FieldVisitor(Mode m) : mode_(m) {}
  // The loaded value of a field, marked as seen; null when the data leaves it out.
  const Json* Take(const char* name);
  Json& OutputField(const char* name);
  Mode mode_;
  const Json* json_ = nullptr;
  Json* out_ = nullptr;
  LoadContext* load_ = nullptr;
  SaveContext* save_ = nullptr;
  CopyContext* copy_ = nullptr;
  const std::vector<void*>* source_ = nullptr;
  size_t index_ = 0;
  std::vector<void*> collected_;
  std::unordered_set<std::string> seen_;
};

std::string JsonTypeName(const Json& j);
// A JSON whole number (or a float with no fraction) within [lo, hi].
bool JsonWholeNumber(const Json& j, long long& out, long long lo, long long hi);
// A JSON number whose size is at most `limit` (the largest value of the field's type).
bool JsonFiniteNumber(const Json& j, double& out, double limit);
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount);

// The JSON work of the templates below lives in FieldIO.cpp, so that a component's
// Fields() compiles against this header without the JSON library. Each reader reports
// its own error (naming the field) and returns whether the value was taken.
void ReadBoolField(const Json& j, bool& f, LoadContext& ctx, const char* name);
bool ReadEnumField(const Json& j, int& out, LoadContext& ctx, const char* name);
bool ReadWholeField(const Json& j, long long& out, long long lo, long long hi, LoadContext& ctx,
                    const char* name);
bool ReadNumberField(const Json& j, double& out, double limit, LoadContext& ctx, const char* name);
void WriteBool(Json& j, bool f);
void WriteSigned(Json& j, long long f);
void WriteUnsigned(Json& j, unsigned long long f);
void WriteNumber(Json& j, double f);

enum class JsonTextKind { Text, Null, Other };
// Takes a JSON text into `out`; null and other kinds are left to the caller.
JsonTextKind ReadJsonText(const Json& j, std::string& out);
void WriteText(Json& j, const std::string& f);
void WriteNull(Json& j);

bool JsonIsList(const Json& j);
bool JsonIsObject(const Json& j);
size_t JsonSize(const Json& j);
const Json& JsonAt(const Json& j, size_t i);
void MakeJsonList(Json& j);
void MakeJsonObject(Json& j);
// Appends a null item to a list and returns it for writing.
Json& AppendJsonItem(Json& list);

// Numbers, flags and enums.
template <class T>
struct FieldIO<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
  static void Read(const Json& j, T& f, LoadContext& ctx, const char* name) {
    if constexpr (std::is_same_v<T, bool>) {
      ReadBoolField(j, f, ctx, name);
    } else if constexpr (std::is_enum_v<T>) {
      int v = 0;
      if (ReadEnumField(j, v, ctx, name)) f = static_cast<T>(v);
    } else if constexpr (std::is_integral_v<T>) {
      long long v = 0;
      constexpr auto lo = static_cast<long long>(std::numeric_limits<T>::min());
      constexpr long long hi = std::is_unsigned_v<T> && sizeof(T) >= sizeof(long long)
                                   ? LLONG_MAX
                                   : static_cast<long long>(std::numeric_limits<T>::max());
      if (ReadWholeField(j, v, lo, hi, ctx, name)) f = static_cast<T>(v);
    } else {
      double v = 0;
      if (ReadNumberField(j, v, std::numeric_limits<T>::max(), ctx, name)) f = static_cast<T>(v);
    }
  }
  static void Write(Json& j, const T& f, SaveContext&) {
    if constexpr (std::is_enum_v<T>) {
      WriteSigned(j, static_cast<int>(f));
    } else if constexpr (std::is_same_v<T, bool>) {
      WriteBool(j, f);
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
      WriteUnsigned(j, f);
    } else if constexpr (std::is_integral_v<T>) {
      WriteSigned(j, f);
    } else {
      WriteNumber(j, f);
    }
  }
  static void Remap(T&, CopyContext&) {}
};

// Physics layer masks: a number, a list of layer names or "Ground|Buildings".
template <>
struct FieldIO<LayerMask> {
  static void Read(const Json& j, LayerMask& f, LoadContext& ctx, const char* name);
  static void Write(Json& j, const LayerMask& f, SaveContext&);
  static void Remap(LayerMask&, CopyContext&) {}
};

template <>
struct FieldIO<std::string> {
  static void Read(const Json& j, std::string& f, LoadContext& ctx, const char* name);
  static void Write(Json& j, const std::string& f, SaveContext&) { WriteText(j, f); }
  static void Remap(std::string&, CopyContext&) {}
};

template <>
struct FieldIO<Vec2> {
  static void Read(const Json& j, Vec2& f, LoadContext& ctx, const char* name);
  static void Write(Json& j, const Vec2& f, SaveContext&);
  static void Remap(Vec2&, CopyContext&) {}
};

template <>
struct FieldIO<Vec3> {
  static void Read(const Json& j, Vec3& f, LoadContext& ctx, const char* name);
  static void Write(Json& j, const Vec3& f, SaveContext&);
  static void Remap(Vec3&, CopyContext&) {}
};

template <>
struct FieldIO<Quat> {
  static void Read(const Json& j, Quat& f, LoadContext& ctx, const char* name);
  static void Write(Json& j, const Quat& f, SaveContext&);
  static void Remap(Quat&, CopyContext&) {}
};

template <>
struct FieldIO<Color> {
  static void Read(const Json& j, Color& f, LoadContext& ctx, const char* name);
  static void Write(Json& j, const Color& f, SaveContext&);
  static void Remap(Color&, CopyContext&) {}
};

template <class T>
struct FieldIO<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& f, LoadContext& ctx, const char* name) {
    if (!JsonIsList(j)) {
      ctx.Error(name, "expected a list, got " + JsonTypeName(j));
      return;
    }
    const size_t n = JsonSize(j);
    f.clear();
    f.resize(n);
    for (size_t i = 0; i < n; ++i) {
      std::string item = std::string(name) + "[" + std::to_string(i) + "]";
      FieldIO<T>::Read(JsonAt(j, i), f[i], ctx, item.c_str());
    }
  }
  static void Write(Json& j, const std::vector<T>& f, SaveContext& ctx) {
    MakeJsonList(j);
    for (const T& e : f) FieldIO<T>::Write(AppendJsonItem(j), e, ctx);
  }
  static void Remap(std::vector<T>& f, CopyContext& ctx) {
    for (T& e : f) FieldIO<T>::Remap(e, ctx);
  }
};

template <class T, size_t N>
struct FieldIO<std::array<T, N>> {
  static void Read(const Json& j, std::array<T, N>& f, LoadContext& ctx, const char* name) {
    if (!JsonIsList(j) || JsonSize(j) > N) {
      ctx.Error(name, "expected a list of at most " + std::to_string(N) + " items");
      return;
    }
    const size_t n = JsonSize(j);
    for (size_t i = 0; i < n; ++i) FieldIO<T>::Read(JsonAt(j, i), f[i], ctx, name);
  }
  static void Write(Json& j, const std::array<T, N>& f, SaveContext& ctx) {
    MakeJsonList(j);
    for (const T& e : f) FieldIO<T>::Write(AppendJsonItem(j), e, ctx);
  }
  static void Remap(std::array<T, N>& f, CopyContext& ctx) {
    for (T& e : f) FieldIO<T>::Remap(e, ctx);
  }
};

// Takes the path of a handle written {"ref": "Root/Child"} (or a bare path); anything
// but a path or null is reported here.
JsonTextKind ReadRefPath(const Json& j, std::string& path, LoadContext& ctx, const char* name);
void WriteRefPath(Json& j, const std::string& path);

// Handles to objects of the same file, written {"ref": "Root/Child"}.
template <class T>
struct FieldIO<Ref<T>> {
  static T* Pick(GameObject* g) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return g;
    } else if constexpr (std::is_same_v<T, Transform>) {
      return &g->transform();
    } else {
      return g->GetComponent<T>();
    }
  }
  static void Read(const Json& j, Ref<T>& f, LoadContext& ctx, const char* name) {
    std::string path;
    const JsonTextKind kind = ReadRefPath(j, path, ctx, name);
    if (kind == JsonTextKind::Null) f = nullptr;
    if (kind != JsonTextKind::Text) return;
    Ref<T>* field = &f;
    std::string fieldName = name;
    LoadContext* c = &ctx;
    ctx.AddFixup(std::move(path), [field, fieldName, c](GameObject* g) {
      T* t = Pick(g);
      if constexpr (!std::is_same_v<T, GameObject> && !std::is_same_v<T, Transform>) {
        if (!t)
          c->Error(fieldName, Log::Join("'", g->name(), "' has no component of the field's type"));
      } else {
        (void)c;  // objects and transforms are always there
      }
      *field = t;
    });
  }
  static void Write(Json& j, const Ref<T>& f, SaveContext& ctx) {
    T* t = f.get();
    if (!t) {
      WriteNull(j);
      return;
    }
    const GameObject* g;
    if constexpr (std::is_same_v<T, GameObject>) {
      g = t;
    } else {
      g = &t->gameObject();
    }
    WriteRefPath(j, ctx.pathOf ? ctx.pathOf(g) : g->name());
  }
  static void Remap(Ref<T>& f, CopyContext& ctx) {
    T* t = f.get();
    if (!t) return;
    if constexpr (std::is_same_v<T, Transform>) {
      if (Object* o = ctx.Find(&t->gameObject())) f = &static_cast<GameObject*>(o)->transform();
    } else {
      if (Object* o = ctx.Find(static_cast<const Object*>(t))) f = dynamic_cast<T*>(o);
    }
  }
};

template <>
struct FieldIO<TemplateRef> {
  static void Read(const Json& j, TemplateRef& f, LoadContext& ctx, const char* name);
  static void Write(Json& j, const TemplateRef& f, SaveContext&) { WriteText(j, f.path()); }
  static void Remap(TemplateRef&, CopyContext&) {}
};

template <class T>
struct FieldIO<AssetRef<T>> {
  static void Read(const Json& j, AssetRef<T>& f, LoadContext& ctx, const char* name) {
    std::string path;
    switch (ReadJsonText(j, path)) {
      case JsonTextKind::Text:
        f.SetPath(std::move(path));
        break;
      case JsonTextKind::Null:
        f = AssetRef<T>();
        break;
      case JsonTextKind::Other:
        ctx.Error(name, "expected a data asset path, got " + JsonTypeName(j));
        break;
    }
  }
  static void Write(Json& j, const AssetRef<T>& f, SaveContext&) { WriteText(j, f.path()); }
  static void Remap(AssetRef<T>&, CopyContext&) {}
};

// Plain editor structs that describe their own fields.
template <class T>
struct FieldIO<T, std::enable_if_t<HasFields<T> && !std::is_base_of_v<Object, T> &&
                                   !std::is_base_of_v<DataAsset, T>>> {
  static void Read(const Json& j, T& f, LoadContext& ctx, const char* name) {
    if (!JsonIsObject(j)) {
      ctx.Error(name, "expected an object, got " + JsonTypeName(j));
      return;
    }
    FieldVisitor v = FieldVisitor::Loader(j, ctx);
    f.Fields(v);
    v.ReportUnknown(j, ctx, {});
  }
  static void Write(Json& j, T& f, SaveContext& ctx) {
    MakeJsonObject(j);
    FieldVisitor v = FieldVisitor::Saver(j, ctx);
    f.Fields(v);
  }
  static void Write(Json& j, const T& f, SaveContext& ctx) { Write(j, const_cast<T&>(f), ctx); }
  static void Remap(T& f, CopyContext& ctx) {
    FieldVisitor v = FieldVisitor::Remapper(ctx);
    f.Fields(v);
  }
};

}  // namespace eng
