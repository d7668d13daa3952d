/*
 * Samples a moving pen's position into a line renderer, between a call to Trace and a call to
 * ActiveUdonSpawn. Trace sets the pen before it raises the flag, because OnFrame reads the pen
 * whenever the flag is up.
 */
#include "gimmicks/lines/traced_line.h"

namespace vermel {
namespace {

constexpr std::string_view UNNAMED = "Object";

}  // namespace

void TracedLine::Describe(Settings& settings) {
    settings.Add("listPoints", _listPoints);
    settings.Require("lineRenderer", _lineRenderer);
    settings.Add("pathType", _pathType);
    settings.Require("udonSpawn", _udonSpawn);
}

void TracedLine::OnFrame() {
    // The countdown runs only while the flag is up. A frame adds at most one point, so at 30
    // frames a second the line gains 30 points a second, not 60.
    if (!_shouldAddPointForLineRenderer || (_countTimeAdd -= Time::Delta()) > 0) return;
    _countTimeAdd = time_add;
    _lineRenderer->AddPoint(Object().ToLocal(_pen->Position()));
    OnLineGrown();
}

void TracedLine::FindListPoints() {
    _listPoints = Object().Children();
    std::erase_if(_listPoints, [](const auto& child) { return !child->NameContains(UNNAMED); });
}

Tween TracedLine::Trace(SceneObject& pen, float seconds) {
    std::vector<Vec2> points;
    for (const auto& point : _listPoints) points.push_back(point->Position());
    _pen = pen;
    pen.SetActive(true);
    // With no points listed, at throws here, so the unchecked points[0] below has an element to
    // read.
    pen.SetPosition(points.at(0));
    _lineRenderer->SetPoints({Object().ToLocal(points[0])});
    _countTimeAdd = time_add;
    _shouldAddPointForLineRenderer = true;
    return Tween::Follow(pen, points, _pathType, seconds);
}

void TracedLine::ActiveUdonSpawn() {
    _shouldAddPointForLineRenderer = false;
    if (_pen) _pen->SetActive(false);
    _udonSpawn->Object().SetActive(true);
}

}  // namespace vermel
