#include "playtest/bot/bot.h"

#include "engine/render/camera.h"
#include "playtest/screen_reader.h"
#include "save/common_define.h"

namespace vermel {
namespace {

constexpr std::size_t REACTION_FRAMES = 12;
constexpr float SCREENS_A_SECOND = 2;
constexpr float CLOSE_ENOUGH = 0.04f;
/// The part of the remaining way that the finger covers in a frame, so that it comes to rest instead of overshooting.
constexpr float EAGERNESS = 0.45f;
/// A cup shows about this many frames behind the finger.
constexpr int CUP_LAG_FRAMES = 2;
constexpr float FARTHEST_AIM = 3.6f;
/// A player taps the hint away once the cup has had nothing to do for a moment, and no real strand is on the move.
constexpr int STILL_FRAMES_BEFORE_HELP = 30;
constexpr float RESTING_SPEED = 0.2f;

Vec2 HomePixel() {
    return Device::Current().ScreenSize() * Vec2(0.5f, 0.3f);
}

float FastestStep() {
    return SCREENS_A_SECOND * Device::Current().ScreenSize().x * Time::FRAME;
}

/// The button of the hint that a level entered from a menu shows.
std::optional<Vec2> HelpButton() {
    for (const auto& button : ReachableButtons())
        if (button->Object().Name() == "DismissHelp") return PixelOf(*button);
    return std::nullopt;
}

}  // namespace

Bot::Bot(Player& player)
    : _player(player), _plan(PlanFor::Find(CommonDefine::CurrentLevelFile())), _hand(HomePixel()) {}

Bot::~Bot() {
    if (_player.Finger()) _player.Up();
}

void Bot::Act() {
    _moments.push_back({Sight::Take(_moments.empty() ? Sight() : _moments.back().sight), _dragged});
    if (_moments.size() <= REACTION_FRAMES + CUP_LAG_FRAMES) return;

    const Moment seen{_moments[CUP_LAG_FRAMES].sight, _moments.front().dragged};
    _moments.pop_front();
    const auto wanted = Decide(seen);
    const bool isCalm = std::ranges::none_of(seen.sight.strands, [](const Sight::Strand& strand) {
        return strand.isReal && !strand.isIn && Length(strand.velocity) > RESTING_SPEED;
    });
    _stillFrames = isCalm && (!wanted || Length(*wanted) < CLOSE_ENOUGH) ? _stillFrames + 1 : 0;
    if (TapHelpAway()) return;
    if (wanted) return Drag(*wanted);
    if (_player.Finger()) _player.Up();
}

bool Bot::TapHelpAway() {
    if (std::exchange(_isTappingHelp, false)) {
        _player.Up();
        _isGoingToHelp = false;
        return true;
    }
    if (!_isGoingToHelp && _stillFrames < STILL_FRAMES_BEFORE_HELP) return false;
    const auto button = HelpButton();
    _isGoingToHelp = button.has_value();
    if (!button) return false;
    if (_player.Finger()) {
        _player.Up();
        return true;
    }
    _hand = MoveTowards(_hand, *button, FastestStep());
    if (_hand == *button) {
        _player.Down(_hand);
        _isTappingHelp = true;
    }
    return true;
}

std::optional<Vec2> Bot::Decide(const Moment& seen) {
    Intent intent{.x = _catcher.Aim(seen.sight)};
    if (_plan) _plan(seen.sight, intent);
    if (intent.isHandOff) return {};
    if (intent.finger) return *intent.finger - _dragged;

    // The bot knows its own hand, so it knows where the cup has got to since it last saw it.
    const float cupX = seen.sight.cup.x + (_dragged.x - seen.dragged.x) * intent.gain;
    const float x = Catcher::Dodge(seen.sight, cupX, std::clamp(intent.x.value_or(cupX), -FARTHEST_AIM, FARTHEST_AIM),
                                   intent.hazards);
    return Vec2((x - cupX) / intent.gain, intent.lift - _dragged.y);
}

void Bot::Drag(Vec2 wanted) {
    const Vec2 screen = Device::Current().ScreenSize();
    const float pixelsPerUnit = screen.y / (2 * Camera::Main()->Size());
    const float fastest = FastestStep();

    if (!_player.Finger()) {
        _hand = MoveTowards(_hand, HomePixel(), fastest);
        if (_hand == HomePixel()) _player.Down(_hand);
        return;
    }
    if (Length(wanted) < CLOSE_ENOUGH) return;

    const Vec2 step = ClampLength(wanted * EAGERNESS * pixelsPerUnit, fastest);
    if (!Rect{{}, screen}.Contains(_hand + step)) return _player.Up();
    _hand += step;
    _dragged += step / pixelsPerUnit;
    _player.MoveTo(_hand);
}

}  // namespace vermel
