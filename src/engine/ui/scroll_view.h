#pragma once

#include "engine/ui/pointer.h"

namespace vermel {

/// A track along its longer side with a thumb that shows, and can be dragged to, a value from 0 (top or left) to 1.
class ScrollBar : public Widget, public PointerReceiver {
public:
    ScrollBar() { _blocksTouches = true; }

    void Describe(Settings& settings) override;
    void OnStarted() override { Show(_value); }
    void OnPointer(const PointerEvent& event) override;

    float Value() const { return _value; }
    /// Tells `OnChanged` and `onChange`, and so moves the scroll view that has this bar.
    void SetValue(float value);
    /// Tells nobody.
    void Show(float value);

    Event<float> OnChanged;
    Actions onChange;

private:
    /// From the thumb's first place to its last.
    Vec2 Travel() const;

    Ref<Widget> _thumb;
    float _value = 0;
};

/// A window on a `content` child that is moved by drags, with inertia, and by the mouse wheel. It goes as far as the
/// widgets in the content reach, and a padding.
class ScrollView : public Panel, public PointerReceiver {
public:
    ScrollView() { _blocksTouches = _clips = true; }

    void Describe(Settings& settings) override;
    void OnCreated() override;
    void OnLateFrame() override;
    void OnPointer(const PointerEvent& event) override;

    /// The content's local position along the scrolling axis. One beyond the ends is brought back within the frame.
    float ContentPosition() const { return _content->LocalPosition()[Axis()]; }
    void SetContentPosition(float position);
    /// From 0 at the top or left to 1. Applied in the late step, when the content has been laid out.
    void ScrollTo(float value) { _wantedValue = value; }

private:
    int Axis() const { return _isHorizontal ? 0 : 1; }
    /// The content's positions at the values 0 and 1.
    std::pair<float, float> Ends() const;

    Ref<SceneObject> _content;
    Ref<ScrollBar> _scrollBar;
    bool _isHorizontal = false;
    float _padding = 20;

    std::optional<float> _wantedValue;
    std::optional<float> _settledAt;
    bool _isHeld = false;
    float _draggedThisFrame = 0;
    float _speed = 0;  // Points a second.
};

}  // namespace vermel
