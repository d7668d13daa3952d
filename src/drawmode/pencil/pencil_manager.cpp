/*
 * Turns the primary pointer's moves into strokes that stop at bodies. OnFrame sends a new touch
 * through Press and then Hold, a held one through Hold alone, and an ended or missing one to Lift.
 * Hold decides whether the point may be drawn, and DrawOrWait extends the stroke or stretches the
 * blocked marker. Lift lets the stroke fall, or the hint in its place, and activates the main
 * strand object.
 */
#include "drawmode/pencil/pencil_manager.h"

#include <fmt/core.h>

#include "Scripts/Constants/AutoCreating/LayerNo.h"
#include "Scripts/Constants/AutoCreating/TagName.h"
#include "app/cache_data.h"
#include "app/main_manager.h"
#include "drawmode/level/yvm_game_manager.h"
#include "drawmode/pencil/line_object.h"
#include "drawmode/pencil/pen_progress.h"
#include "drawmode/strand/yvm_udon_spawn.h"
#include "engine/core/resources.h"
#include "engine/host/device.h"
#include "engine/host/input.h"
#include "engine/render/camera.h"

namespace vermel {
namespace {

constexpr int TUTORIAL_STAGE = 1;
constexpr float MARKER_SCALE_A_UNIT = 3.9f;

/// The top bar, and the hint button's corner below it.
bool IsOverControls(Vec2 pixel) {
    const Vec2 screen = Device::Current().ScreenSize();
    const Vec2 part = pixel / screen;
    const bool isTall = screen.y / screen.x > 2;
    // Y counts from the bottom. On a 1080x1920 screen, which isn't tall, the bar is above y 1776,
    // and the corner is above y 1536 and left of x 324.
    return part.y > (isTall ? 0.885f : 0.925f) || (part.y > (isTall ? 0.785f : 0.8f) && part.x < 0.3f);
}

}  // namespace

Ref<SceneObject> PencilManager::HintOf(int stage) {
    return Resources::Template(fmt::format("ILoveVermel/Prefab/Hints/hint_stage_{0}", stage));
}

QueryFilter PencilManager::Obstacles() {
    return {Project::Current().collisions[LayerNo::DEFAULT]};
}

void PencilManager::Describe(Settings& settings) {
    settings.Require("myPencil", myPencil);
    settings.Require("myLineObject", myLineObject);
    settings.Require("myMainUdon", myMainUdon);
    settings.Require("overlapLine", overlapLine);
    settings.Add("maxInk", _maxInk);
}

void PencilManager::OnStarted() {
    myPencil->SetActive(false);
    YVMGameManager::Instance()->loadStageDone = true;
    PenProgress::Instance()->SetMaxInk(_maxInk);

    int& hintStage = MainManager::Instance()->stageUsingHint;
    // hintStage is a reference, so this writes to MainManager itself: the tutorial stage gets its
    // hint without a request.
    if (CacheData::StageNo() == TUTORIAL_STAGE) hintStage = TUTORIAL_STAGE;
    if (hintStage == CacheData::StageNo()) ShowHint();
}

void PencilManager::ShowHint() {
    const auto original = HintOf(CacheData::StageNo());
    if (isShowHint || !original) return;
    isShowHint = true;
    hintObject = Instantiate(original, Object())->Get<LineObject>();
    if (!isPlaying) hintObject->EnableColliderForCheckTouchOver();
}

void PencilManager::OnFrame() {
    if (!YVMGameManager::Instance()->IsPlayingGame()) return;

    // The pencil follows the primary pointer, which is the first finger down.
    const auto& touches = Input::Touches();
    if (touches.empty()) return Lift();
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) return Lift();

    const Vec2 point = Camera::Main()->ScreenToWorld(touch.position);
    if (touch.phase == TouchPhase::Began) Press(point);
    Hold(point, touch.position);
}

void PencilManager::Press(Vec2 point) {
    stopTutorial = true;
    // Set only when a body lies under the press. Hold clears it as soon as the finger is over free
    // space, and until then the pencil shows but draws nothing.
    if (const auto under = Physics::OverlapPoint(point, Obstacles())) touchBeginOnBlock = !IsShownHint(*under);
    _lastTouch = point;
}

void PencilManager::Hold(Vec2 point, Vec2 pixel) {
    if (const auto under = Physics::OverlapPoint(point, Obstacles()))
        isOverlapObject = !IsShownHint(*under);
    else
        touchBeginOnBlock = false;
    // Checks the whole way since the last accepted point, so a fast finger can't jump over a thin
    // body between two frames. Touching the shown hint doesn't block the stroke; it marks the
    // stroke as a match.
    if (const auto crossed = Physics::Linecast(_lastTouch, point, Obstacles())) {
        isOverlapObject = !IsShownHint(*crossed->collider);
        if (!isOverlapObject) CheckDrawNearlyHintOK_DisableHintCollder();
    }

    myPencil->SetPosition(point);
    if (!touchBeginOnBlock && IsOverControls(pixel)) return;
    myPencil->SetActive(true);
    if (touchBeginOnBlock) return;

    // The stroke is made here and not in Press, so a touch that stays on a body or the controls
    // leaves no empty stroke behind. Lift resets the flag for the next touch.
    if (!std::exchange(needCreateLineObject, true)) {
        // The checks above may have hit the body that this touch has just left, which must not
        // block the new stroke's first point.
        isOverlapObject = false;
        const auto stroke = Instantiate(myLineObject->Object(), myLineObject->Object().Parent());
        stroke->SetActive(true);
        myLineList.push_back(stroke->Get<LineObject>());
    }
    DrawOrWait(point);
    overlapLine->SetActive(isOverlapObject);
    _lastTouch = point;
}

void PencilManager::DrawOrWait(Vec2 point) {
    if (isOverlapObject) {
        overlapLine->SetLocalScale({1, Distance(_stopPoint, point) * MARKER_SCALE_A_UNIT});
        // The marker's length is its y scale, so it points up at angle 0. A finger straight to the
        // right is at 0 degrees and needs a turn of -90.
        overlapLine->SetAngle(AngleBetweenVector2(_stopPoint, point) - 90);
        // The stroke stays blocked until the straight way from its last point to the finger is
        // free. It then goes on with the next Hold, not in this call.
        isOverlapObject = Physics::Linecast(_stopPoint, point, Obstacles()).has_value();
        return;
    }
    usedInk += myLineList.back()->DrawStep(point);
    // Tells Lift that there is a stroke to end.
    isDrawFinished = false;
    _stopPoint = point;
    overlapLine->SetPosition(point);
}

void PencilManager::Lift() {
    myPencil->SetActive(false);
    overlapLine->SetActive(false);
    isOverlapObject = needCreateLineObject = false;
    // Lift runs on every frame without a touch. Only the first call after drawing gets past this
    // line, which also guarantees that myLineList has a last stroke.
    if (std::exchange(isDrawFinished, true)) return;

    isPlaying = true;
    LineObject& stroke = *myLineList.back();
    // The flag is cleared here, so a shown hint is settled by the first stroke that ends: it
    // replaces a matching stroke, or else stops being something to match.
    if (std::exchange(isShowHint, false) && hintObject) {
        if (isDrawNearlyWithHint) {
            ActiveHint();
            // Hidden at once: the hint takes its place in this very frame.
            stroke.Object().SetActive(false);
            Destroy(stroke.Object());
        } else {
            hintObject->DisableCollider();
            if (CacheData::StageNo() == TUTORIAL_STAGE) Destroy(hintObject->Object());
        }
    }
    // A stroke replaced by the hint is already marked for destruction and must not become a second
    // body.
    if (!stroke.Object().IsBeingDestroyed()) stroke.ActiveLine();
    myMainUdon->Object().SetActive(true);
}

bool PencilManager::IsShownHint(const Collider& collider) const {
    return isShowHint && collider.Object().HasTag(TagName::LINE_TAG);
}

void PencilManager::CheckDrawNearlyHintOK_DisableHintCollder() {
    if (!std::exchange(isDrawNearlyWithHint, true) && hintObject) hintObject->DisableCollider();
}

void PencilManager::ActiveHint() {
    if (hintObject) hintObject->ActiveLine();
}

REGISTER_COMPONENT(PencilManager);

}  // namespace vermel
