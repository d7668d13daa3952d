/*
 * Chooses a start place once, in OnStarted, from two stored corners. The exposed operations help
 * to set up those corners: two read the object's place into a corner, and two move the object to a
 * corner. Value and SetValue are the shared path for reading and writing the place, with z handled
 * apart from x and y.
 */
#include "engine/render/sprite_renderer.h"

namespace vermel {

/// Starts its object somewhere in a box of the world, or at one of the box's two ends, and can draw its opacity too.
class RandomPosition : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Add("shouldSwitch", _shouldSwitch);
        settings.Add("fromPosition", _fromPosition);
        settings.Add("toPosition", _toPosition);
        settings.Add("shouldRandomOpacity", _shouldRandomOpacity);
        settings.Add("from", _from);
        settings.Add("to", _to);
    }

    void Expose(Operations& operations) override {
        operations.Add("SetFromToThisPositon", this, &RandomPosition::SetFromToThisPositon);
        operations.Add("SetCurrentToThisPositon", this, &RandomPosition::SetCurrentToThisPositon);
        operations.Add("SetCurrentValueToStart", this, &RandomPosition::SetCurrentValueToStart);
        operations.Add("SetCurrentValueToEnd", this, &RandomPosition::SetCurrentValueToEnd);
    }

    void OnStarted() override {
        // With the switch on, a corner is taken as a whole: x, y and z are never mixed between the
        // two.
        if (_shouldSwitch)
            SetValue(Random::Coin() ? _fromPosition : _toPosition);
        else
            SetValue(
                {Random::Range(Vec2(_fromPosition), Vec2(_toPosition)), Random::Range(_fromPosition.z, _toPosition.z)});
        // An object without a sprite still gets its place; only the opacity is skipped.
        if (const auto sprite = Get<SpriteRenderer>(); sprite && _shouldRandomOpacity)
            sprite->SetAlpha(Random::Range(_from, _to));
    }

    Vec3 Value() const { return {Object().Position(), Object().Z()}; }
    void SetValue(Vec3 position) {
        Object().SetPosition(position);
        Object().SetZ(position.z);
    }

    void SetFromToThisPositon() { _fromPosition = Value(); }
    // Stores the object's place as the second corner, _toPosition; the object itself does not
    // move.
    void SetCurrentToThisPositon() { _toPosition = Value(); }
    void SetCurrentValueToStart() { SetValue(_fromPosition); }
    void SetCurrentValueToEnd() { SetValue(_toPosition); }

private:
    bool _shouldSwitch = false;
    Vec3 _fromPosition;
    Vec3 _toPosition;
    bool _shouldRandomOpacity = false;
    float _from = 0;
    float _to = 0;
};
REGISTER_COMPONENT(RandomPosition);

}  // namespace vermel
