/*
 * Turns YAML into a tree of Data values whose texts are converted only when a caller asks for a
 * type. Convert copies the parsed nodes and stamps each with its file and line, so a later
 * mismatch can still be reported at its place through Fail. Parser exceptions are turned into the
 * same form of Error.
 */
#include "engine/core/data.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/error.h"

namespace vermel {
namespace {

constexpr int DEEPEST_NESTING = 100;  // An alias can make a value contain itself.

Data Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int depth) {
    // yaml-cpp counts lines from 0, messages count from 1. A node that is none of the three kinds
    // below, such as a key without a value, stays Nothing.
    Data data{.file = file, .line = node.Mark().line + 1};
    if (depth > DEEPEST_NESTING) data.Fail("nested too deeply");
    if (node.IsScalar()) {
        data.kind = Data::Kind::Text;
        data.text = node.Scalar();
    } else if (node.IsSequence()) {
        data.kind = Data::Kind::List;
        for (const auto& item : node) data.items.push_back(Convert(item, file, depth + 1));
    } else if (node.IsMap()) {
        data.kind = Data::Kind::Map;
        for (const auto& pair : node) {
            Data value = Convert(pair.second, file, depth + 1);
            value.key = pair.first.Scalar();
            // The key's line replaces the value's, which may start further down, so messages point
            // at the key, also for a duplicate.
            value.line = pair.first.Mark().line + 1;
            if (data.Find(value.key)) value.Fail(fmt::format("\"{}\" is given twice", value.key));
            data.items.push_back(std::move(value));
        }
    }
    return data;
}

template <class Number>
Number ParseNumber(const Data& data, const char* kind) {
    std::string_view text = data.text;
    // from_chars accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" fails, and so does "3.5" as an int, where reading
    // stops at the dot. For a float, from_chars also takes "inf" and "nan", which isfinite turns
    // away.
    if (!data.IsText() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        data.Fail(fmt::format("expected {}{}", kind, data.IsText() ? fmt::format(", not \"{}\"", data.text) : ""));
    return value;
}

}  // namespace

Data Data::Parse(const std::string& yaml, const std::string& name) {
    try {
        return Convert(YAML::Load(yaml), std::make_shared<const std::string>(name), 0);
    } catch (const YAML::Exception& error) {
        throw Error(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
    }
}

Data Data::Load(const std::string& path, const std::string& name) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw Error(name + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), name);
}

const Data* Data::Find(std::string_view wanted) const {
    if (IsMap())
        for (const Data& item : items)
            if (item.key == wanted) return &item;
    return nullptr;
}

const Data& Data::At(std::string_view wanted) const {
    const Data* found = Find(wanted);
    if (!found) Fail(fmt::format("\"{}\" is missing", wanted));
    return *found;
}

const std::string& Data::AsText() const {
    if (!IsText()) Fail("expected a text");
    return text;
}

bool Data::AsBool() const {
    // The text is empty for a list, a map or nothing, so they fail here without a test of the
    // kind.
    if (text != "true" && text != "false") Fail("expected true or false");
    return text == "true";
}

int Data::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}

float Data::AsFloat() const {
    return ParseNumber<float>(*this, "a number");
}

const std::vector<Data>& Data::AsList() const {
    if (!IsList()) Fail("expected a list");
    return items;
}

const std::vector<Data>& Data::AsMap() const {
    if (!IsMap() && !IsNothing()) Fail("expected keys and values");
    return items;
}

void Data::Fail(const std::string& problem) const {
    throw Error(fmt::format("{}:{}: {}", file ? *file : "?", std::max(line, 1), problem));
}

}  // namespace vermel
