/*
 * Holds what renderers have in common, namely their sorting, colour and material, and reads it
 * from settings. Layer names are checked against the current project both when read and when set
 * from code, but are turned into an index only on request. Materials are loaded from resource
 * documents and then held by value.
 */
#include "engine/render/renderer.h"

#include <fmt/core.h>

#include "engine/core/project.h"
#include "engine/core/resources.h"

namespace vermel {
namespace {

std::string NoSuchLayer(std::string_view name) {
    return fmt::format("there is no sorting layer \"{}\"", name);
}
std::string NoSuchMaterial(std::string_view path) {
    return fmt::format("there is no material \"{}\"", path);
}

}  // namespace

Material Material::Load(std::string_view path) {
    const Data* file = Resources::Document(path);
    if (!file) throw Error(NoSuchMaterial(path));
    Material material;
    Settings settings;
    settings.Add("tint", material.tint);
    settings.Add("dash", material.dash);
    // A material belongs to no scene object, so there is no owner to pass.
    settings.Read(*file, nullptr);
    return material;
}

void SettingType<Material>::Read(Material& value, const Data& data, SceneObject*) {
    // Checked before loading, so that a missing material is reported through the data that names
    // it and not by the plain Error from Load.
    if (!data.IsNothing() && !Resources::Document(data.AsText())) data.Fail(NoSuchMaterial(data.text));
    value = data.IsNothing() ? Material() : Material::Load(data.text);
}

// Must stand before Describe, whose use of the layer name would otherwise instantiate the general
// template.
template <>
struct SettingType<Renderer::LayerName> {
    static void Read(Renderer::LayerName& value, const Data& data, SceneObject*) {
        if (!Project::Current().SortingLayer(data.AsText())) data.Fail(NoSuchLayer(data.text));
        value.text = data.text;
    }
};

const std::string& Renderer::SortingLayer() const {
    return _sortingLayer.text;
}

void Renderer::SetSortingLayer(std::string_view name) {
    // Throws before the assignment, so a wrong name leaves the old layer in place.
    if (!Project::Current().SortingLayer(name)) throw Error(NoSuchLayer(name));
    _sortingLayer.text = name;
}

int Renderer::SortingLayerIndex() const {
    // The initial name is never checked, so a project may lack it; such a renderer falls into
    // layer 0.
    return Project::Current().SortingLayer(_sortingLayer.text).value_or(0);
}
int Renderer::SortingOrder() const {
    return _sortingOrder;
}
void Renderer::SetSortingOrder(int order) {
    _sortingOrder = order;
}

Color Renderer::GetColor() const {
    return _color;
}
void Renderer::SetColor(Color color) {
    _color = color;
}
Material& Renderer::GetMaterial() {
    return _material;
}
void Renderer::SetMaterial(const Material& material) {
    _material = material;
}

void Renderer::Describe(Settings& settings) {
    settings.Add("sortingLayer", _sortingLayer);
    settings.Add("order", _sortingOrder);
    settings.Add("color", _color);
    settings.Add("material", _material);
}

}  // namespace vermel
