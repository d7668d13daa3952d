#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Lists and dictionaries as MS-NRBF messages. The caller names the element type, and reading builds nothing else:
/// a message that is damaged or holds another shape reads as nothing.
namespace vermel::nrbf {

/// The type of a collection's elements, or of a member of one.
struct Type {
    enum class Kind { Bool, Int, Float, Text, Record };

    Kind kind;
    std::string name;
    /// Records only. Empty for the format's built-in classes.
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<Type> memberTypes;
};

/// A value of some Type. A record is its members' values, in order.
struct Value {
    std::variant<bool, int, float, std::string, std::vector<Value>> data;

    const Value& Member(size_t index) const { return std::get<std::vector<Value>>(data)[index]; }
};

using Values = std::vector<Value>;

/// The record with the members "key" and "value".
Type PairType(const Type& key, const Type& value);

/// The writers return their whole buffer: at least 256 bytes, with zeros after the message.
std::string WriteList(const Type& element, const Values& elements);
std::string WriteDictionary(const Type& pair, const Values& pairs);
std::optional<Values> ReadList(std::string_view bytes, const Type& element);
std::optional<Values> ReadDictionary(std::string_view bytes, const Type& pair);

/// Maps a C++ type to its Type and Value. Specialise it to store a record of your own.
template <class T>
struct Codec;

template <class T>
struct PlainCodec {
    static Value Pack(const T& value) { return {value}; }
    static T Unpack(const Value& value) { return std::get<T>(value.data); }
};

template <>
struct Codec<bool> : PlainCodec<bool> {
    static Type Describe() { return {Type::Kind::Bool, "System.Boolean"}; }
};

template <>
struct Codec<int> : PlainCodec<int> {
    static Type Describe() { return {Type::Kind::Int, "System.Int32"}; }
};

template <>
struct Codec<float> : PlainCodec<float> {
    static Type Describe() { return {Type::Kind::Float, "System.Single"}; }
};

template <>
struct Codec<std::string> : PlainCodec<std::string> {
    static Type Describe() { return {Type::Kind::Text, "System.String"}; }
};

template <class K, class V>
struct Codec<std::pair<K, V>> {
    static Type Describe() { return PairType(Codec<K>::Describe(), Codec<V>::Describe()); }
    static Value Pack(const std::pair<K, V>& pair) {
        return {Values{Codec<K>::Pack(pair.first), Codec<V>::Pack(pair.second)}};
    }
    static std::pair<K, V> Unpack(const Value& pair) {
        return {Codec<K>::Unpack(pair.Member(0)), Codec<V>::Unpack(pair.Member(1))};
    }
};

/// Tells how a container is stored: std::vector as a list, std::map as a dictionary.
template <class Collection>
struct Layout;

template <class T>
struct Layout<std::vector<T>> {
    using Element = Codec<T>;
    static constexpr auto write = WriteList;
    static constexpr auto read = ReadList;
};

template <class K, class V>
struct Layout<std::map<K, V>> {
    using Element = Codec<std::pair<K, V>>;
    static constexpr auto write = WriteDictionary;
    static constexpr auto read = ReadDictionary;
};

template <class Collection>
std::string Write(const Collection& collection) {
    using Element = typename Layout<Collection>::Element;
    Values values;
    for (const auto& element : collection) values.push_back(Element::Pack(element));
    return Layout<Collection>::write(Element::Describe(), values);
}

template <class Collection>
std::optional<Collection> Read(std::string_view bytes) {
    using Element = typename Layout<Collection>::Element;
    const std::optional<Values> values = Layout<Collection>::read(bytes, Element::Describe());
    if (!values) return std::nullopt;
    Collection collection;
    for (const Value& value : *values) collection.insert(collection.end(), Element::Unpack(value));
    return collection;
}

}  // namespace vermel::nrbf
