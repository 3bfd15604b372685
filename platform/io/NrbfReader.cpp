/*
 * Decodes a .NET binary serialisation stream into an NrbfDocument in two passes. The first walks
 * the bytes once and stores each object under its id, with references kept as plain ids because a
 * record may point at one that comes later. The second starts at the root object, follows those
 * ids and turns each member into a string, Int32, Boolean or list value. Both passes report
 * trouble by throwing a ParseError with a byte offset, which ReadNrbf turns into an error result,
 * so callers see no ParseError. The second pass must not start until the first has reached
 * MessageEnd.
 */
#include "platform/io/NrbfReader.h"

#include <algorithm>
#include <deque>
#include <new>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/io/NrbfFormat.h"

namespace eng {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Inline records (a struct inside a struct) nest; real profiles nest one level at most.
constexpr int kMaxDepth = 32;
// Null runs let a few bytes stand for many member values; this caps what a file can make
// us allocate that way.
constexpr size_t kMaxTotalValues = 4'000'000;

// Thrown by Fail and caught in ReadNrbf. The offset counts bytes from the start of the input.
struct ParseError {
  size_t offset;
  std::string message;
};

[[noreturn]] void Fail(size_t offset, std::string message) {
  throw ParseError{offset, std::move(message)};
}

// Takes the raw byte because a file can hold a number that the enum lacks. Such a value matches no
// case and reaches the return below the switch, for example "unknown record type 18".
std::string RecordName(uint8_t type) {
  switch (static_cast<RecordType>(type)) {
    case RecordType::SerializedStreamHeader:
      return "SerializedStreamHeader";
    case RecordType::ClassWithId:
      return "ClassWithId";
    case RecordType::SystemClassWithMembers:
      return "SystemClassWithMembers";
    case RecordType::ClassWithMembers:
      return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes:
      return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes:
      return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString:
      return "BinaryObjectString";
    case RecordType::BinaryArray:
      return "BinaryArray";
    case RecordType::MemberPrimitiveTyped:
      return "MemberPrimitiveTyped";
    case RecordType::MemberReference:
      return "MemberReference";
    case RecordType::ObjectNull:
      return "ObjectNull";
    case RecordType::MessageEnd:
      return "MessageEnd";
    case RecordType::BinaryLibrary:
      return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256:
      return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple:
      return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive:
      return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject:
      return "ArraySingleObject";
    case RecordType::ArraySingleString:
      return "ArraySingleString";
    case RecordType::MethodCall:
      return "MethodCall";
    case RecordType::MethodReturn:
      return "MethodReturn";
  }
  return "unknown record type " + std::to_string(type);
}

// RecordName already gives a full phrase for an unknown number, so the prefix is added only to
// real record names.
std::string UnsupportedRecord(uint8_t type) {
  const std::string name = RecordName(type);
  return name.starts_with("unknown") ? name : "unsupported record " + name;
}

// Bounds-checked little-endian reads; every failure names the field and where it starts.
class Cursor {
 public:
  explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Offset() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

  // Compares against what is left instead of adding n to the position, so a huge n cannot wrap
  // around and pass. Fail does not return, so code after a Need call may index n bytes from the
  // position.
  void Need(size_t n, std::string_view what) const {
    if (Remaining() < n) {
      Fail(pos_, "file ends inside " + std::string(what) + " (needs " + std::to_string(n) +
                     " bytes, " + std::to_string(Remaining()) + " left)");
    }
  }

  uint8_t U8(std::string_view what) {
    Need(1, what);
    return bytes_[pos_++];
  }

  int32_t I32(std::string_view what) {
    Need(4, what);
    uint32_t u = 0;
    // The byte is widened to uint32_t before the shift, since shifting a set top bit within a
    // signed int would be trouble. Bytes 01 02 00 00 give 1 + (2 << 8) = 513.
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(u);
  }

  // Reads a length prefix of 7-bit groups, lowest group first, then that many bytes. The bytes are
  // copied as they are, with no check that they form valid text.
  std::string String(std::string_view what) {
    const size_t start = pos_;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      const uint8_t b = U8(what);
      // Five 7-bit groups hold 31 bits; a fifth byte above 7 would overflow Int32.
      if (i == 4 && b > 0x07) Fail(start, "bad length prefix of " + std::string(what));
      // The high bit says that another group follows. Bytes AC 02 give 0x2C + (2 << 7) = 44 + 256
      // = 300. The check above also refuses a fifth byte with its high bit set, so the loop ends
      // after five bytes at the latest.
      length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if (!(b & 0x80)) break;
    }
    if (length > kNrbfMaxStringBytes) {
      Fail(start, std::string(what) + " is " + std::to_string(length) +
                      " bytes long, more than the limit of " + std::to_string(kNrbfMaxStringBytes));
    }
    Need(length, what);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return s;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

// One member as its class layout declares it. The value itself is kept apart in RawValue, because
// several objects can share one layout.
struct MemberInfo {
  std::string name;
  BinaryType type = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray members
  std::string className;                           // SystemClass and Class members
};

// The layout of a class. Objects refer to it by its index in metas_, so a ClassWithId record can
// reuse it without repeating names and types.
struct ClassMeta {
  std::string name;
  std::optional<int32_t> libraryId;  // none: the system library
  std::vector<MemberInfo> members;
};

// A member value as stored: a primitive, a null, or the id of another record.
struct RawValue {
  enum class Kind { Int32, Bool, Null, Ref };
  Kind kind = Kind::Null;
  int32_t number = 0;  // the Int32, the Boolean (0/1) or the referenced id
  // Where the value starts in the file, so that errors found in the second pass can still point at
  // the right byte.
  size_t offset = 0;
};

// One stored object. `kind` says which of the fields below are filled: meta and values for a
// class, otherwise text, ints or bools. For a class, values[i] belongs to member i of its layout.
struct RawObject {
  enum class Kind { Class, String, Int32Array, BoolArray };
  Kind kind = Kind::Class;
  size_t offset = 0;
  size_t meta = 0;  // Class
  std::vector<RawValue> values;
  std::string text;
  std::vector<int32_t> ints;
  std::vector<bool> bools;
};

enum class ListKind { Int32, Bool };

const char* ListKindName(ListKind k) {
  return k == ListKind::Int32 ? "List<Int32>" : "List<Boolean>";
}

// "System.Collections.Generic.List`1[[System.Int32, mscorlib, ...]]" with any assembly
// version, so files from older runtimes read too.
std::optional<ListKind> ListKindOf(std::string_view className) {
  constexpr std::string_view prefix = "System.Collections.Generic.List`1[[";
  if (!className.starts_with(prefix) || !className.ends_with("]]")) return std::nullopt;
  std::string_view arg = className.substr(prefix.size());
  // Cuts the element type off at the comma before its assembly name, or at the closing bracket if
  // there is none. "System.Int32, mscorlib, ...]]" becomes "System.Int32".
  arg = arg.substr(0, arg.find_first_of(",]"));
  if (arg == "System.Int32") return ListKind::Int32;
  if (arg == "System.Boolean") return ListKind::Bool;
  return std::nullopt;
}

// Holds the state of one parse. Run is meant to be called once on a fresh Parser, since the cursor
// and the tables are not reset.
class Parser {
 public:
  explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

  NrbfDocument Run() {
    const int32_t rootId = ReadHeader();
    ReadRecords();
    return Resolve(rootId);
  }

 private:
  // ---- records ----

  int32_t ReadHeader() {
    const size_t at = in_.Offset();
    const uint8_t type = in_.U8("the stream header");
    if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
      Fail(at, "not a serialised stream: first record is " + RecordName(type));
    }
    const int32_t rootId = in_.I32("the root id");
    // Read only to step over it; its value has no effect on the result.
    in_.I32("the header id");
    const size_t versionAt = in_.Offset();
    const int32_t major = in_.I32("the major version");
    const int32_t minor = in_.I32("the minor version");
    if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion) {
      Fail(versionAt,
           "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
    return rootId;
  }

  void ReadRecords() {
    for (;;) {
      const size_t at = in_.Offset();
      // Running out of bytes here means that the stream never reached MessageEnd, hence the hint
      // inside the field name, which shows up in the error text.
      const uint8_t type = in_.U8("a record type (no MessageEnd)");
      switch (static_cast<RecordType>(type)) {
        case RecordType::MessageEnd:
          if (!in_.AtEnd()) {
            Fail(in_.Offset(),
                 "stray bytes after MessageEnd (" + std::to_string(in_.Remaining()) + ")");
          }
          return;
        case RecordType::BinaryLibrary:
          ReadLibrary(at);
          break;
        default:
          // The returned id is not needed at the top level: the object is already in objects_ and
          // is found from there when something refers to it.
          ReadReferenceable(type, at, 0);
          break;
      }
    }
  }

  // Called both for top-level records and for library records placed just before a member value.
  // Classes that name a library must come after its record, because the id is looked up as soon as
  // they are read.
  void ReadLibrary(size_t at) {
    const int32_t id = in_.I32("a library id");
    std::string name = in_.String("a library name");
    if (!libraries_.emplace(id, std::move(name)).second) {
      Fail(at, "library id " + std::to_string(id) + " is defined twice");
    }
  }

  // A record that defines an object other records may point at. Returns its id.
  int32_t ReadReferenceable(uint8_t type, size_t at, int depth) {
    // Top-level records have depth 0 and each inline object adds one, so 32 levels of nesting pass
    // and the 33rd fails. This bounds the recursion through ReadClass, ReadMemberValues and
    // ReadReferenceValue.
    if (depth > kMaxDepth) Fail(at, "records nested too deeply");
    switch (static_cast<RecordType>(type)) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        return ReadClass(static_cast<RecordType>(type), at, depth);
      case RecordType::BinaryObjectString:
        return ReadStringObject(at);
      case RecordType::ArraySinglePrimitive:
        return ReadPrimitiveArray(at);
      default:
        Fail(at, UnsupportedRecord(type));
    }
  }

  // Registers an object under its id and hands back the empty entry for the caller to fill. An id
  // of 0 or one already taken fails, so a later record cannot replace an earlier object.
  RawObject& Define(int32_t id, RawObject::Kind kind, size_t at) {
    if (id == 0) Fail(at, "object id 0 is not valid");
    auto [it, fresh] = objects_.try_emplace(id);
    if (!fresh) Fail(at, "object id " + std::to_string(id) + " is defined twice");
    it->second.kind = kind;
    it->second.offset = at;
    return it->second;
  }

  int32_t ReadStringObject(size_t at) {
    const int32_t id = in_.I32("a string id");
    std::string text = in_.String("a string value");
    Define(id, RawObject::Kind::String, at).text = std::move(text);
    return id;
  }

  int32_t ReadPrimitiveArray(size_t at) {
    const int32_t id = in_.I32("an array id");
    const size_t lengthAt = in_.Offset();
    const int32_t length = in_.I32("an array length");
    if (length < 0 || static_cast<size_t>(length) > kNrbfMaxArrayLength) {
      Fail(lengthAt, "array length " + std::to_string(length) + " is out of range (0.." +
                         std::to_string(kNrbfMaxArrayLength) + ")");
    }
    const size_t typeAt = in_.Offset();
    const uint8_t prim = in_.U8("an array element type");
    const auto n = static_cast<size_t>(length);
    if (prim == static_cast<uint8_t>(PrimitiveType::Int32)) {
      // Checked before resizing, so a short file that claims a long array fails without the memory
      // being allocated.
      in_.Need(n * 4, "Int32 array elements");
      RawObject& obj = Define(id, RawObject::Kind::Int32Array, at);
      obj.ints.resize(n);
      for (size_t i = 0; i < n; ++i) obj.ints[i] = in_.I32("an array element");
    } else if (prim == static_cast<uint8_t>(PrimitiveType::Boolean)) {
      in_.Need(n, "Boolean array elements");
      RawObject& obj = Define(id, RawObject::Kind::BoolArray, at);
      obj.bools.resize(n);
      // Any nonzero byte counts as true.
      for (size_t i = 0; i < n; ++i) obj.bools[i] = in_.U8("an array element") != 0;
    } else {
      Fail(typeAt, "unsupported array element type " + std::to_string(prim));
    }
    return id;
  }

  // ClassWithId borrows the layout of an earlier object, while the other two kinds carry their own
  // and file it under their object id. An object made from a borrowed layout is not filed itself,
  // so a later ClassWithId has to name the object that carried the layout.
  int32_t ReadClass(RecordType type, size_t at, int depth) {
    const int32_t id = in_.I32("a class object id");
    size_t metaIndex = 0;
    if (type == RecordType::ClassWithId) {
      const size_t refAt = in_.Offset();
      const int32_t metadataId = in_.I32("a metadata id");
      auto it = metaByObject_.find(metadataId);
      if (it == metaByObject_.end()) {
        Fail(refAt, "ClassWithId refers to the layout of object " + std::to_string(metadataId) +
                        ", which no earlier class record defines");
      }
      metaIndex = it->second;
    } else {
      metaIndex = ReadClassMeta(type == RecordType::ClassWithMembersAndTypes);
      metaByObject_.emplace(id, metaIndex);
    }
    // Registered before its values are read, so an inline object that repeats this id is refused
    // as a duplicate.
    RawObject& obj = Define(id, RawObject::Kind::Class, at);
    obj.meta = metaIndex;
    // Values are read into a local first: nested records may add objects meanwhile.
    std::vector<RawValue> values = ReadMemberValues(metas_[metaIndex], depth);
    objects_[id].values = std::move(values);
    return id;
  }

  // Reads a layout in the order the stream stores it: class name, member count, all names, all
  // type bytes, the extra information of the members that have some, and last the library id. The
  // separate loops below follow that order and cannot be merged into one.
  size_t ReadClassMeta(bool hasLibrary) {
    ClassMeta meta;
    meta.name = in_.String("a class name");
    const size_t countAt = in_.Offset();
    const int32_t count = in_.I32("a member count");
    // Every member takes at least two bytes (name and type), which bounds the count by
    // what is left of the file as well.
    if (count < 0 || static_cast<size_t>(count) > kNrbfMaxMembers ||
        static_cast<size_t>(count) * 2 > in_.Remaining()) {
      Fail(countAt, "member count " + std::to_string(count) + " of class '" + meta.name +
                        "' is out of range");
    }
    meta.members.resize(static_cast<size_t>(count));
    for (MemberInfo& m : meta.members) m.name = in_.String("a member name");
    std::vector<size_t> typeAt(meta.members.size());
    for (size_t i = 0; i < meta.members.size(); ++i) {
      typeAt[i] = in_.Offset();
      // The range check must come before the cast, so that the switches on BinaryType later see
      // only declared values.
      const uint8_t t = in_.U8("a member type");
      if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
        Fail(typeAt[i],
             "member '" + meta.members[i].name + "' has unknown type " + std::to_string(t));
      }
      meta.members[i].type = static_cast<BinaryType>(t);
    }
    for (size_t i = 0; i < meta.members.size(); ++i) ReadAdditionalInfo(meta.members[i]);
    if (hasLibrary) {
      const size_t libAt = in_.Offset();
      const int32_t lib = in_.I32("a library id");
      // Checking here lets Resolve use at() on libraries_ without a missing key.
      if (!libraries_.contains(lib)) {
        Fail(libAt, "class '" + meta.name + "' names library " + std::to_string(lib) +
                        ", which no earlier BinaryLibrary record defines");
      }
      meta.libraryId = lib;
    }
    metas_.push_back(std::move(meta));
    return metas_.size() - 1;
  }

  // Reads what follows the type bytes for one member. A plain String has nothing extra, so no byte
  // is consumed for it; reading one would shift everything after it.
  void ReadAdditionalInfo(MemberInfo& m) {
    const size_t at = in_.Offset();
    switch (m.type) {
      case BinaryType::Primitive:
      // Arrays of primitives are accepted here because a list's _items is one. A member of the
      // root declared that way is refused later, in DecodeMember.
      case BinaryType::PrimitiveArray: {
        const uint8_t p = in_.U8("a primitive type");
        if (p != static_cast<uint8_t>(PrimitiveType::Int32) &&
            p != static_cast<uint8_t>(PrimitiveType::Boolean)) {
          Fail(at, "member '" + m.name + "' has primitive type " + std::to_string(p) +
                       ", (only Int32 and Boolean are supported)");
        }
        m.primitive = static_cast<PrimitiveType>(p);
        break;
      }
      case BinaryType::String:
        break;
      case BinaryType::SystemClass:
        m.className = in_.String("a member class name");
        break;
      case BinaryType::Class: {
        m.className = in_.String("a member class name");
        const size_t libAt = in_.Offset();
        const int32_t lib = in_.I32("a member library id");
        if (!libraries_.contains(lib)) {
          Fail(libAt, "member '" + m.name + "' names library " + std::to_string(lib) +
                          ", which no earlier BinaryLibrary record defines");
        }
        break;
      }
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        Fail(at, "member '" + m.name + "' has an object or array type (not supported)");
    }
  }

  // Reads one value per member, in layout order. Primitives are stored bare, with no record type
  // byte, while members of reference type start with one. The index moves by what
  // ReadReferenceValue returns, because one null run can fill several members.
  std::vector<RawValue> ReadMemberValues(const ClassMeta& meta, int depth) {
    // Counted over the whole file and checked before the vector is allocated. A ClassWithId record
    // is small but allocates a slot for each member of the layout it borrows, so many of them
    // could otherwise claim far more memory than the file's size suggests.
    totalValues_ += meta.members.size();
    if (totalValues_ > kMaxTotalValues) Fail(in_.Offset(), "too many member values in the file");
    std::vector<RawValue> values(meta.members.size());
    for (size_t i = 0; i < values.size();) {
      const MemberInfo& m = meta.members[i];
      RawValue& v = values[i];
      v.offset = in_.Offset();
      if (m.type == BinaryType::Primitive) {
        if (m.primitive == PrimitiveType::Int32) {
          v.kind = RawValue::Kind::Int32;
          v.number = in_.I32("an Int32 member value");
        } else {
          v.kind = RawValue::Kind::Bool;
          v.number = in_.U8("a Boolean member value") != 0 ? 1 : 0;
        }
        ++i;
        continue;
      }
      i += ReadReferenceValue(meta, i, values, depth);
    }
    return values;
  }

  // The value of a member of reference type; returns how many members it covered (a null
  // run covers several).
  size_t ReadReferenceValue(const ClassMeta& meta, size_t index, std::vector<RawValue>& values,
                            int depth) {
    const MemberInfo& m = meta.members[index];
    // Loops only for library records, which may stand in front of the value they belong to. Every
    // other record type returns or fails.
    for (;;) {
      const size_t at = in_.Offset();
      const uint8_t type = in_.U8("the value of member '" + m.name + "'");
      RawValue& v = values[index];
      v.offset = at;
      switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryLibrary:
          ReadLibrary(at);
          continue;
        case RecordType::ObjectNull:
          v.kind = RawValue::Kind::Null;
          return 1;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          const bool small = type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256);
          // The short form has a one-byte count, the long form a signed Int32. Both fit in
          // int64_t, so a negative count reaches FillNulls intact and is refused there.
          const int64_t count = small ? in_.U8("a null count") : in_.I32("a null count");
          return FillNulls(meta, index, count, at, values);
        }
        case RecordType::MemberReference: {
          const int32_t id = in_.I32("a member reference");
          // The id is not looked up yet, since the object may be defined further on; Target does
          // that once the whole file is read.
          if (id <= 0)
            Fail(at, "member '" + m.name + "' refers to invalid id " + std::to_string(id));
          v.kind = RawValue::Kind::Ref;
          v.number = id;
          return 1;
        }
        case RecordType::BinaryObjectString:
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::ArraySinglePrimitive: {
          // An inline object is registered like a top-level one, and the member keeps just its id.
          // The second pass therefore treats inline and referenced objects alike.
          const int32_t id = ReadReferenceable(type, at, depth + 1);
          RawValue& inlined = values[index];
          inlined.kind = RawValue::Kind::Ref;
          inlined.number = id;
          inlined.offset = at;
          return 1;
        }
        default:
          Fail(at, RecordName(type) + " cannot be the value of member '" + m.name + "'");
      }
    }
  }

  // Spreads one null record over consecutive members and returns how many it covered. With 5
  // members and index 2, a count of 3 fills members 2, 3 and 4, while a count of 4 fails because
  // only 3 are left.
  size_t FillNulls(const ClassMeta& meta, size_t index, int64_t count, size_t at,
                   std::vector<RawValue>& values) {
    if (count < 1 || static_cast<size_t>(count) > meta.members.size() - index) {
      Fail(at, "a run of " + std::to_string(count) + " nulls does not fit the " +
                   std::to_string(meta.members.size() - index) + " members left in class '" +
                   meta.name + "'");
    }
    for (size_t k = index; k < index + static_cast<size_t>(count); ++k) {
      // Primitives are stored bare and have no null, so a run reaching one means that the layout
      // and the data disagree.
      if (meta.members[k].type == BinaryType::Primitive) {
        Fail(at,
             "a run of nulls covers member '" + meta.members[k].name + "', which is a primitive");
      }
      values[k].kind = RawValue::Kind::Null;
      values[k].offset = at;
    }
    return static_cast<size_t>(count);
  }

  // ---- turning records into values ----

  NrbfDocument Resolve(int32_t rootId) {
    auto it = objects_.find(rootId);
    if (it == objects_.end() || it->second.kind != RawObject::Kind::Class) {
      // Offset 1 is where the header stores the root id, right after its record type byte.
      Fail(1, "the header names root object " + std::to_string(rootId) +
                  ", which is not a class record in the file");
    }
    const RawObject& root = it->second;
    const ClassMeta& meta = metas_[root.meta];
    NrbfDocument doc;
    if (meta.libraryId) doc.libraryName = libraries_.at(*meta.libraryId);
    doc.root.name = meta.name;
    // The root opens the path, so a member that refers back to it is reported as a cycle.
    path_.push_back(rootId);
    // The views point at names inside metas_, which no longer changes once the records are read.
    std::unordered_set<std::string_view> seen;
    for (size_t i = 0; i < meta.members.size(); ++i) {
      const MemberInfo& m = meta.members[i];
      if (!seen.insert(m.name).second) {
        Fail(root.offset, "class '" + meta.name + "' has two members named '" + m.name + "'");
      }
      doc.root.members.push_back(NrbfMember{m.name, DecodeMember(m, root.values[i])});
    }
    return doc;
  }

  // Goes by the declared type, which also governed how the value was read: a primitive member
  // holds a number, and any other member holds Null or Ref.
  NrbfValue DecodeMember(const MemberInfo& m, const RawValue& v) {
    switch (m.type) {
      case BinaryType::Primitive:
        if (m.primitive == PrimitiveType::Int32)
          return NrbfValue(std::in_place_type<int32_t>, v.number);
        return NrbfValue(std::in_place_type<bool>, v.number != 0);
      case BinaryType::String:
        return DecodeString(m, v);
      case BinaryType::SystemClass:
      case BinaryType::Class: {
        // The declared class has to be known even for a null, because the result is an empty value
        // of the matching list type. A null list stays distinct from a list with no items.
        const std::optional<ListKind> kind = ListKindOf(m.className);
        if (!kind) {
          Fail(v.offset, "member '" + m.name + "' is declared as '" + m.className +
                             "' (only List<Int32> and List<Boolean> are supported)");
        }
        if (*kind == ListKind::Int32) {
          if (v.kind == RawValue::Kind::Null) return NrbfOptInt32List{};
          return NrbfOptInt32List{DecodeList<int32_t>(m, v, *kind)};
        }
        if (v.kind == RawValue::Kind::Null) return NrbfOptBoolList{};
        return NrbfOptBoolList{DecodeList<bool>(m, v, *kind)};
      }
      default:
        Fail(v.offset, "member '" + m.name + "' is a bare array (not supported)");
    }
  }

  NrbfValue DecodeString(const MemberInfo& m, const RawValue& v) {
    if (v.kind == RawValue::Kind::Null) return NrbfString{};
    const RawObject& obj = Target(m, v);
    if (obj.kind != RawObject::Kind::String) {
      Fail(v.offset, "member '" + m.name + "' should be a string but refers to " + Describe(obj));
    }
    return NrbfString{obj.text};
  }

  // The object a reference points at; refuses ids that are missing or already on the path
  // from the root (a cycle).
  const RawObject& Target(const MemberInfo& m, const RawValue& v) {
    const int32_t id = v.number;
    for (int32_t onPath : path_) {
      if (onPath == id) {
        Fail(v.offset, "member '" + m.name + "' refers back to object " + std::to_string(id) +
                           ", which contains it (a cycle)");
      }
    }
    auto it = objects_.find(id);
    if (it == objects_.end()) {
      Fail(v.offset, "member '" + m.name + "' refers to object " + std::to_string(id) +
                         ", which is not in the file");
    }
    return it->second;
  }

  std::string Describe(const RawObject& obj) const {
    switch (obj.kind) {
      case RawObject::Kind::Class:
        return "an object of class '" + metas_[obj.meta].name + "'";
      case RawObject::Kind::String:
        return "a string";
      case RawObject::Kind::Int32Array:
        return "an Int32 array";
      case RawObject::Kind::BoolArray:
        return "a Boolean array";
    }
    return "an object";
  }

  // Pointers into the values of the list object being decoded; null means that the member has not
  // been seen yet.
  struct ListFields {
    const RawValue* items = nullptr;
    const RawValue* size = nullptr;
    const RawValue* version = nullptr;
  };

  // Matches members by name, so their order does not matter. Exactly the three known ones must be
  // present, each once and with the right type, which lets DecodeList use the pointers without
  // checks and read `number` as an Int32.
  ListFields FindListFields(const RawObject& list, ListKind kind) {
    const ClassMeta& meta = metas_[list.meta];
    const PrimitiveType elem =
        kind == ListKind::Int32 ? PrimitiveType::Int32 : PrimitiveType::Boolean;
    ListFields f;
    for (size_t i = 0; i < meta.members.size(); ++i) {
      const MemberInfo& m = meta.members[i];
      const RawValue* v = &list.values[i];
      const RawValue** slot = nullptr;
      bool typeOk = false;
      if (m.name == nrbf::kListItems) {
        slot = &f.items;
        typeOk = m.type == BinaryType::PrimitiveArray && m.primitive == elem;
      } else if (m.name == nrbf::kListSize) {
        slot = &f.size;
        typeOk = m.type == BinaryType::Primitive && m.primitive == PrimitiveType::Int32;
      } else if (m.name == nrbf::kListVersion) {
        slot = &f.version;
        typeOk = m.type == BinaryType::Primitive && m.primitive == PrimitiveType::Int32;
      } else {
        Fail(list.offset,
             std::string(ListKindName(kind)) + " has an unexpected member '" + m.name + "'");
      }
      if (*slot)
        Fail(list.offset, std::string(ListKindName(kind)) + " has two members '" + m.name + "'");
      if (!typeOk)
        Fail(list.offset,
             std::string(ListKindName(kind)) + " member '" + m.name + "' has the wrong type");
      *slot = v;
    }
    if (!f.items || !f.size || !f.version) {
      Fail(list.offset, std::string(ListKindName(kind)) + " lacks one of _items, _size, _version");
    }
    return f;
  }

  template <class T>
  NrbfList<T> DecodeList(const MemberInfo& m, const RawValue& v, ListKind kind) {
    const RawObject& list = Target(m, v);
    // The declared type alone is not enough: the reference may lead to an object of another class,
    // so the actual class name must give the same list kind.
    if (list.kind != RawObject::Kind::Class || ListKindOf(metas_[list.meta].name) != kind) {
      Fail(v.offset, "member '" + m.name + "' should be a " + ListKindName(kind) +
                         " but refers to " + Describe(list));
    }
    const ListFields f = FindListFields(list, kind);
    if (f.items->kind != RawValue::Kind::Ref) {
      Fail(f.items->offset, "the _items of list member '" + m.name + "' are null");
    }
    // The list joins the path only while its _items are looked up, so an _items that points back
    // at the list or the root is reported as a cycle.
    path_.push_back(v.number);
    MemberInfo itemsInfo;
    itemsInfo.name = nrbf::kListItems;
    const RawObject& array = Target(itemsInfo, *f.items);
    path_.pop_back();
    const auto wanted =
        kind == ListKind::Int32 ? RawObject::Kind::Int32Array : RawObject::Kind::BoolArray;
    if (array.kind != wanted) {
      Fail(f.items->offset,
           "the _items of list member '" + m.name + "' refer to " + Describe(array));
    }
    const size_t length = kind == ListKind::Int32 ? array.ints.size() : array.bools.size();
    const int32_t size = f.size->number;
    // The array may be longer than the list, as spare room, but never shorter. An array of 8 with
    // _size 5 gives 5 items and capacity 8; a _size of 9 fails. This check keeps the copy below
    // within the array.
    if (size < 0 || static_cast<size_t>(size) > length) {
      Fail(f.size->offset, "list member '" + m.name + "' has _size " + std::to_string(size) +
                               " but its array holds " + std::to_string(length));
    }
    NrbfList<T> out;
    // Fits, since the length was read as a non-negative Int32.
    out.capacity = static_cast<int32_t>(length);
    out.version = f.version->number;
    if constexpr (std::is_same_v<T, int32_t>) {
      out.items.assign(array.ints.begin(), array.ints.begin() + size);
    } else {
      out.items.assign(array.bools.begin(), array.bools.begin() + size);
    }
    return out;
  }

  Cursor in_;
  std::unordered_map<int32_t, std::string> libraries_;
  std::unordered_map<int32_t, RawObject> objects_;
  // From the id of an object that carried its own layout to that layout's index in metas_.
  std::unordered_map<int32_t, size_t> metaByObject_;
  std::deque<ClassMeta> metas_;  // a deque: nested records add layouts while one is in use
  // Ids from the root to the object being decoded, searched by Target to find cycles.
  std::vector<int32_t> path_;
  size_t totalValues_ = 0;
};

}  // namespace

// A failed read leaves `document` unassigned, because Run throws before the assignment; no partly
// decoded document gets out.
NrbfResult ReadNrbf(std::span<const uint8_t> bytes) {
  NrbfResult result;
  try {
    result.document = Parser(bytes).Run();
  } catch (const ParseError& e) {
    result.errorOffset = e.offset;
    result.error = "offset " + std::to_string(e.offset) + ": " + e.message;
  } catch (const std::bad_alloc&) {
    // No position is known in this case, so errorOffset is left as it was.
    result.error = "out of memory while reading";
  }
  return result;
}

}  // namespace eng
