/*
 * Turns the parsed project file into a `Project` and answers questions by name about the result.
 * The plain lists are read first, then the scenes, then the layers. Layer names have to be stored
 * before the collision rules, since each rule looks its layers up through `Project::Layer`.
 */
#include <algorithm>

#include "engine/core/data.h"
#include "engine/core/project.h"

namespace vermel {
namespace {

std::vector<std::string> ReadTexts(const Data& list) {
    std::vector<std::string> texts;
    for (const Data& item : list.AsList()) texts.push_back(item.AsText());
    return texts;
}

// An empty name finds nothing, because unnamed layers are stored as empty texts and would
// otherwise match. Of equal names the first counts.
std::optional<int> IndexIn(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end() || name.empty()) return {};
    return int(found - names.begin());
}

void ReadScenes(Project& project, const Data& list) {
    for (const Data& entry : list.AsList()) {
        const std::string& name = entry.At("name").AsText();
        int index = entry.At("index").AsInt();
        if (const Data* from = entry.Find("from")) {
            // An entry named "Cave" with index 4, from 1 and to 3 becomes Cave1, Cave2 and Cave3
            // with build indices 4, 5 and 6. If `from` is above `to`, it adds no scene.
            for (int number = from->AsInt(); number <= entry.At("to").AsInt(); ++number)
                project.scenes.push_back({name + std::to_string(number), index++});
        } else {
            project.scenes.push_back({name, index});
        }
    }
}

void ReadLayers(Project& project, const Data& file) {
    project.layers.resize(Project::LAYER_COUNT);
    for (const Data& layer : file.At("layers").AsMap()) {
        if (layer.AsInt() < 0 || layer.AsInt() >= Project::LAYER_COUNT) layer.Fail("layers go from 0 to 31");
        project.layers[layer.AsInt()] = layer.key;
    }

    // All layers touch at first and rules only clear bits, so the order of the rules does not
    // matter.
    project.collisions.assign(Project::LAYER_COUNT, ALL_LAYERS);
    for (const bool listsTouching : {true, false}) {
        const Data* rules = file.Find(listsTouching ? "touchOnly" : "neverTouch");
        if (!rules) continue;
        for (const Data& rule : rules->AsMap()) {
            const auto number = [&](const std::string& name) {
                if (!project.Layer(name)) rule.Fail("unknown layer \"" + name + "\"");
                return *project.Layer(name);
            };
            LayerMask listed = 0;
            for (const std::string& name : ReadTexts(rule)) listed |= 1u << number(name);
            // The layers to part from this one. A `touchOnly` rule that lists layers 0 and 3 has
            // `listed` 0b1001, so `apart` is every bit but those two.
            const LayerMask apart = listsTouching ? ~listed : listed;

            const int layer = number(rule.key);
            project.collisions[layer] &= ~apart;
            // Clears the same pair from the other side, so that `LayersCollide(a, b)` equals
            // `LayersCollide(b, a)`.
            for (int other = 0; other < Project::LAYER_COUNT; ++other)
                if (apart >> other & 1) project.collisions[other] &= ~(1u << layer);
        }
    }
}

}  // namespace

Project Project::Read(const Data& file) {
    Project project;
    project.bootScene = file.At("bootScene").AsText();
    project.fallbackScene = file.At("fallbackScene").AsText();
    project.sceneFolders = ReadTexts(file.At("sceneFolders"));
    project.tags = ReadTexts(file.At("tags"));
    project.sortingLayers = ReadTexts(file.At("sortingLayers"));
    ReadScenes(project, file.At("scenes"));
    ReadLayers(project, file);
    return project;
}

bool Project::HasTag(std::string_view tag) const {
    return IndexIn(tags, tag).has_value();
}

std::optional<int> Project::Layer(std::string_view name) const {
    return IndexIn(layers, name);
}

std::optional<int> Project::SortingLayer(std::string_view name) const {
    return IndexIn(sortingLayers, name);
}

int Project::BuildIndex(std::string_view scene) const {
    const auto found = std::ranges::find(scenes, scene, &Scene::name);
    return found != scenes.end() ? found->buildIndex : -1;
}

}  // namespace vermel
