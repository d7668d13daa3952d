/*
 * Queues scene loads and unloads and carries them out later in one batch, in the order asked. Each
 * opened scene gets a place, a number that keeps rising, by which Lifecycle finds and destroys its
 * top objects. ApplyRequests takes the queue, and Carry turns a request into a call of Open or a
 * removal. The first entry in the list of loaded scenes counts as the active one.
 */
#include "engine/core/scenes.h"

#include "engine/core/lifecycle.h"
#include "engine/core/per_run.h"
#include "engine/core/project.h"
#include "engine/core/scene_file.h"
#include "engine/physics/physics.h"

namespace vermel {
namespace {

struct Request {
    enum class Kind { Single, Additive, Unload };
    Kind kind;
    std::string name;
};

struct LoadedScene {
    std::string name;
    int place;
};

struct State {
    std::vector<Request> requests;
    std::vector<LoadedScene> loaded;
    int lastPlace = 0;
};
PerRun<State> state;

// Both ends are inclusive, so one scene is removed by passing its place twice. Its entry goes
// after its objects, so the scene still counts as loaded while they are being destroyed.
void RemovePlaces(int first, int last) {
    // What is being destroyed may leave new objects behind.
    for (auto roots = Lifecycle::RootsBetween(first, last); !roots.empty();
         roots = Lifecycle::RootsBetween(first, last))
        for (const auto& root : roots) DestroyNow(root);
    std::erase_if(state->loaded, [&](const LoadedScene& scene) { return scene.place >= first && scene.place <= last; });
}

void Carry(const Request& request) {
    if (request.kind != Request::Kind::Unload) {
        Scenes::Open(request.name, SceneFile::Find(request.name), request.kind == Request::Kind::Additive);
        return;
    }
    const auto scene = std::ranges::find(state->loaded, request.name, &LoadedScene::name);
    // An unknown name removes nothing, and the last scene left stays loaded. If a name is loaded
    // twice, the older one goes.
    if (scene != state->loaded.end() && state->loaded.size() > 1) RemovePlaces(scene->place, scene->place);
    // The front entry may just have gone: with places 1 and 2 loaded, unloading 1 makes 2 the
    // active place.
    if (!state->loaded.empty()) Lifecycle::SetActivePlace(state->loaded.front().place);
}

}  // namespace

void Scenes::Load(std::string_view name) {
    // Whatever was asked for before would be replaced at once.
    state->requests = {{Request::Kind::Single, std::string(name)}};
}

void Scenes::LoadAdditive(std::string_view name) {
    state->requests.push_back({Request::Kind::Additive, std::string(name)});
}

void Scenes::Unload(std::string_view name) {
    state->requests.push_back({Request::Kind::Unload, std::string(name)});
}

void Scenes::DropRequests() {
    state->requests.clear();
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    Lifecycle::Place(object, nullptr, Lifecycle::KEPT, true);
}

std::string Scenes::ActiveName() {
    return state->loaded.empty() ? "" : state->loaded.front().name;
}

int Scenes::ActiveIndex() {
    return Project::Current().BuildIndex(ActiveName());
}

std::vector<std::string> Scenes::LoadedNames() {
    std::vector<std::string> names;
    for (const LoadedScene& scene : state->loaded) names.push_back(scene.name);
    return names;
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::find(state->loaded, name, &LoadedScene::name) != state->loaded.end();
}

// Building comes before any removal, so if it throws, the loaded scenes and their entries are
// untouched.
void Scenes::Open(const std::string& name, const Data& file, bool additive) {
    SceneObject& holder = SceneFile::BuildScene(file);
    const int place = ++state->lastPlace;
    if (!additive) {
        // The range ends just below KEPT, which spares the objects placed by KeepAcrossLoads. The
        // new scene's entry is pushed after this, out of reach of the erasure.
        RemovePlaces(0, Lifecycle::KEPT - 1);
        Physics::Reset();
        Lifecycle::SetActivePlace(place);
    }
    state->loaded.push_back({name, place});

    // A list of its own, so that moving the roots out of the holder does not disturb the loop, and
    // Refresh can take them all once each has its place.
    const auto roots = holder.Children();
    for (const auto& root : roots) Lifecycle::Place(*root, nullptr, place, false);
    Lifecycle::Remove(holder);
    Lifecycle::Refresh(roots);
    OnLoaded.Raise(Project::Current().BuildIndex(name));
}

void Scenes::ApplyRequests() {
    // The queue is emptied before the loop, so a request made while a scene loads waits for the
    // next call and does not alter the batch being walked.
    for (const Request& request : std::exchange(state->requests, {})) {
        try {
            Carry(request);
        } catch (const std::exception& failure) {
            ReportError(failure.what());
            // A fallback scene that itself fails is reported but not asked for again, which would
            // repeat without end.
            if (const std::string& fallback = Project::Current().fallbackScene; request.name != fallback) {
                Time::SetScale(1);
                Load(fallback);
            }
            // The rest of the batch is dropped with the failed request.
            return;
        }
    }
}

}  // namespace vermel
