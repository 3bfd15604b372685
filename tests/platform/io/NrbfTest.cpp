/*
 * Checks that the NRBF writer produces exact bytes and that the reader accepts valid streams and
 * refuses damaged ones. Writer tests build an NrbfClass, encode it, compare all or part of the
 * bytes with a hand-made expectation and usually read the result back. Reader tests assemble
 * streams with the small Stream builder, which does no checking and so can also express broken
 * files. Object ids tie the records together: members refer to strings, lists and arrays by id,
 * and many expectations depend on the order in which ids are given out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/io/NrbfReader.h"
#include "platform/io/NrbfWriter.h"

namespace eng {
namespace {

using Bytes = std::vector<uint8_t>;

// .NET's own names, spelled out here rather than taken from the codec so a typo there fails.
const std::string kIntList =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
// Two characters longer than the Int32 name: 128 bytes against 126, so this one needs a two-byte
// length prefix and the other a single byte.
const std::string kBoolList =
    "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// Builds streams by hand, record by record, for the cases our writer never produces.
class Stream {
 public:
  Stream& U8(std::initializer_list<int> v) {
    for (int b : v) bytes.push_back(static_cast<uint8_t>(b));
    return *this;
  }
  // Lowest byte first. The shift is done on the unsigned value, so negative numbers give their
  // two's complement bytes: -1 becomes FF FF FF FF and 300 becomes 2C 01 00 00.
  Stream& I32(int32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // The length goes in front, seven bits per byte with the lowest first, and the high bit says
  // that another byte follows. For 300 characters the loop writes 0xAC and leaves 2, so the prefix
  // is AC 02; lengths below 128 skip the loop. It counts bytes, not characters.
  Stream& Str(const std::string& s) {
    size_t n = s.size();
    while (n >= 0x80) {
      bytes.push_back(static_cast<uint8_t>(n | 0x80));
      n >>= 7;
    }
    bytes.push_back(static_cast<uint8_t>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  // 17 bytes: the record type, then root id, header id -1 and version 1.0 as four Int32 values.
  // Streams that test a wrong header spell these out by hand.
  Stream& Header(int32_t rootId = 1) { return U8({0}).I32(rootId).I32(-1).I32(1).I32(0); }
  Stream& Library(int32_t id, const std::string& name) { return U8({12}).I32(id).Str(name); }
  // List<T> layout as BinaryFormatter writes it; `element` is 8 (Int32) or 1 (Boolean).
  Stream& ListClass(int32_t id, const std::string& name, int element,
                    std::optional<int32_t> libraryId = std::nullopt) {
    // Record type 5 carries a library id at its end and type 4 does not, so the optional argument
    // decides both the first byte and the last field.
    U8({libraryId ? 5 : 4}).I32(id).Str(name).I32(3).Str("_items").Str("_size").Str("_version");
    // First the kinds of the three members (primitive array, primitive, primitive), then one
    // detail byte for each: the element type of _items and Int32 twice for _size and _version.
    U8({7, 0, 0, element, 8, 8});
    if (libraryId) I32(*libraryId);
    return *this;
  }
  // The member values of a list, in the order of its layout; they must directly follow ListClass
  // or a record that reuses its layout. The array is only referred to, so a test can name an id
  // that is missing or of the wrong kind.
  Stream& ListValues(int32_t arrayId, int32_t size, int32_t version) {
    return U8({9}).I32(arrayId).I32(size).I32(version);
  }
  // The length field is taken from the vector, so arrays whose length does not match their data
  // have to be built from raw calls.
  Stream& IntArray(int32_t id, std::vector<int32_t> v) {
    U8({15}).I32(id).I32(static_cast<int32_t>(v.size())).U8({8});
    for (int32_t x : v) I32(x);
    return *this;
  }
  Stream& End() { return U8({11}); }

  Bytes bytes;
};

// Root "R" in library 2 with the given member names and type bytes / additional infos.
// `before` adds records between the library and the root.
Stream RootWith(const std::vector<std::string>& names, std::initializer_list<int> types,
                const std::function<void(Stream&)>& infos,
                const std::function<void(Stream&)>& before = nullptr) {
  Stream s;
  // The library comes before the class because the class record names it by id, and an id without
  // an earlier library record is an error.
  s.Header().Library(2, "Lib");
  if (before) before(s);
  s.U8({5}).I32(1).Str("R").I32(static_cast<int32_t>(names.size()));
  for (const auto& n : names) s.Str(n);
  s.U8(types);
  // Details such as primitive types and class names stand between the type bytes and the library
  // id, which is why the caller supplies them as a callback. For members without details, such as
  // strings, it writes nothing.
  infos(s);
  s.I32(2);
  // The stream stops where the first member value is due. Callers append the values, any records
  // referred to and the MessageEnd.
  return s;
}

// A record with every value kind and their edge cases: a negative number, text outside ASCII, a
// null string beside an empty one, a string long enough for a two-byte length, and lists that are
// null, empty, full or have spare capacity.
NrbfClass ProfileLike() {
  NrbfClass c{"DataCr+PlayerData", {}};
  c.members.push_back({"coins", int32_t{-123456}});
  c.members.push_back({"sound", true});
  c.members.push_back({"music", false});
  c.members.push_back({"name", NrbfString{"Smok Wawelski żółć"}});
  c.members.push_back({"nick", NrbfString{}});
  c.members.push_back({"empty", NrbfString{""}});
  c.members.push_back({"long", NrbfString{std::string(300, 'x')}});
  c.members.push_back({"guns", NrbfOptInt32List{NrbfInt32List{{1, 2, 3}, 4, 3}}});
  c.members.push_back({"worlds", NrbfOptBoolList{NrbfBoolList{{true, false, true}, 8, 5}}});
  c.members.push_back({"none", NrbfOptInt32List{}});
  c.members.push_back({"fresh", NrbfOptBoolList{NrbfBoolList{{}, 0, 0}}});
  c.members.push_back({"skins", NrbfOptInt32List{NrbfInt32List{{7}, 1, 1}}});
  return c;
}

bool Contains(const Bytes& hay, const Bytes& needle) {
  return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

// Gives hay.size() when the bytes are absent, so callers must compare with the size before they
// trust the position.
size_t Find(const Bytes& hay, const Bytes& needle) {
  return static_cast<size_t>(std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) -
                             hay.begin());
}

Bytes Ascii(const std::string& s) { return Bytes(s.begin(), s.end()); }

void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// Every byte below was checked by hand against the public [MS-NRBF] protocol document:
// 2.6.1 SerializationHeaderRecord, 2.6.2 BinaryLibrary, 2.3.2.1 ClassWithMembersAndTypes with
// 2.3.1.1 ClassInfo and 2.3.1.2 MemberTypeInfo, 2.1.2.2 BinaryTypeEnumeration, 2.1.2.3
// PrimitiveTypeEnumeration, 2.5.2 MemberPrimitiveUnTyped, 2.5.7 BinaryObjectString, 2.5.3
// MemberReference, 2.3.2.3 SystemClassWithMembersAndTypes, 2.4.3.3 ArraySinglePrimitive with
// 2.4.2.1 ArrayInfo, 2.6.3 MessageEnd, 2.1.1.6 LengthPrefixedString; ids follow the note on
// 2.3.1.1 (one counter from 1 for object and library ids, the root first).
TEST(NrbfWriter, GoldenSmallRecordByteForByte) {
  NrbfClass rec{"Test+Rec", {}};
  // One member of each kind that takes a different path. Ids come out as 1 for the root, 2 for the
  // library, 3 for the string, 4 for the list and 5 for its array.
  rec.members.push_back({"a", int32_t{7}});
  rec.members.push_back({"b", true});
  rec.members.push_back({"s", NrbfString{"hi"}});
  rec.members.push_back({"l", NrbfOptInt32List{NrbfInt32List{{-1, 300}, 4, 7}}});

  Bytes want =
      {
          0x00,                    // SerializedStreamHeader
          0x01, 0x00, 0x00, 0x00,  // RootId 1
          0xFF, 0xFF, 0xFF, 0xFF,  // HeaderId -1
          0x01, 0x00, 0x00, 0x00,  // MajorVersion 1
          0x00, 0x00, 0x00, 0x00,  // MinorVersion 0
          0x0C,                    // BinaryLibrary
          0x02, 0x00, 0x00, 0x00,  // LibraryId 2
          0x07, 'T',  'e',  's',  't',  'L', 'i',  'b',
          0x05,                    // ClassWithMembersAndTypes
          0x01, 0x00, 0x00, 0x00,  // ObjectId 1
          0x08, 'T',  'e',  's',  't',  '+', 'R',  'e',
          'c',  0x04, 0x00, 0x00, 0x00,  // MemberCount 4
          0x01, 'a',  0x01, 'b',  0x01, 's', 0x01, 'l',
          0x00, 0x00, 0x01, 0x03,  // Primitive, Primitive, String, SystemClass
          0x08,                    // a: Int32
          0x01,                    // b: Boolean
          0x7E,                    // l: class name, 126 bytes
      };
  // The class name is added from the constant instead of being spelled in hex. Its length byte
  // 0x7E, 126, has already been written above.
  Append(want, Ascii(kIntList));
  Append(want, {
                   0x02, 0x00, 0x00, 0x00,        // LibraryId 2
                   0x07, 0x00, 0x00, 0x00,        // a = 7
                   0x01,                          // b = true
                   0x06, 0x03, 0x00, 0x00, 0x00,  // BinaryObjectString, ObjectId 3
                   0x02, 'h',  'i',               // "hi"
                   0x09, 0x04, 0x00, 0x00, 0x00,  // l: MemberReference to 4
                   0x04,                          // SystemClassWithMembersAndTypes
                   0x04, 0x00, 0x00, 0x00,        // ObjectId 4
                   0x7E,
               });
  // The name occurs twice: once as the declared type of member l and once in the list's own
  // record, which follows the root because the member holds just a reference.
  Append(want, Ascii(kIntList));
  Append(want,
         {
             0x03, 0x00, 0x00, 0x00,  // MemberCount 3
             0x06, '_',  'i',  't',  'e',  'm', 's', 0x05, '_', 's',  'i',  'z',  'e',
             0x08, '_',  'v',  'e',  'r',  's', 'i', 'o',  'n', 0x07, 0x00, 0x00,  // PrimitiveArray,
                                                                                   // Primitive,
                                                                                   // Primitive
             0x08, 0x08, 0x08,              // Int32, Int32, Int32
             0x09, 0x05, 0x00, 0x00, 0x00,  // _items: MemberReference to 5
             0x02, 0x00, 0x00, 0x00,        // _size 2
             0x07, 0x00, 0x00, 0x00,        // _version 7
             0x0F,                          // ArraySinglePrimitive
             0x05, 0x00, 0x00, 0x00,        // ObjectId 5
             0x04, 0x00, 0x00, 0x00,        // Length 4 (the capacity)
             0x08,                          // Int32
             0xFF, 0xFF, 0xFF, 0xFF,        // -1
             0x2C, 0x01, 0x00, 0x00,        // 300
             0x00, 0x00, 0x00, 0x00,        // unused slot
             0x00, 0x00, 0x00, 0x00,        // unused slot
             0x0B,                          // MessageEnd
         });

  const Bytes got = WriteNrbf(rec, "TestLib");
  EXPECT_EQ(got, want);

  // Reading back adds a check that the reader agrees with the same bytes, including the capacity 4
  // and version 7 of the list.
  const NrbfResult back = ReadNrbf(got);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back.document->libraryName, "TestLib");
  EXPECT_EQ(back.document->root, rec);
}

TEST(NrbfWriter, RoundTripsEveryValueKindAndRewritesIdentically) {
  const NrbfClass rec = ProfileLike();
  const std::string lib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  const Bytes bytes = WriteNrbf(rec, lib);
  const NrbfResult back = ReadNrbf(bytes);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back.document->libraryName, lib);
  EXPECT_EQ(back.document->root, rec);
  // Encoding the decoded record again must give the same bytes. This would show a detail that the
  // reader drops and the comparison of members does not notice.
  EXPECT_EQ(WriteNrbf(back.document->root, lib), bytes);

  const NrbfClass& r = back.document->root;
  ASSERT_NE(r.Get<int32_t>("coins"), nullptr);
  EXPECT_EQ(*r.Get<int32_t>("coins"), -123456);
  // Asking for the wrong type gives null instead of a converted value, so a caller can tell a
  // member of another type from one it can use.
  EXPECT_EQ(r.Get<bool>("coins"), nullptr);
  EXPECT_EQ(r.Find("missing"), nullptr);
}

TEST(NrbfWriter, LaterListsOfOneTypeReferBackToTheFirstLayout) {
  NrbfClass rec{"R", {}};
  rec.members.push_back({"x", NrbfOptInt32List{NrbfInt32List{{1}, 1, 1}}});
  rec.members.push_back({"p", NrbfOptBoolList{NrbfBoolList{{true}, 1, 1}}});
  rec.members.push_back({"y", NrbfOptInt32List{NrbfInt32List{{2}, 1, 1}}});
  rec.members.push_back({"q", NrbfOptBoolList{NrbfBoolList{{false}, 1, 1}}});
  const Bytes bytes = WriteNrbf(rec, "L");

  // Root 1, library 2, lists 3..6 in member order, then their arrays 7..10.
  Bytes x = {0x04, 3, 0, 0, 0, 0x7E};
  // Both first lists carry a full layout: record type 4, their own id, then the length and text of
  // the class name.
  Bytes p = {0x04, 4, 0, 0, 0, 0x80, 0x01};  // 128-byte name: two length bytes
  Append(x, Ascii(kIntList));
  Append(p, Ascii(kBoolList));
  // Record type 1 holds its own id and the id of the list whose layout it reuses, then goes
  // straight on to the values. So y is object 5 with the layout of 3 and its items in array 9.
  const Bytes y = {0x01, 5, 0, 0, 0, 3, 0, 0, 0, 0x09, 9, 0, 0, 0};
  const Bytes q = {0x01, 6, 0, 0, 0, 4, 0, 0, 0, 0x09, 10, 0, 0, 0};
  // The end of the whole stream: array 10 with one Boolean, false, and then the MessageEnd byte.
  const Bytes lastArray = {0x0F, 10, 0, 0, 0, 1, 0, 0, 0, 0x01, 0x00, 0x0B};
  // The chain checks order and presence at once. A pattern that is missing gives the size of the
  // stream, which makes one of these comparisons or the last one fail.
  EXPECT_LT(Find(bytes, x), Find(bytes, p));
  EXPECT_LT(Find(bytes, p), Find(bytes, y));
  EXPECT_LT(Find(bytes, y), Find(bytes, q));
  EXPECT_LT(Find(bytes, q), bytes.size());
  ASSERT_GE(bytes.size(), lastArray.size());
  EXPECT_TRUE(std::equal(lastArray.begin(), lastArray.end(), bytes.end() - lastArray.size()));
  // From y onward the Int32 list name must not occur again, which shows that the layout is reused
  // and not merely repeated under a new id.
  EXPECT_FALSE(Contains(Bytes(bytes.begin() + Find(bytes, y), bytes.end()), Ascii(kIntList)));

  const NrbfResult back = ReadNrbf(bytes);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back.document->root, rec);
}

TEST(NrbfWriter, ListArrayHasTheCapacityNotTheCount) {
  NrbfClass rec{"R", {}};
  rec.members.push_back({"l", NrbfOptBoolList{NrbfBoolList{{true, true, true}, 10, 3}}});
  rec.members.push_back({"short", NrbfOptInt32List{NrbfInt32List{{4, 5}, 1, 2}}});
  const Bytes bytes = WriteNrbf(rec, "L");

  // Ten slots for three items: the seven unused ones are written as zero. Root and library take
  // ids 1 and 2 and the two lists 3 and 4, so the arrays are 5 and 6.
  const Bytes boolArray = {0x0F, 5, 0, 0, 0, 10, 0, 0, 0, 0x01, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(Contains(bytes, boolArray));
  // A capacity below the count cannot exist in .NET; it is written as the count.
  const Bytes intArray = {0x0F, 6, 0, 0, 0, 2, 0, 0, 0, 0x08, 4, 0, 0, 0, 5, 0, 0, 0, 0x0B};
  EXPECT_TRUE(Contains(bytes, intArray));

  const NrbfResult back = ReadNrbf(bytes);
  ASSERT_TRUE(back.ok()) << back.error;
  const auto* l = back.document->root.Get<NrbfOptBoolList>("l");
  // Two things can be missing here: the member itself, or the list inside the optional. Both are
  // ruled out before the list is used.
  ASSERT_TRUE(l && *l);
  EXPECT_EQ((*l)->capacity, 10);
  EXPECT_EQ((*l)->items, (std::vector<bool>{true, true, true}));
  // The reader takes the capacity from the array length, so the 1 given above comes back as 2 and
  // this record would not compare equal to its source.
  EXPECT_EQ((*back.document->root.Get<NrbfOptInt32List>("short"))->capacity, 2);
}

TEST(NrbfWriter, NullStringAndNullListAreObjectNullAndTakeNoId) {
  NrbfClass rec{"R", {}};
  rec.members.push_back({"s", NrbfString{}});
  rec.members.push_back({"l", NrbfOptInt32List{}});
  rec.members.push_back({"t", NrbfString{"x"}});
  const Bytes bytes = WriteNrbf(rec, "L");
  // Both nulls, then the string gets id 3: nulls use no id.
  const Bytes tail = {0x0A, 0x0A, 0x06, 3, 0, 0, 0, 1, 'x', 0x0B};
  // The size check comes first because the subtraction below would otherwise step in front of the
  // first byte.
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - tail.size()));

  const NrbfResult back = ReadNrbf(bytes);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(*back.document->root.Get<NrbfString>("s"), std::nullopt);
  EXPECT_EQ(*back.document->root.Get<NrbfOptInt32List>("l"), std::nullopt);
}

// Shapes a BinaryFormatter (or an older runtime) may write that our writer does not.
TEST(NrbfReader, AcceptsOtherValidEncodings) {
  // Each case builds a stream and brings its own check, since the accepted shapes differ in which
  // members they have.
  struct Case {
    const char* name;
    std::function<Stream()> build;
    std::function<void(const NrbfClass&)> check;
  };
  const auto twoStrings = [](const std::function<void(Stream&)>& values) {
    // Two strings followed by an Int32. The number shows whether the reader stayed in step: if a
    // null run or a reference used up the wrong number of values or bytes, n would not come out
    // right.
    Stream s = RootWith({"s", "t", "n"}, {1, 1, 0}, [](Stream& out) { out.U8({8}); });
    values(s);
    return s;
  };
  const Case cases[] = {
      {"shared interned string",
       [&] {
         // The second string is a reference to object 3, the one just defined inline, so both
         // members must yield the same text.
         return twoStrings(
             [](Stream& s) { s.U8({6}).I32(3).Str("same").U8({9}).I32(3).I32(5).End(); });
       },
       [](const NrbfClass& c) {
         EXPECT_EQ(*c.Get<NrbfString>("t"), "same");
         EXPECT_EQ(*c.Get<int32_t>("n"), 5);
       }},
      {"string referenced before it is defined",
       [&] {
         Stream s = RootWith({"s", "l"}, {1, 3}, [](Stream& out) { out.Str(kIntList); });
         // Both references point forward, to ids that no record has defined yet, so they cannot be
         // resolved until the later records are read. A library record in between must not disturb
         // this.
         s.U8({9}).I32(3).U8({9}).I32(4);
         s.Library(7, "Other").U8({6}).I32(3).Str("late");
         s.ListClass(4, kIntList, 8).ListValues(5, 0, 0).IntArray(5, {});
         return s.End();
       },
       [](const NrbfClass& c) {
         EXPECT_EQ(*c.Get<NrbfString>("s"), "late");
         EXPECT_EQ((*c.Get<NrbfOptInt32List>("l"))->items.size(), 0u);
       }},
      {"null run of 256 kind",
       [&] { return twoStrings([](Stream& s) {
               // The count is a single byte here: two nulls cover s and t, and the next four bytes
               // are n.
               s.U8({13, 2}).I32(9).End();
             }); },
       [](const NrbfClass& c) {
         EXPECT_EQ(*c.Get<NrbfString>("s"), std::nullopt);
         EXPECT_EQ(*c.Get<NrbfString>("t"), std::nullopt);
         EXPECT_EQ(*c.Get<int32_t>("n"), 9);
       }},
      {"null run with Int32 count",
       [&] { return twoStrings([](Stream& s) { s.U8({14}).I32(2).I32(9).End(); }); },
       [](const NrbfClass& c) { EXPECT_EQ(*c.Get<NrbfString>("t"), std::nullopt); }},
      {"list class in a named library, older runtime, shared empty array",
       [&] {
         const std::string old =
             "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=2.0.0.0, "
             "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
         // Type byte 4 means a class from a named library, so each member's details are a class
         // name and a library id. Library 5 has to be defined before the root that mentions it,
         // hence the last argument.
         Stream s = RootWith(
             {"a", "b"}, {4, 4}, [&](Stream& out) { out.Str(old).I32(5).Str(old).I32(5); },
             [](Stream& out) { out.Library(5, "mscorlib"); });
         s.U8({9}).I32(3).U8({9}).I32(4);
         s.ListClass(3, old, 8, 5).ListValues(6, 0, 0);
         // Object 4 reuses the layout of object 3, and both lists refer to array 6. One array with
         // two owners must be accepted and not be taken for a cycle.
         s.U8({1}).I32(4).I32(3).ListValues(6, 0, 0);
         return s.IntArray(6, {}).End();
       },
       [](const NrbfClass& c) {
         EXPECT_EQ((*c.Get<NrbfOptInt32List>("a"))->capacity, 0);
         EXPECT_EQ((*c.Get<NrbfOptInt32List>("b"))->capacity, 0);
       }},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    const NrbfResult r = ReadNrbf(tc.build().bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    tc.check(r.document->root);
  }
}

// A root with one string and one List<Int32>: the stream around which the damaged cases
// below are built. `values` writes the member values, `rest` the records after the root.
Stream ListRoot(const std::function<void(Stream&)>& values,
                const std::function<void(Stream&)>& rest) {
  // The ids are fixed by habit across the damaged cases: the root is 1, the library 2, the string
  // 3, the list 4 and its array 5.
  Stream s = RootWith({"s", "l"}, {1, 3}, [](Stream& out) { out.Str(kIntList); });
  values(s);
  rest(s);
  return s.End();
}

// The string is written inline as object 3, but the list is only referred to, so `rest` has to
// define object 4 for the stream to be valid.
void GoodValues(Stream& s) { s.U8({6}).I32(3).Str("ok").U8({9}).I32(4); }

TEST(NrbfReader, RejectsDamagedFilesNamingProblemAndOffset) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* error;  // expected part of the message
  };
  // The undamaged records after the root: a list of two items and its array. Cases that damage
  // something else use it so that nothing but the intended fault is present.
  const auto good = [](Stream& s) {
    s.ListClass(4, kIntList, 8).ListValues(5, 2, 1).IntArray(5, {1, 2});
  };
  Bytes truncated = ListRoot(GoodValues, good).bytes;
  // The last byte is the MessageEnd record, so the stream is complete except for its end mark.
  truncated.pop_back();
  Bytes stray = ListRoot(GoodValues, good).bytes;
  stray.push_back(0);

  // Mostly one fault to a case, so that the message can be tied to it. The huge string's prefix 81
  // 80 80 01 decodes to 1 + (1 << 21) = 2097153 bytes and has to be refused as a length, before
  // any text is looked for. The overflowing prefix has set bits beyond bit 31 in its fifth byte,
  // which no Int32 can hold.
  const Case cases[] = {
      {"empty file", {}, "file ends inside the stream header"},
      {"not a stream", Stream().U8({5}).I32(1).bytes, "not a serialised stream"},
      {"future version", Stream().U8({0}).I32(1).I32(-1).I32(2).I32(0).bytes, "format version 2.0"},
      {"unknown record", Stream().Header().U8({0x63}).bytes, "unknown record type 99"},
      {"method call record", Stream().Header().U8({21}).bytes, "unsupported record MethodCall"},
      {"no MessageEnd", truncated, "no MessageEnd"},
      {"stray bytes", stray, "stray bytes after MessageEnd"},
      {"string past the end", Stream().Header().U8({6}).I32(3).U8({50, 'a'}).bytes,
       "file ends inside a string value"},
      {"huge string", Stream().Header().U8({6}).I32(3).U8({0x81, 0x80, 0x80, 0x01}).bytes,
       "more than the limit"},
      {"length prefix overflowing Int32",
       Stream().Header().U8({6}).I32(3).U8({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).bytes,
       "bad length prefix"},
      {"huge array", Stream().Header().U8({15}).I32(3).I32(2'000'000).U8({8}).bytes,
       "out of range"},
      {"negative array", Stream().Header().U8({15}).I32(3).I32(-1).U8({8}).bytes, "out of range"},
      {"array past the end", Stream().Header().U8({15}).I32(3).I32(1000).U8({8}).I32(1).bytes,
       "file ends inside Int32 array elements"},
      {"double array", Stream().Header().U8({15}).I32(3).I32(1).U8({6}).bytes,
       "unsupported array element type 6"},
      {"missing list object", ListRoot(GoodValues, [](Stream&) {}).bytes, "not in the file"},
      {"missing array",
       ListRoot(GoodValues, [](Stream& s) { s.ListClass(4, kIntList, 8).ListValues(9, 0, 0); })
           .bytes,
       "refers to object 9, which is not in the file"},
      {"list refers back to the root",
       ListRoot([](Stream& s) { s.U8({10}).U8({9}).I32(1); }, [](Stream&) {}).bytes, "cycle"},
      {"array refers back to its list",
       ListRoot(GoodValues, [](Stream& s) { s.ListClass(4, kIntList, 8).ListValues(4, 0, 0); })
           .bytes,
       "cycle"},
      {"size beyond the array",
       ListRoot(GoodValues,
                [](Stream& s) {
                  // The list claims nine items while its array has two. The count must be compared
                  // with the array before any item is copied.
                  s.ListClass(4, kIntList, 8).ListValues(5, 9, 1).IntArray(5, {1, 2});
                })
           .bytes,
       "_size 9 but its array holds 2"},
      {"negative size",
       ListRoot(GoodValues,
                [](Stream& s) { s.ListClass(4, kIntList, 8).ListValues(5, -1, 1).IntArray(5, {}); })
           .bytes,
       "_size -1"},
      {"string member pointing at the list",
       ListRoot([](Stream& s) { s.U8({9}).I32(4).U8({9}).I32(4); }, good).bytes,
       "should be a string"},
      {"list member pointing at a string",
       ListRoot([](Stream& s) { s.U8({6}).I32(3).Str("x").U8({9}).I32(3); }, [](Stream&) {}).bytes,
       "should be a List<Int32> but refers to a string"},
      {"Int32 list holding a Boolean list",
       ListRoot(GoodValues,
                [](Stream& s) {
                  // This list is well formed in itself; it is refused only because the root
                  // declared the member as an Int32 list.
                  s.ListClass(4, kBoolList, 1).ListValues(5, 0, 0).U8({15}).I32(5).I32(0).U8({1});
                })
           .bytes,
       "should be a List<Int32>"},
      {"list items of the wrong element type",
       ListRoot(GoodValues,
                [](Stream& s) { s.ListClass(4, kIntList, 1).ListValues(5, 0, 0).IntArray(5, {}); })
           .bytes,
       "member '_items' has the wrong type"},
      {"ClassWithId before any layout",
       ListRoot(GoodValues, [](Stream& s) { s.U8({1}).I32(4).I32(77); }).bytes,
       "layout of object 77, which no earlier class record defines"},
      {"object defined twice",
       ListRoot([](Stream& s) { s.U8({6}).I32(3).Str("x").U8({6}).I32(3).Str("y"); },
                [](Stream&) {})
           .bytes,
       "object id 3 is defined twice"},
      {"null run over a primitive",
       RootWith({"s", "n"}, {1, 0}, [](Stream& s) { s.U8({8}); }).U8({13, 2}).End().bytes,
       "covers member 'n', which is a primitive"},
      {"null run longer than the class",
       RootWith({"s"}, {1}, [](Stream&) {}).U8({14}).I32(5).End().bytes, "a run of 5 nulls"},
      {"Double member", RootWith({"d"}, {0}, [](Stream& s) { s.U8({6}); }).bytes,
       "primitive type 6"},
      {"Object member", RootWith({"o"}, {2}, [](Stream&) {}).bytes, "object or array type"},
      {"other class member",
       RootWith({"c"}, {3}, [](Stream& s) { s.Str("System.Version"); }).U8({10}).End().bytes,
       "declared as 'System.Version'"},
      {"root class in an undefined library",
       Stream().Header().U8({5}).I32(1).Str("R").I32(0).I32(9).bytes,
       "names library 9, which no earlier BinaryLibrary record defines"},
      {"root not a class", Stream().Header().U8({6}).I32(1).Str("x").End().bytes, "root object 1"},
      {"member count beyond the file", Stream().Header().U8({4}).I32(1).Str("R").I32(500).bytes,
       "member count 500"},
      {"typed primitive as member value",
       RootWith({"s"}, {1}, [](Stream&) {}).U8({8, 8}).I32(1).End().bytes,
       "MemberPrimitiveTyped cannot be the value of member 's'"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    const NrbfResult r = ReadNrbf(tc.bytes);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find(tc.error), std::string::npos) << r.error;
    // rfind with position 0 can match only at the start, so this tests a prefix. The number in the
    // text must be the same as errorOffset, or a message and the field could point to different
    // places.
    EXPECT_EQ(r.error.rfind("offset " + std::to_string(r.errorOffset) + ": ", 0), 0u) << r.error;
  }
}

TEST(NrbfReader, ErrorOffsetPointsAtTheBadField) {
  // Header is 17 bytes; the string record starts at 17 and its length prefix at 22.
  const NrbfResult r =
      ReadNrbf(Stream().Header().U8({6}).I32(3).U8({0x81, 0x80, 0x80, 0x01}).bytes);
  EXPECT_EQ(r.errorOffset, 22u) << r.error;
  const NrbfResult u = ReadNrbf(Stream().Header().U8({0x63}).bytes);
  // For an unknown record the offset is that of its type byte, the first one after the header.
  EXPECT_EQ(u.errorOffset, 17u) << u.error;
}

TEST(NrbfReader, DeeplyNestedInlineRecordsAreRefused) {
  // Each level is a struct-like class whose only member is the next level, written inline.
  Stream s;
  s.Header().Library(2, "L");
  for (int i = 0; i < 100; ++i) {
    // Class N has one member, declared as class N of library 2, and its value is the record
    // written by the next pass. Nothing closes the chain, so the depth limit has to trigger before
    // the reader gets to the end of the data.
    s.U8({5}).I32(i + 1).Str("N").I32(1).Str("n").U8({4}).Str("N").I32(2).I32(2);
  }
  const NrbfResult r = ReadNrbf(s.bytes);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("nested too deeply"), std::string::npos) << r.error;
}

// Damage must come back as a value or an error, never as a crash or a hang; run under
// the address sanitizer to catch reads past the end.
TEST(NrbfReader, SurvivesTruncationAndRandomDamage) {
  NrbfClass rec = ProfileLike();
  rec.members.push_back({"more", NrbfOptBoolList{NrbfBoolList{{true}, 2, 1}}});
  const Bytes good = WriteNrbf(rec, "Assembly-CSharp");
  ASSERT_TRUE(ReadNrbf(good).ok());

  // Every shorter prefix lacks at least the final MessageEnd, so none of them may be accepted, the
  // empty one included.
  for (size_t n = 0; n < good.size(); ++n) {
    const NrbfResult r = ReadNrbf(std::span(good.data(), n));
    ASSERT_FALSE(r.ok()) << "prefix of " << n << " bytes was accepted";
    ASSERT_FALSE(r.error.empty());
    // The offset may equal the length, when the problem is that the bytes have run out, but it
    // must not lie beyond.
    ASSERT_LE(r.errorOffset, n);
  }

  // A fixed seed gives the same damage in each run, so a failing round can be repeated.
  std::mt19937 rng(1234);
  int accepted = 0;
  for (int round = 0; round < 20'000; ++round) {
    Bytes bad = good;
    const int flips = 1 + static_cast<int>(rng() % 4);
    for (int f = 0; f < flips; ++f) {
      // The mask runs from 1 to 255 and is never zero, so each flip alters its byte. Two flips can
      // still hit the same byte and cancel out, which leaves the stream as it was.
      bad[rng() % bad.size()] ^= static_cast<uint8_t>(1 + rng() % 255);
    }
    const NrbfResult r = ReadNrbf(bad);
    if (r.ok()) {
      // What an accepted stream contains is not checked, since a changed number or letter is still
      // a valid value.
      ++accepted;
    } else {
      ASSERT_FALSE(r.error.empty());
      ASSERT_LE(r.errorOffset, bad.size());
    }
  }
  // Flips inside values (numbers, string bytes) leave a valid file; most others do not.
  EXPECT_GT(accepted, 0);
  // Both outcomes have to occur. If all rounds went one way, the loop would have tested only half
  // of the reader's behaviour.
  EXPECT_LT(accepted, 20'000);
}

}  // namespace
}  // namespace eng
