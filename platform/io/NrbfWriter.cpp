/*
 * Turns one root object into a BinaryFormatter byte stream in a single forward pass. The root
 * record goes out first with its scalar and string values in place, while a non-null list is
 * replaced by a numbered reference and queued. The list queue is then drained, which queues the
 * backing arrays in turn, and those are written last. The id counter and both queues are shared by
 * these stages, so changing the order of calls changes the ids in the file.
 */
#include "platform/io/NrbfWriter.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/io/NrbfFormat.h"

namespace eng {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Merges several lambdas into one visitor whose overload is picked by the variant's current
// alternative; an alternative that no lambda accepts fails to compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

class ByteSink {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void Record(RecordType t) { U8(static_cast<uint8_t>(t)); }
  void Type(BinaryType t) { U8(static_cast<uint8_t>(t)); }
  void Prim(PrimitiveType t) { U8(static_cast<uint8_t>(t)); }
  void I32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<uint8_t>(u >> shift));
  }
  // Length in UTF-8 bytes, 7 bits per byte, low bits first, high bit = more follows.
  void String(std::string_view s) {
    auto len = static_cast<uint32_t>(s.size());
    // A length of 300 gives AC 02: the low seven bits 2C with the high bit set, then 300 >> 7 = 2.
    // Zero still writes one byte, so an empty string is a lone 00.
    while (len >= 0x80) {
      U8(static_cast<uint8_t>(len | 0x80));
      len >>= 7;
    }
    U8(static_cast<uint8_t>(len));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

enum class ListKind { Int32, Bool };

// A list the root refers to, written after the root in the order it was reached.
struct PendingList {
  int32_t id;
  ListKind kind;
  // Points into the caller's root, which must stay alive and unchanged until Write returns.
  // Exactly one of the two pointers is set, and the accessors below choose by ints.
  const NrbfInt32List* ints = nullptr;
  const NrbfBoolList* bools = nullptr;

  int32_t Size() const {
    return static_cast<int32_t>(ints ? ints->items.size() : bools->items.size());
  }
  // Three items with a capacity of 4 give 4; the same items with a capacity of 0 give 3, so the
  // array length never falls below the item count it must hold.
  int32_t Capacity() const { return std::max(Size(), ints ? ints->capacity : bools->capacity); }
  int32_t Version() const { return ints ? ints->version : bools->version; }
};

struct PendingArray {
  int32_t id;
  const PendingList* list;
};

// Good for one Write: neither the counter nor the queues are reset, so a second call would
// continue the old numbering and repeat the old lists.
class GraphWriter {
 public:
  std::vector<uint8_t> Write(const NrbfClass& root, std::string_view libraryName) {
    // .NET draws every object and library id from one counter starting at 1: the root
    // object takes 1 before anything is written, its library the next one.
    const int32_t rootId = NextId();
    const int32_t libraryId = NextId();
    WriteHeader(rootId);
    out_.Record(RecordType::BinaryLibrary);
    out_.I32(libraryId);
    out_.String(libraryName);
    WriteRootClass(root, rootId, libraryId);
    for (const NrbfMember& m : root.members) WriteRootValue(m.value);
    // Referenced objects go out breadth first: every list, then the arrays the lists
    // reached, each queued (and numbered) when its referrer was written.
    for (const PendingList& list : lists_) WriteList(list);
    for (const PendingArray& array : arrays_) WriteArray(array);
    out_.Record(RecordType::MessageEnd);
    return out_.Take();
  }

 private:
  int32_t NextId() { return nextId_++; }

  void WriteHeader(int32_t rootId) {
    out_.Record(RecordType::SerializedStreamHeader);
    out_.I32(rootId);
    out_.I32(nrbf::kNoHeaders);
    out_.I32(nrbf::kMajorVersion);
    out_.I32(nrbf::kMinorVersion);
  }

  void WriteRootClass(const NrbfClass& root, int32_t rootId, int32_t libraryId) {
    out_.Record(RecordType::ClassWithMembersAndTypes);
    out_.I32(rootId);
    out_.String(root.name);
    out_.I32(static_cast<int32_t>(root.members.size()));
    for (const NrbfMember& m : root.members) out_.String(m.name);
    // Names, types and additional info are three separate runs over the same member order; a
    // reader pairs them by position, so the loops can't be merged.
    for (const NrbfMember& m : root.members) out_.Type(MemberType(m.value));
    for (const NrbfMember& m : root.members) WriteAdditionalInfo(m.value);
    out_.I32(libraryId);
  }

  static BinaryType MemberType(const NrbfValue& v) {
    return std::visit(Overloaded{
                          [](int32_t) { return BinaryType::Primitive; },
                          [](bool) { return BinaryType::Primitive; },
                          [](const NrbfString&) { return BinaryType::String; },
                          [](const auto&) { return BinaryType::SystemClass; },
                      },
                      v);
  }

  void WriteAdditionalInfo(const NrbfValue& v) {
    std::visit(Overloaded{
                   [&](int32_t) { out_.Prim(PrimitiveType::Int32); },
                   [&](bool) { out_.Prim(PrimitiveType::Boolean); },
                   [&](const NrbfString&) {},
                   [&](const NrbfOptInt32List&) { out_.String(nrbf::kInt32ListClass); },
                   [&](const NrbfOptBoolList&) { out_.String(nrbf::kBoolListClass); },
               },
               v);
  }

  void WriteRootValue(const NrbfValue& v) {
    std::visit(Overloaded{
                   [&](int32_t i) { out_.I32(i); },
                   [&](bool b) { out_.U8(b ? 1 : 0); },
                   [&](const NrbfString& s) { WriteString(s); },
                   [&](const NrbfOptInt32List& l) {
                     WriteListReference(l ? &*l : nullptr, nullptr, ListKind::Int32);
                   },
                   [&](const NrbfOptBoolList& l) {
                     WriteListReference(nullptr, l ? &*l : nullptr, ListKind::Bool);
                   },
               },
               v);
  }

  // Strings are written where they are met (BinaryFormatter does not defer them).
  void WriteString(const NrbfString& s) {
    // A null takes no id, so the next string or list gets the number this one would have had.
    if (!s) {
      out_.Record(RecordType::ObjectNull);
      return;
    }
    out_.Record(RecordType::BinaryObjectString);
    out_.I32(NextId());
    out_.String(*s);
  }

  void WriteListReference(const NrbfInt32List* ints, const NrbfBoolList* bools, ListKind kind) {
    if (!ints && !bools) {
      out_.Record(RecordType::ObjectNull);
      return;
    }
    const int32_t id = NextId();
    // The id is fixed here, before the list itself is written, so strings and lists that follow in
    // the root are numbered after it.
    lists_.push_back(PendingList{id, kind, ints, bools});
    out_.Record(RecordType::MemberReference);
    out_.I32(id);
  }

  void WriteList(const PendingList& list) {
    // With two Int32 lists numbered 4 and 5, the first is written in full and remembered as 4, and
    // the second becomes ClassWithId, 5, 4. This is a reference, so the assignment below updates
    // listMetadata_ itself.
    std::optional<int32_t>& metadataId = listMetadata_[static_cast<size_t>(list.kind)];
    if (metadataId) {
      // Later lists of the same type only point back at the first one's member layout.
      out_.Record(RecordType::ClassWithId);
      out_.I32(list.id);
      out_.I32(*metadataId);
    } else {
      WriteListClass(list);
      metadataId = list.id;
    }
    const int32_t arrayId = NextId();
    // The pointer stays valid because lists_ stopped growing once the root's values were written;
    // a push_back to it from here on could move the elements.
    arrays_.push_back(PendingArray{arrayId, &list});
    out_.Record(RecordType::MemberReference);
    out_.I32(arrayId);
    // The values must follow the order of the member names in WriteListClass: items, size,
    // version.
    out_.I32(list.Size());
    out_.I32(list.Version());
  }

  void WriteListClass(const PendingList& list) {
    const bool ints = list.kind == ListKind::Int32;
    out_.Record(RecordType::SystemClassWithMembersAndTypes);
    out_.I32(list.id);
    out_.String(ints ? nrbf::kInt32ListClass : nrbf::kBoolListClass);
    out_.I32(3);
    out_.String(nrbf::kListItems);
    out_.String(nrbf::kListSize);
    out_.String(nrbf::kListVersion);
    out_.Type(BinaryType::PrimitiveArray);
    out_.Type(BinaryType::Primitive);
    out_.Type(BinaryType::Primitive);
    out_.Prim(ints ? PrimitiveType::Int32 : PrimitiveType::Boolean);
    out_.Prim(PrimitiveType::Int32);
    out_.Prim(PrimitiveType::Int32);
  }

  // The backing array is as long as the list's capacity; slots past the size are the
  // zeros .NET leaves there.
  void WriteArray(const PendingArray& array) {
    const PendingList& list = *array.list;
    const int32_t length = list.Capacity();
    out_.Record(RecordType::ArraySinglePrimitive);
    out_.I32(array.id);
    out_.I32(length);
    if (list.ints) {
      out_.Prim(PrimitiveType::Int32);
      for (int32_t v : list.ints->items) out_.I32(v);
      for (int32_t i = list.Size(); i < length; ++i) out_.I32(0);
    } else {
      out_.Prim(PrimitiveType::Boolean);
      for (bool v : list.bools->items) out_.U8(v ? 1 : 0);
      for (int32_t i = list.Size(); i < length; ++i) out_.U8(0);
    }
  }

  ByteSink out_;
  int32_t nextId_ = nrbf::kRootId;
  std::vector<PendingList> lists_;
  std::vector<PendingArray> arrays_;
  // Indexed by ListKind, so a new kind needs a larger array.
  std::array<std::optional<int32_t>, 2> listMetadata_;
};

}  // namespace

std::vector<uint8_t> WriteNrbf(const NrbfClass& root, std::string_view libraryName) {
  return GraphWriter().Write(root, libraryName);
}

}  // namespace eng
