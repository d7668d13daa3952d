/*
 * Fills a component's fields from parsed scene data, or from another instance, by walking the
 * table of fields it has described. Settings::Read matches each entry of a map with a field,
 * checks its bounds and calls the field's reader, then deals with the fields the map left out. The
 * free functions below do the reading of single values: each converts one piece of data or fails
 * with a message that names the accepted forms.
 */
#include "engine/core/settings.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/copy_map.h"
#include "engine/core/scene_file.h"
#include "engine/core/type_name.h"

namespace vermel {
namespace {

// Both limits are inclusive. The form is the wording for the error message.
std::vector<float> ReadNumbers(const Data& data, std::size_t fewest, std::size_t most, const char* form) {
    if (!data.IsList() || data.items.size() < fewest || data.items.size() > most)
        data.Fail(fmt::format("expected {}", form));
    std::vector<float> numbers;
    for (const Data& item : data.items) numbers.push_back(item.AsFloat());
    return numbers;
}

}  // namespace

void Settings::AddWithin(std::string_view name, int& field, int min, int max) {
    Add(name, field);
    // Bounds go to the field added last, so this has to follow the Add directly.
    _fields.back().bounds = {min, max};
}

void Settings::Read(const Data& map, SceneObject* owner) const {
    for (const Data& value : map.AsMap()) {
        const auto field = std::ranges::find(_fields, value.key, &Field::name);
        if (field == _fields.end()) {
            std::vector<std::string_view> known;
            for (const Field& each : _fields) known.push_back(each.name);
            value.Fail(fmt::format("unknown setting \"{}\"; there are: {}", value.key, fmt::join(known, ", ")));
        }
        // Checked before the field is written, so a value out of bounds leaves it alone. Fields
        // from earlier entries keep what was read.
        if (const auto bounds = field->bounds;
            bounds && (value.AsInt() < bounds->first || value.AsInt() > bounds->second))
            value.Fail(fmt::format("\"{}\" must be from {} to {}", value.key, bounds->first, bounds->second));
        field->read(field->address, value, owner);
    }
    // A second pass, because raising an upper end needs the lower one already read. With defaults
    // 1 and 2 and a file that gives just a lower end of 5, the upper becomes 5.
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        const Field& field = _fields[i];
        if (map.Find(field.name)) continue;
        if (field.isRequired) map.Fail(fmt::format("the setting \"{}\" is missing", field.name));
        // The lower end is the field just before, as AddRange adds the two in a row.
        if (field.raiseTo) field.raiseTo(field.address, _fields[i - 1].address);
    }
}

// Fields are paired by position, so both tables must come from the same description. A shorter
// source throws from at().
void Settings::CopyFrom(const Settings& source, const CopyMap& copies) const {
    for (std::size_t i = 0; i < _fields.size(); ++i)
        _fields[i].copy(_fields[i].address, source._fields.at(i).address, copies);
}

void ReadPlain(bool& value, const Data& data) {
    value = data.AsBool();
}
void ReadPlain(int& value, const Data& data) {
    value = data.AsInt();
}
void ReadPlain(float& value, const Data& data) {
    value = data.AsFloat();
}
void ReadPlain(std::string& value, const Data& data) {
    value = data.IsNothing() ? "" : data.AsText();
}

void ReadPlain(Vec2& value, const Data& data) {
    const auto numbers = ReadNumbers(data, 2, 2, "[x, y]");
    value = {numbers[0], numbers[1]};
}

void ReadPlain(Vec3& value, const Data& data) {
    const auto numbers = ReadNumbers(data, 2, 3, "[x, y] or [x, y, z]");
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void ReadPlain(Color& value, const Data& data) {
    constexpr const char* FORM = "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]";
    if (!data.IsText()) {
        const auto numbers = ReadNumbers(data, 3, 4, FORM);
        value = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
        return;
    }
    // Six digits mean opaque: "#ff8000" is read as "#ff8000ff".
    const std::string text = data.text.size() == 7 ? data.text + "ff" : data.text;
    const char* end = text.data() + text.size();
    unsigned rgba = 0;
    // Parsing stops at the first character that is no hex digit, so stopping short of the end
    // shows a bad one.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        data.Fail(fmt::format("expected {}", FORM));
    // The low byte is alpha and the rest is the colour: "#ff800080" gives ff8000 with an alpha of
    // 128/255, about 0.5.
    value = Color::Hex(rgba >> 8, float(rgba & 255) / 255);
}

// The value is the name's position, so the names must stand in the order of the enum's values. For
// flags the positions are combined: names at 1 and 4 give 5, and an empty list gives 0. Positions
// without a name never match.
int ReadEnumerator(std::span<const std::string_view> names, const Data& data) {
    if (data.IsList()) {
        int flags = 0;
        for (const Data& item : data.items) flags |= ReadEnumerator(names, item);
        return flags;
    }
    const auto found = std::ranges::find(names, data.AsText());
    if (found != names.end() && !found->empty()) return int(found - names.begin());

    std::vector<std::string_view> known(names.begin(), names.end());
    std::erase(known, "");
    data.Fail(fmt::format("\"{}\" is none of: {}", data.text, fmt::join(known, ", ")));
}

Tracked* ReadReference(const Data& data, SceneObject* owner, bool (*fits)(Tracked&), const std::type_info& type) {
    if (data.IsNothing()) return nullptr;
    SceneObject& object = SceneFile::Resolve(data.AsText(), data, owner);
    // The object itself is tried before its components, and the first component that fits wins.
    if (fits(object)) return &object;
    for (const auto& component : object.Components())
        if (fits(*component)) return component.get();
    data.Fail(fmt::format("\"{}\" has no {}", data.text, ShortTypeName(type)));
}

Tracked* CopyOf(Identity original, const CopyMap& copies) {
    return copies.Find(original);
}

}  // namespace vermel
