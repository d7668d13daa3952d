#include "play/pieces/pausing_object.h"

namespace vermel {
namespace {

/// An animation whose frames are objects, so that each can have a shape of its own.
class FlipBook : public PausingObject {
public:
    void Describe(Settings& settings) override {
        settings.Add("animationDelay", _animationDelay);
        settings.Add("animationTime", _animationTime);
    }

protected:
    /// True when the frame that shows has had its time.
    bool CountDown() { return !_isPausing && (_switchingLimit -= Time::Delta() * DELTA_TIME_RATE) <= 0; }

    void Show(int frame, bool lingers) {
        _animationNo = frame;
        _switchingLimit = _animationTime + (lingers ? _animationDelay : 0);
        for (int i = 0; i < FrameCount(); ++i) _frames[i]->SetActive(i == frame);
    }

    int FrameCount() const { return int(_frames.size()); }

    std::vector<Ref<SceneObject>> _frames;
    int _animationNo = 0;

private:
    static constexpr float DELTA_TIME_RATE = 1.5f;

    float _animationDelay = 0;
    float _animationTime = 0;
    float _switchingLimit = 0;
};

}  // namespace

/// Loops its frames, and lingers on the first.
class Bumper : public FlipBook {
public:
    void Describe(Settings& settings) override {
        settings.Require("bumperList", _frames);
        FlipBook::Describe(settings);
    }

    void OnCreated() override { Show(0, true); }

    void OnFrame() override {
        if (!CountDown()) return;
        const bool isLast = _animationNo + 1 >= FrameCount();
        Show(isLast ? 0 : _animationNo + 1, isLast);
    }
};
REGISTER_COMPONENT(Bumper);

/// Runs its frames forth and back, and lingers at both ends.
class Fan : public FlipBook {
public:
    void Describe(Settings& settings) override {
        settings.Require("list", _frames);
        FlipBook::Describe(settings);
    }

    void OnCreated() override { Show(0, false); }

    void OnPhysicsStep() override {
        if (!CountDown()) return;
        const int next = _animationNo + (_isOpening ? 1 : -1);
        const bool turns = next < 0 || next >= FrameCount();
        if (turns) _isOpening = !_isOpening;
        Show(turns ? _animationNo : next, turns);
    }

private:
    bool _isOpening = true;
};
REGISTER_COMPONENT(Fan);

}  // namespace vermel
