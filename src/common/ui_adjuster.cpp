/*
 * Fits cameras and widgets to the screen's width over height. Each derived AdjustUI first calls
 * the base, which records that ratio, and then works out its value from the settings rather than
 * from the current pose, so a repeated fit does not add up. The camera uses the rate of the two
 * shapes directly, while position and scale go by Widening.
 */
#include "common/ui_adjuster.h"

#include "common/camera_size_adjuster.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"

namespace vermel {
namespace {

float AspectOf(Vec2 size) {
    return size.x / size.y;
}

float ScreenAspect() {
    return AspectOf(Device::Current().ScreenSize());
}

}  // namespace

bool UIAdjuster::IsIpad() {
    // Finds the word anywhere in the model's name; upper and lower case matter.
    return Device::Current().model.find("iPad") != std::string::npos;
}

float UIAdjuster::GetScreenSizeRate(Vec2 size, bool isStandardHeight) {
    // The two results are reciprocals: for 640 by 960 on a 640 by 1136 screen, about 0.845 with
    // isStandardHeight and 1.183 without.
    return isStandardHeight ? ScreenAspect() / AspectOf(size) : AspectOf(size) / ScreenAspect();
}

float UIAdjuster::GetScreenSizeRateDistance(Vec2 size) {
    // When the shapes differ, one difference is positive and the other negative, so the larger is
    // never below 0. For 640 by 960 on a 640 by 1136 screen they are -0.275 and 0.103.
    return std::max(1 / AspectOf(size) - 1 / ScreenAspect(), AspectOf(size) - ScreenAspect());
}

void UIAdjuster::AdjustUI() {
    _currentAspectRate = ScreenAspect();
}

float UIAdjuster::Widening(AspectRateType basis) {
    // On a 768 by 1024 screen with the iPhone4 basis this is 0.75 / 0.667 - 1, or 0.125.
    return std::max(1 / GetScreenSizeRate(SizeOf(basis)) - 1, 0.f);
}

void CameraSizeAdjuster::Describe(Settings& settings) {
    settings.Add("basisCameraSize", _basisCameraSize);
    settings.Add("basisAspectRateType", _basisAspectRateType);
}

void CameraSizeAdjuster::AdjustUI() {
    UIAdjuster::AdjustUI();
    // A narrower screen than the basis gets a larger size, and a wider one a smaller.
    Get<Camera>()->SetSize(_basisCameraSize * GetScreenSizeRate(SizeOf(_basisAspectRateType)));
}

/// Shifts a widget on wide screens: from its anchor if it has one, else from its parent.
class UIPositionAdjuster : public UIAdjuster {
public:
    void Describe(Settings& settings) override {
        settings.Add("baseAspectRateType", _baseAspectRateType);
        settings.Add("baisisPos", _baisisPos);
        settings.Add("moveDistance", _moveDistance);
        settings.Add("iPadBaisisPos", _iPadBaisisPos);
    }

    void AdjustUI() override {
        UIAdjuster::AdjustUI();
        // An iPad takes its own position as it stands, without the shift.
        const Vec2 position = IsIpad() ? _iPadBaisisPos : _baisisPos + Widening(_baseAspectRateType) * _moveDistance;
        if (const auto anchor = Get<Anchor>())
            anchor->SetOffset(position);
        else
            Object().SetLocalPosition(position);
    }

private:
    AspectRateType _baseAspectRateType = AspectRateType::iPhone4;
    Vec2 _baisisPos;
    Vec2 _moveDistance;
    Vec2 _iPadBaisisPos;
};

/// Scales a widget on wide screens.
class UIScaleAdjuster : public UIAdjuster {
public:
    void Describe(Settings& settings) override {
        settings.Add("baseAspectRateType", _baseAspectRateType);
        settings.Add("scalingValue", _scalingValue);
        settings.Add("iPadScale", _iPadScale);
    }

    void AdjustUI() override {
        UIAdjuster::AdjustUI();
        // A widening of 0.125 and a scalingValue of 0.5 give 1.0625.
        const float scale = IsIpad() ? _iPadScale : 1 + Widening(_baseAspectRateType) * _scalingValue;
        Object().SetLocalScale(scale);
        Object().SetLocalScaleZ(scale);
    }

private:
    AspectRateType _baseAspectRateType = AspectRateType::iPhone4;
    float _scalingValue = 0;
    float _iPadScale = 1;
};

REGISTER_COMPONENT(UIAdjuster);
REGISTER_COMPONENT(CameraSizeAdjuster);
REGISTER_COMPONENT(UIPositionAdjuster);
REGISTER_COMPONENT(UIScaleAdjuster);

}  // namespace vermel
