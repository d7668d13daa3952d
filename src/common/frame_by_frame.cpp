#include <fmt/core.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/picture.h"

namespace vermel {

/// Shows numbered pictures in turn, without end. `stringFormat` has "{0}" for the number.
class FlipBook : public Component {
public:
    void Describe(Settings& settings) override {
        settings.Require("stringFormat", _stringFormat);
        settings.Add("from", _from);
        settings.Add("to", _to);
        settings.Add("interval", _interval);
    }

    void OnStarted() override {
        _countTime = _interval;
        _currentIndex = _from;
    }

protected:
    virtual void Show(const std::string& name) = 0;

    /// The first picture is held for `pause` after each round.
    void Advance(float seconds, float pause = 0) {
        if ((_countTime -= seconds) > 0) return;
        _countTime = _interval;
        ShowCurrent();
        if (++_currentIndex <= _to) return;
        _currentIndex = _from;
        if (Approximately(pause, 0)) return;
        ShowCurrent();
        _countTime = pause;
    }

private:
    void ShowCurrent() { Show(fmt::format(fmt::runtime(_stringFormat), _currentIndex)); }

    std::string _stringFormat;
    int _from = 0;
    int _to = 0;
    int _currentIndex = 0;
    float _interval = 0.1f;
    float _countTime = 0;
};

/// A flip book on a sprite of the world; the names are resource paths.
class FrameByFrame : public FlipBook {
public:
    void Describe(Settings& settings) override {
        FlipBook::Describe(settings);
        settings.Add("ignoreTimeScale", IgnoreTimeScale);
    }

    void OnPhysicsStep() override {
        Advance(Time::FixedStep() / (IgnoreTimeScale && Time::Scale() > 0 ? Time::Scale() : 1));
    }

private:
    void Show(const std::string& name) override { Get<SpriteRenderer>()->SetSprite(Sprite::Load(name)); }

    bool IgnoreTimeScale = false;
};
REGISTER_COMPONENT(FrameByFrame);

/// A flip book on a picture of the UI; the names are those of the folder "UI".
class FrameByFrameUI : public FlipBook {
public:
    void Describe(Settings& settings) override {
        FlipBook::Describe(settings);
        settings.Add("delayTime", _delayTime);
    }

    void OnPhysicsStep() override { Advance(Time::FixedStep(), _delayTime); }

private:
    void Show(const std::string& name) override { Get<Picture>()->SetSpriteName(name); }

    float _delayTime = 0;
};
REGISTER_COMPONENT(FrameByFrameUI);

}  // namespace vermel
