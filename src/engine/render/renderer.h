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

    /// Its sorting layer's place from the back.
    int SortingLayerIndex() const;
    /// The colour times the material's tint.
    Color ShownColor() const { return _color * _material.tint; }

    /// A subclass with settings of its own calls this too.
    void Describe(Settings& settings) override;
    RunOrder Order() const override { return RunOrder::Engine; }

private:
    /// A name that the project declares.
    struct LayerName {
        std::string text = "Default";
    };
    friend struct SettingType<LayerName>;

    LayerName _sortingLayer;
    int _sortingOrder = 0;
    Color _color;
    Material _material;
};

/// Takes the renderers below it out of the world: the camera leaves them to the subclass, which draws them on the
/// screen.
class ScreenRoot : public Component {
public:
    /// After the world, in the order in which the roots were created. The view starts as screen pixels.
    virtual void DrawScreen(Canvas&) {}

    RunOrder Order() const override { return RunOrder::Engine; }
};

}  // namespace vermel
