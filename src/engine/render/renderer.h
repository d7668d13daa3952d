#pragma once

#include "engine/core/component.h"
#include "engine/render/canvas.h"

namespace vermel {

/// A look shared between renderers. In a file it is the path of a YAML resource with these fields.
struct Material {
    /// Throws when there is none.
    static Material Load(std::string_view path);

    /// Multiplies the renderer's colour.
    Color tint;
    /// For lines: the length of a dash and of the gap after it; 0 is solid.
    float dash = 0;
};

template <>
struct SettingType<Material> {
    static void Read(Material& value, const Data& data, SceneObject* owner);
};

/// Something that is drawn: by sorting layer, then order, then depth, then age.
///
/// Settings: sortingLayer (a name), order, color, material.
class Renderer : public Component {
public:
    const std::string& SortingLayer() const;
    void SetSortingLayer(std::string_view name);
    int SortingOrder() const;
    void SetSortingOrder(int order);

    Color GetColor() const;
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
    /// This renderer's own copy.
    Material& GetMaterial();
    void SetMaterial(const Material& material);

    /// In world space. Works without a window.
    virtual Rect Bounds() const = 0;
    /// In world coordinates; the view is already set.
    virtual void Draw(Canvas& canvas) = 0;
    /// Drawn beneath everything of the same sorting layer and order, so that overlapping pieces share one outline.
    virtual void DrawUnderlay(Canvas&) {}
};

/// Takes the renderers below it out of the world: the camera leaves them to the subclass, which draws them on the
/// screen.
class ScreenRoot : public Component {};

}  // namespace vermel
