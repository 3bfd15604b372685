#pragma once
// Wire constants of the .NET binary serialisation format shared by our reader and writer.
// Values are the numbers the format assigns; they go on disk as single bytes.
#include <cstdint>
#include <string_view>

namespace eng::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Int32 = 8,
};

// The stream header BinaryFormatter writes when there are no remoting headers.
inline constexpr int32_t kRootId = 1;
inline constexpr int32_t kNoHeaders = -1;
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// .NET's own full names for the two list types the profile uses. A .NET reader resolves
// the class from these strings, so they have to be exact.
inline constexpr std::string_view kInt32ListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kBoolListClass =
    "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// List<T>'s serialised fields, in the order .NET declares them.
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

}  // namespace eng::nrbf
