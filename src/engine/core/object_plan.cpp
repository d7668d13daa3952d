/*
 * Expands object entries into a tree of plans without creating an object. `AddPlans` settles
 * `repeat` and `if`, then has `PlanEntry` build each copy that is wanted: the template named by
 * `use` comes first, through `PlanTemplate`, and `Lay` puts the entry's own keys over it, so the
 * entry wins. `Lay` goes back to `AddPlans` for children, which lets templates nest. Parameters
 * are filled in as values are laid, and a template sees its own set, not its user's.
 */
#include "engine/core/object_plan.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/parameters.h"
#include "engine/core/resources.h"

namespace vermel {
namespace {

// Depth grows by one for each template used inside another, not for each level of children. The
// limit turns a template that uses itself into an error instead of endless recursion.
constexpr int DEEPEST_USE = 32;
constexpr int MOST_REPEATS = 1000;
constexpr std::array<std::string_view, 8> PROPERTIES{"name", "id", "at", "angle", "scale", "active", "tag", "layer"};
constexpr std::array<std::string_view, 5> DIRECTIVES{"use", "with", "params", "repeat", "if"};

bool IsAmong(std::string_view key, const auto& keys) {
    return std::ranges::find(keys, key) != keys.end();
}

// Replaces the item with the same key where it stands, or appends a new one, so a map filled
// through here gains no duplicate keys.
void Put(Data& map, Data value) {
    const auto found = std::ranges::find(map.items, value.key, &Data::key);
    if (found != map.items.end())
        *found = std::move(value);
    else
        map.items.push_back(std::move(value));
}

// Lays one component key over the plan: the text `remove` drops the components of that class, a
// list replaces them all, and anything else merges into the first one held or adds a new one.
void LayComponent(ObjectPlan& plan, Data settings) {
    const std::string type = settings.key;
    const auto isSameType = [&](const Data& component) { return component.key == type; };
    if (settings.text == "remove") {
        if (std::erase_if(plan.components, isSameType) == 0)
            settings.Fail(fmt::format("there is no {} to remove", type));
    } else if (settings.IsList()) {
        std::erase_if(plan.components, isSameType);
        // A list makes one component per item, and each needs the class as its key. An empty list
        // leaves none of that class.
        for (Data& each : settings.items) plan.components.emplace_back(std::move(each)).key = type;
    } else if (const auto held = std::ranges::find_if(plan.components, isSameType); held != plan.components.end()) {
        // The held component may have been written without settings, so it is made a map before it
        // receives any. Laying {speed: 3} over {speed: 1, size: 2} leaves speed 3 and size 2.
        held->kind = Data::Kind::Map;
        for (const Data& setting : settings.AsMap()) Put(*held, setting);
    } else {
        plan.components.push_back(std::move(settings));
    }
}

// Follows a path such as "Panel/Title" one level per call, matching each part against a child's
// name or its `id`. The first match is final: later siblings of the same name are not tried if the
// rest of the path fails.
ObjectPlan& FindChildPlan(ObjectPlan& plan, std::string_view path, const Data& where) {
    const std::size_t slash = path.find('/');
    for (ObjectPlan& child : plan.children) {
        const Data* id = child.properties.Find("id");
        if (child.Name() != path.substr(0, slash) && !(id && id->text == path.substr(0, slash))) continue;
        return slash == path.npos ? child : FindChildPlan(child, path.substr(slash + 1), where);
    }
    where.Fail(fmt::format("there is no \"{}\" to override", where.key));
}

void AddPlans(std::vector<ObjectPlan>& plans, const Data& entry, const Parameters& parameters, int depth);

/// Lays an entry over what the plan already holds.
void Lay(ObjectPlan& plan, const Data& entry, const Parameters& parameters, int depth) {
    // Keys take effect in the order they are written. An `override` therefore reaches children
    // that came from the template or from a `children` key above it, but none from below.
    for (const Data& value : entry.AsMap()) {
        if (value.key == "children") {
            // Children are appended to those of the template. Changing an existing child takes an
            // `override`.
            for (const Data& child : value.AsList()) AddPlans(plan.children, child, parameters, depth);
        } else if (value.key == "override") {
            for (const Data& change : value.AsMap())
                Lay(FindChildPlan(plan, change.key, change), change, parameters, depth);
        } else if (IsAmong(value.key, PROPERTIES)) {
            Put(plan.properties, parameters.Fill(value));
        } else if (std::isupper(static_cast<unsigned char>(value.key[0]))) {
            LayComponent(plan, parameters.Fill(value));
        } else if (!IsAmong(value.key, DIRECTIVES)) {
            value.Fail(fmt::format("an object has no \"{}\"", value.key));
        }
    }
}

ObjectPlan PlanEntry(const Data& entry, const Parameters& parameters, int depth);

ObjectPlan PlanTemplate(const Data& path, const Data& arguments, int depth) {
    if (depth > DEEPEST_USE) path.Fail(fmt::format("\"{}\" uses itself", path.text));
    const Data* file = Resources::Document(path.AsText());
    if (!file) path.Fail(fmt::format("unknown template \"{}\"", path.text));

    Parameters parameters;
    if (const Data* declared = file->Find("params")) {
        // Defaults are filled with the parameters set so far, so one may build on those declared
        // above it: with width 4, a height of $(width * 2) becomes 8. Arguments arrive already
        // filled by the caller.
        for (const Data& fallback : declared->AsMap()) {
            const Data* given = arguments.Find(fallback.key);
            parameters.Set(fallback.key, given ? *given : parameters.Fill(fallback));
        }
    }
    // An argument the template does not declare is an error, so a misspelt name does not silently
    // leave the default in force.
    for (const Data& given : arguments.AsMap())
        if (!parameters.Find(given.key))
            given.Fail(fmt::format("\"{}\" has no parameter \"{}\"", path.text, given.key));

    ObjectPlan plan = PlanEntry(*file, parameters, depth + 1);
    // The test is on the file, not the plan, so a name inherited from a further template gives way
    // to this file's own. "ui/Button" yields "Button"; without a slash, `rfind` gives `npos`, and
    // adding 1 wraps to 0 and keeps the whole path.
    if (!file->Find("name"))
        Put(plan.properties, {Data::Kind::Text, path.text.substr(path.text.rfind('/') + 1), "name"});
    return plan;
}

ObjectPlan PlanEntry(const Data& entry, const Parameters& parameters, int depth) {
    const Data* use = entry.Find("use");
    const Data* with = entry.Find("with");
    if (with && !use) with->Fail("\"with\" needs a \"use\"");
    ObjectPlan plan =
        use ? PlanTemplate(parameters.Fill(*use), with ? parameters.Fill(*with) : Data(), depth) : ObjectPlan();
    Lay(plan, entry, parameters, depth);
    return plan;
}

bool IsWanted(const Data& entry, const Parameters& parameters) {
    const Data* condition = entry.Find("if");
    if (!condition) return true;
    const Data value = parameters.Fill(*condition);
    // Text counts as true unless it is "false", "0" or empty, so "0.0" is true. Other values count
    // as true when they hold items.
    return value.IsText() ? value.text != "false" && value.text != "0" && !value.text.empty() : !value.items.empty();
}

void AddPlans(std::vector<ObjectPlan>& plans, const Data& entry, const Parameters& parameters, int depth) {
    const Data* repeat = entry.Find("repeat");
    if (!repeat) {
        if (IsWanted(entry, parameters)) plans.push_back(PlanEntry(entry, parameters, depth));
        return;
    }
    const int count = parameters.Fill(*repeat).AsInt();
    if (count > MOST_REPEATS) repeat->Fail(fmt::format("at most {} repeats", MOST_REPEATS));
    // A copy keeps `i` within this repeat. In a nested repeat the inner `i` hides the outer one.
    Parameters counted = parameters;
    for (int i = 0; i < count; ++i) {
        // The counter is set before the condition is checked, so `if` can pick copies: with 4
        // repeats, $(i % 2) keeps copies 1 and 3. A count of zero or less adds nothing.
        counted.Set("i", {Data::Kind::Text, std::to_string(i), "i", {}, repeat->file, repeat->line});
        if (IsWanted(entry, counted)) plans.push_back(PlanEntry(entry, counted, depth));
    }
}

}  // namespace

std::vector<ObjectPlan> ObjectPlan::OfList(const Data& entries) {
    std::vector<ObjectPlan> plans;
    for (const Data& entry : entries.AsList()) {
        try {
            AddPlans(plans, entry, {}, 0);
        } catch (const Error& failure) {
            // The name is quoted as written, with its parameters unfilled, since filling may be
            // what failed.
            const Data* name = entry.Find("name") ? entry.Find("name") : entry.Find("use");
            throw Error(fmt::format("{} (in \"{}\")", failure.what(), name ? name->text : "Object"));
        }
    }
    return plans;
}

ObjectPlan ObjectPlan::OfTemplate(const Data& path) {
    return PlanTemplate(path, {}, 0);
}

std::string ObjectPlan::Name() const {
    if (const Data* name = properties.Find("name")) return name->AsText();
    return components.empty() ? "Object" : components.front().key;
}

}  // namespace vermel
