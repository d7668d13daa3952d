/*
 * Builds objects from scene and template files and finds the objects that references in them name.
 * An `Assembly` works in two passes: it first creates the objects with their bare components, then
 * gives the components their settings, so that a setting can refer to an object further down the
 * file. The `id`s are shared by the passes and by `Resolve` and are dropped when the build ends. A
 * failure removes the holder with what was built under it.
 */
#include "engine/core/scene_file.h"

#include <filesystem>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/core/lifecycle.h"
#include "engine/core/object_plan.h"
#include "engine/core/per_run.h"
#include "engine/core/project.h"
#include "engine/core/resources.h"

namespace vermel {
namespace {

/// The `id`s of the objects that are being built.
PerRun<std::unordered_map<const SceneObject*, std::string>> ids;

bool AnswersTo(const SceneObject& object, std::string_view name) {
    const auto id = ids->find(&object);
    return object.Name() == name || (id != ids->end() && id->second == name);
}

/// What `path` leads to from the shallowest objects at or below `top` that answer to its first name.
std::vector<Ref<SceneObject>> NearestMatches(SceneObject& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<Ref<SceneObject>> matches;
    // Goes down one level at a time and stops after the first level with a match, so deeper
    // objects of the same name neither win nor count as ambiguous.
    for (std::vector<Ref<SceneObject>> generation = top.Children(); !generation.empty() && matches.empty();) {
        for (const auto& object : std::exchange(generation, {})) {
            for (const auto& child : object->Children()) generation.push_back(child);
            if (!AnswersTo(*object, path.substr(0, slash))) continue;
            // Only the first part of a path is sought at any depth. For "Door/Handle" a Door
            // without a Handle child is passed over, and the search goes on below.
            if (const auto match = slash == path.npos ? object : object->FindChild(path.substr(slash + 1)))
                matches.push_back(match);
        }
    }
    return matches;
}

void ApplyProperty(SceneObject& object, const Data& value) {
    Vec3 vector;
    if (value.key == "id") {
        (*ids)[&object] = value.AsText();
    } else if (value.key == "at") {
        ReadPlain(vector, value);
        object.SetLocalPosition(vector);
        object.SetLocalZ(vector.z);
    } else if (value.key == "angle") {
        // A lone number is the turn about z, so `angle: 90` fills only `vector.z`.
        value.IsList() ? ReadPlain(vector, value) : ReadPlain(vector.z, value);
        object.SetLocalEulerAngles(vector);
    } else if (value.key == "scale") {
        if (value.IsList()) ReadPlain(vector, value);
        object.SetLocalScale(value.IsList() ? Vec2(vector) : Vec2(value.AsFloat()));
    } else if (value.key == "active") {
        object.SetActive(value.AsBool());
    } else if (value.key == "tag") {
        if (!value.IsNothing() && !Project::Current().HasTag(value.AsText()))
            value.Fail(fmt::format("unknown tag \"{}\"", value.text));
        object.SetTag(value.text);
    } else if (value.key == "layer") {
        const auto layer = Project::Current().Layer(value.AsText());
        if (!layer) value.Fail(fmt::format("unknown layer \"{}\"", value.text));
        object.SetLayer(*layer);
    }
}

/// Builds one file's objects under a nameless holder.
class Assembly {
public:
    SceneObject& Build(const std::vector<ObjectPlan>& plans) {
        SceneObject& holder = Lifecycle::NewObject("");
        try {
            for (const ObjectPlan& plan : plans) AddObject(plan, holder);
            ConfigureAll();
        } catch (const std::exception& failure) {
            // The holder has no name, so a path begins with a slash, which is cut: "/Hall/Door"
            // becomes "Hall/Door". It is read before the removal below, which takes the object
            // along.
            const std::string path = _current ? _current->Path().substr(1) : "";
            ForgetIds(holder);
            Lifecycle::Remove(holder);
            throw Error(fmt::format("{} (in \"{}\")", failure.what(), path));
        }
        ForgetIds(holder);
        return holder;
    }

private:
    /// A component that has not had its settings yet.
    struct Pending {
        Ref<Component> component;
        // Points into the plans given to `Build`, which have to outlive `ConfigureAll`.
        const Data* settings;
    };

    void AddObject(const ObjectPlan& plan, SceneObject& parent) {
        SceneObject& object = *SceneObject::Create(plan.Name(), parent);
        _current = object;
        for (const Data& value : plan.properties.items) ApplyProperty(object, value);
        for (const Data& settings : plan.components) {
            const ComponentFactory factory = FindComponentFactory(settings.key);
            if (!factory) settings.Fail(fmt::format("unknown component \"{}\"", settings.key));
            _components.push_back({object.Add(factory), &settings});
        }
        for (const ObjectPlan& child : plan.children) AddObject(child, object);
    }

    /// Builders come first, each after what lies below it, which it may copy.
    void ConfigureAll() {
        for (Pending& pending : _components) {
            if (!dynamic_cast<Builder*>(pending.component.Get())) continue;
            const SceneObject& top = pending.component->Object();
            for (Pending& other : _components)
                if (other.component && &other.component->Object() != &top && other.component->Object().IsWithin(top))
                    Configure(other);
            Configure(pending);
        }
        // Entries handled above return at once, and the rest follow in file order.
        for (Pending& pending : _components) Configure(pending);
    }

    void Configure(Pending& pending) {
        // Emptying the entry first means that a component is configured at most once, however
        // often it is reached. One that was destroyed in the meantime reads as empty and is
        // skipped.
        const Ref<Component> component = std::exchange(pending.component, {});
        if (!component) return;
        _current = component->Object();

        bool isEnabled = true;
        Settings settings;
        component->Describe(settings);
        settings.Add("enabled", isEnabled);
        settings.Read(*pending.settings, &component->Object());
        component->SetEnabled(isEnabled);
        if (auto* builder = dynamic_cast<Builder*>(component.Get())) builder->Build();
    }

    // The table is keyed by address. An entry left behind could give its id to a later object made
    // at the same address, so inactive objects are covered as well.
    static void ForgetIds(SceneObject& holder) {
        for (const auto& object : holder.Subtree(Search::All)) ids->erase(object.Get());
    }

    std::vector<Pending> _components;
    Ref<SceneObject> _current;
};

/// Under the asset folder; empty when there is none.
std::string FileOf(std::string_view scene) {
    // The first folder that has the file wins, so the order in the project file matters.
    for (const std::string& folder : Project::Current().sceneFolders) {
        std::string name = fmt::format("{}/{}.yaml", folder, scene);
        if (std::error_code unreadable; std::filesystem::exists(Resources::AssetFolder() + "/" + name, unreadable))
            return name;
    }
    return {};
}

}  // namespace

bool SceneFile::Exists(std::string_view scene) {
    return !FileOf(scene).empty();
}

Data SceneFile::Find(std::string_view scene) {
    const std::string name = FileOf(scene);
    if (name.empty()) throw Error(fmt::format("there is no scene \"{}\"", scene));
    return Data::Load(Resources::AssetFolder() + "/" + name, name);
}

SceneObject& SceneFile::BuildScene(const Data& file) {
    for (const Data& value : file.AsMap())
        if (value.key != "objects") value.Fail(fmt::format("a scene has no \"{}\"", value.key));
    return Assembly().Build(ObjectPlan::OfList(file.At("objects")));
}

SceneObject& SceneFile::BuildTemplate(std::string_view path) {
    // One plan gives the holder one child, the template's root.
    SceneObject& holder = Assembly().Build({ObjectPlan::OfTemplate({Data::Kind::Text, std::string(path)})});
    SceneObject& root = *holder.Child(0);
    // Taken out first, because removing the holder would take its children along.
    root.SetParent(nullptr, false);
    Lifecycle::Remove(holder);
    return root;
}

SceneObject& SceneFile::Resolve(const std::string& reference, const Data& where, SceneObject* owner) {
    if (owner && reference == ".") return *owner;
    // During a build a top object's parent is the holder, which is not part of the file; the check
    // for a grandparent keeps ".." from returning it.
    if (owner && reference == ".." && owner->Parent() && owner->Parent()->Parent()) return *owner->Parent();
    // Searches below the owner, then below each ancestor in turn, so the closest surroundings win.
    // The owner itself is met only when its parent is searched.
    for (Ref<SceneObject> top = owner; top; top = top->Parent()) {
        const auto matches = NearestMatches(*top, reference);
        if (matches.size() > 1) where.Fail(fmt::format("several objects are named \"{}\"; give one an id", reference));
        if (!matches.empty()) return *matches.front();
    }
    // An object in the tree hides a template of the same name. Without an owner only templates are
    // looked at.
    if (const auto original = Resources::Template(reference)) return *original;
    where.Fail(fmt::format("there is no object or template \"{}\"", reference));
}

}  // namespace vermel
