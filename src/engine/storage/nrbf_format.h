#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

/// The codes and names of MS-NRBF that the reader and the writer share.
namespace vermel::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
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
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

/// None is ours: it marks a member that is written as a record, not as a bare number.
enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

constexpr std::uint8_t SINGLE_DIMENSION_ARRAY = 0;
constexpr int MAJOR_VERSION = 1;
constexpr int MINOR_VERSION = 0;

constexpr std::string_view LIST_CLASS = "System.Collections.Generic.List`1";
constexpr std::string_view DICTIONARY_CLASS = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view PAIR_CLASS = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view COMPARER_CLASS = "System.Collections.Generic.GenericEqualityComparer`1";

}  // namespace vermel::nrbf
