/*
 * Walks the objects under a root and lists the renderers that show, each with the opacity, clip
 * and scale of the groups above it. DrawScreen draws that list in order, and AllShown joins the
 * lists of the running roots so that touches can be matched with them. Clips are in points from
 * the middle of the screen, and ToScreen turns them into pixels.
 */
#include "engine/ui/ui_root.h"

#include "engine/core/lifecycle.h"
#include "engine/host/device.h"

namespace vermel {
namespace {

constexpr Vec2 DESIGN_SIZE{750, 1334};

float PixelsPerPoint() {
    const Vec2 ratio = Device::Current().ScreenSize() / DESIGN_SIZE;
    // The smaller ratio keeps the whole design on the screen: 1500 by 3000 pixels gives 2, and so
    // an Area of 750 by 1500.
    return std::min(ratio.x, ratio.y);
}

Rect Intersection(const Rect& a, const Rect& b) {
    // Both corners of `a` are moved into `b`, so rectangles that do not meet give one without area
    // on the edge of `b`.
    return {b.ClosestPoint(a.min), b.ClosestPoint(a.max)};
}

void ApplyEffect(const Widget& widget, UiRoot::Shown& group) {
    const Widget::GroupEffect effect = widget.Effect();
    group.opacity *= effect.opacity;
    if (effect.clips) group.clip = Intersection(widget.Bounds(), group.clip);
    // Scales about the widget's own position: at x = 100 and a scale of 0.93, 7 + 93 = 100 stays
    // in place.
    if (effect.scale != 1)
        group.effect =
            group.effect * Affine::Of(widget.Object().Position() * (1 - effect.scale), 0, Vec2(effect.scale));
}

// `group` is a copy for each object, so an effect reaches the object's own renderers and those
// below it, but not its siblings.
void Collect(const SceneObject& object, UiRoot::Shown group, std::vector<UiRoot::Shown>& shown) {
    if (!object.IsActive()) return;
    for (const auto& widget : object.GetAll<Widget>())
        if (widget->IsRunning()) ApplyEffect(*widget, group);
    // An invisible group is left out with all below it, and so takes no touches either.
    if (group.opacity <= 0) return;

    for (const auto& renderer : object.GetAll<Renderer>()) {
        group.renderer = renderer.Get();
        if (renderer->IsRunning() && renderer->Bounds().Overlaps(group.clip)) shown.push_back(group);
    }
    // A root below this one is collected by itself, so going into it here would list it twice.
    for (const auto& child : object.Children())
        if (!child->Get<UiRoot>()) Collect(*child, group, shown);
}

}  // namespace

Rect UiRoot::Area() {
    return Rect::Around({}, Device::Current().ScreenSize() / PixelsPerPoint());
}

Affine UiRoot::ToScreen() {
    return Affine::Of(Device::Current().ScreenSize() / 2.f, 0, Vec2(PixelsPerPoint()));
}

std::vector<UiRoot::Shown> UiRoot::AllShown() {
    std::vector<Shown> shown;
    ForEachRunning([&](Component& component) {
        if (dynamic_cast<UiRoot*>(&component)) Collect(component.Object(), {.clip = Area()}, shown);
    });
    return shown;
}

void UiRoot::DrawScreen(Canvas& canvas) {
    std::vector<Shown> shown;
    Collect(Object(), {.clip = Area()}, shown);
    const Affine toScreen = ToScreen();
    for (const Shown& item : shown) {
        canvas.SetView(toScreen * item.effect);
        canvas.SetOpacity(item.opacity);
        // The clip starts as the whole area and can only shrink, so an equal size means that
        // nothing clips.
        canvas.SetClip(item.clip.Size() == Area().Size() ? std::nullopt : std::optional(toScreen.Bounds(item.clip)));
        item.renderer->DrawUnderlay(canvas);
        item.renderer->Draw(canvas);
    }
    canvas.SetOpacity(1);
    canvas.SetClip({});
}

REGISTER_COMPONENT(UiRoot);

}  // namespace vermel
