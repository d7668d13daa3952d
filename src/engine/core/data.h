#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vermel {

/// A value read from a YAML file, which remembers where it stood.
struct Data {
    enum class Kind { Nothing, Text, List, Map };

    Kind kind = Kind::Nothing;
    std::string text;
    /// The key under which it stands in its map.
    std::string key;
    /// A list's elements or a map's values, in file order.
    std::vector<Data> items;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Both throw an `Error` for broken YAML. `name` is what messages call the file.
    static Data Parse(const std::string& yaml, const std::string& name);
    static Data Load(const std::string& path, const std::string& name);

    bool IsNothing() const { return kind == Kind::Nothing; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    const Data* Find(std::string_view wanted) const;

    // These throw through `Fail` when the value is something else.
    const Data& At(std::string_view wanted) const;
    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::vector<Data>& AsList() const;
    /// Nothing counts as an empty map.
    const std::vector<Data>& AsMap() const;

    /// Throws an `Error` that names the file and the line.
    [[noreturn]] void Fail(const std::string& problem) const;
};

}  // namespace vermel
