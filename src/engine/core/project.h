#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vermel {

struct Data;

/// A set of physics layers, a bit for each.
using LayerMask = std::uint32_t;
constexpr LayerMask ALL_LAYERS = ~LayerMask(0);

/// What assets/project.yaml declares: the scenes, tags, physics layers and sorting layers.
struct Project {
    static constexpr int LAYER_COUNT = 32;

    struct Scene {
        std::string name;
        int buildIndex;
    };

    /// The running game's project, read on first use.
    static const Project& Current();
    static Project Read(const Data& file);

    bool HasTag(std::string_view tag) const;
    std::optional<int> Layer(std::string_view name) const;
    bool LayersCollide(int a, int b) const { return (collisions.at(a) >> b & 1) != 0; }
    /// Its place from the back.
    std::optional<int> SortingLayer(std::string_view name) const;
    /// -1 for a scene that is not listed.
    int BuildIndex(std::string_view scene) const;

    std::vector<Scene> scenes;
    /// Under the asset folder; a scene's file is its name with ".yaml" in one of them.
    std::vector<std::string> sceneFolders;
    std::string bootScene;
    std::string fallbackScene;
    std::vector<std::string> tags;
    /// By number; unnamed ones are empty.
    std::vector<std::string> layers;
    /// For each layer, the layers that it touches.
    std::vector<LayerMask> collisions;
    std::vector<std::string> sortingLayers;
};

}  // namespace vermel
