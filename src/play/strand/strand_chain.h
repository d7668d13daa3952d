#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "play/strand/fake_color.h"

namespace vermel {

struct StrandLook {
    bool isFake = false;
    bool isHidden = false;
    bool isFlipY = false;
    FakeColor fakeColor = FakeColor::FakeGray;
    /// The middle pieces of a grey decoy.
    const char* grayBody = "Udon/Sprite/ball_2_big";
};

/// Replaces a template tip by a jointed chain of its copies, one radius apart along a path in its parent's space, with
/// two display pieces in each gap. Returns the tips, the top one first.
std::vector<Ref<SceneObject>> BuildStrandChain(SceneObject& tipOriginal, const std::vector<Vec2>& path,
                                               const StrandLook& look);

}  // namespace vermel
