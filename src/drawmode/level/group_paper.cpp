#include <fmt/core.h>

#include "app/cache_data.h"
#include "drawmode/yvm_common_define.h"
#include "engine/render/sprite_renderer.h"

namespace vermel {

/// Lays the sheet of the stage's group of ten under a draw level, so that the paper changes as the player goes on.
class GroupPaper : public Component {
public:
    static std::string SheetOf(int stage) {
        return fmt::format("Backdrops/Papers/Paper{}", std::clamp(StarRecord::GroupOf(stage), 1, StarRecord::GROUPS));
    }

    void OnCreated() override { Get<SpriteRenderer>()->SetSprite(Sprite::Load(SheetOf(CacheData::StageNo()))); }
};
REGISTER_COMPONENT(GroupPaper);

}  // namespace vermel
