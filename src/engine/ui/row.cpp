#include "engine/ui/widget.h"

namespace vermel {

/// Keeps the widgets of its children side by side and centred, whatever their texts become. It scales its object down
/// when they are wider than `maxWidth`.
class Row : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("gap", _gap);
        settings.Add("maxWidth", _maxWidth);
    }
    /// After the labels have been given their texts.
    RunOrder Order() const override { return RunOrder::Late; }
    void OnEnabled() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }

private:
    void Arrange() {
        std::vector<std::pair<Ref<SceneObject>, float>> places;
        float width = -_gap;
        for (const auto& child : Object().Children()) {
            const auto widget = child->Get<Widget>();
            if (!widget || !child->IsActiveSelf()) continue;
            const Rect frame = Affine::Of({}, 0, child->LocalScale()).Bounds(widget->Frame());
            if (frame.Size().x == 0) continue;
            places.emplace_back(child, width + _gap - frame.min.x);
            width += _gap + frame.Size().x;
        }
        for (const auto& [child, x] : places) child->SetLocalPosition({x - width / 2, child->LocalPosition().y});
        if (_maxWidth > 0) Object().SetLocalScale(width > _maxWidth ? _maxWidth / width : 1);
    }

    float _gap = 0;
    float _maxWidth = 0;
};
REGISTER_COMPONENT(Row);

}  // namespace vermel
