#include "play/strand/strand_chain.h"

#include "app/skin_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "play/strand/udon_fragment.h"

namespace vermel {
namespace {

constexpr float ANGLE_LIMIT = 20;
constexpr float SPRING_FREQUENCY = 40;
constexpr float SMALLEST_RADIUS = 0.01f;
constexpr float ROUNDING = 1e-3f;  // Of a radius: a length of 14 radii makes 14 tips, not 15.

struct TipPose {
    Vec2 position;
    float angle;
};

/// A pose every `spacing` from that far along the path, up to the first at or past its end.
std::vector<TipPose> SpaceAlong(const std::vector<Vec2>& path, float spacing) {
    std::vector<TipPose> poses;
    float covered = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 leg = path[i] - path[i - 1];
        const float end = covered + Length(leg);
        const float reach = i + 1 < path.size() ? end : end + spacing * (1 - ROUNDING);
        for (float next; (next = spacing * float(poses.size() + 1)) < reach;)
            poses.push_back({path[i - 1] + Normalized(leg) * (next - covered), AngleOf(leg)});
        covered = end;
    }
    return poses;
}

struct StrandSprites {
    Sprite end;
    Sprite body;  // Empty keeps the template tip's.
};

StrandSprites SpritesOf(const StrandLook& look) {
    if (!look.isFake) return {SkinData::UdonHalf(), {}};
    switch (look.fakeColor) {
        case FakeColor::FakeBlue:
            return {Sprite::Load("Udon/Sprite/ball_5_2_half"), Sprite::Load("Udon/Sprite/ball_5_2")};
        case FakeColor::FakePink:
            return {Sprite::Load("Udon/Sprite/ball_5_1_half"), Sprite::Load("Udon/Sprite/ball_5_1")};
        default: return {Sprite::Load("Udon/Sprite/ball_2_half"), Sprite::Load(look.grayBody)};
    }
}

void Join(SceneObject& tip, SceneObject& previous, float radius, float limit) {
    // Limits count from the pose at which a joint is built, but a strand laid in a curve still bends about straight.
    const float bend = DeltaAngle(previous.LocalAngle(), tip.LocalAngle());
    const auto hinge = tip.Add<HingeJoint>();
    hinge->SetConnectedBody(previous.Get<Rigidbody>());
    hinge->SetConnectedAnchor({radius, 0});
    hinge->SetLimits(std::min(bend - limit, 0.f), std::max(bend + limit, 0.f));
    hinge->SetUseLimits(true);

    const auto spring = tip.Add<SpringJoint>();
    spring->SetConnectedBody(previous.Get<Rigidbody>());
    spring->SetFrequency(SPRING_FREQUENCY);
}

}  // namespace

std::vector<Ref<SceneObject>> BuildStrandChain(SceneObject& tipOriginal, const std::vector<Vec2>& path,
                                               const StrandLook& look) {
    tipOriginal.Get<UdonFragment>()->Init(look.isFake, look.isHidden);
    const StrandSprites sprites = SpritesOf(look);
    const auto picture = tipOriginal.Get<SpriteRenderer>();
    picture->SetFlipY(look.isFlipY);
    if (sprites.body) picture->SetSprite(sprites.body);

    const auto strand = tipOriginal.Parent();
    const float radius = std::max(tipOriginal.Get<CircleCollider>()->Radius(), SMALLEST_RADIUS);
    const std::vector<TipPose> poses = SpaceAlong(path, radius);
    std::vector<Ref<SceneObject>> tips;
    for (const TipPose& pose : poses) {
        const bool isFirst = tips.empty();
        const bool isLast = !isFirst && tips.size() + 1 == poses.size();

        const auto tip = Instantiate(tipOriginal, strand);
        tip->SetLocalPosition(pose.position);
        tip->SetLocalAngle(pose.angle);
        if (isFirst || isLast) tip->Get<SpriteRenderer>()->SetSprite(sprites.end);
        tip->Get<SpriteRenderer>()->SetFlipX(isLast);
        if (!isFirst) {
            Join(*tip, *tips.back(), radius, isLast ? 0 : ANGLE_LIMIT);
            Instantiate(tipOriginal, strand)->Get<UdonFragment>()->SetDisplayType(tips.back(), tip);
            Instantiate(tipOriginal, strand)->Get<UdonFragment>()->SetDisplayType(tips.back(), tip, false);
        }
        tips.push_back(tip);
    }
    // At once, or whoever counts or pushes the tips in this frame would find one too many.
    DestroyNow(tipOriginal);
    return tips;
}

}  // namespace vermel
