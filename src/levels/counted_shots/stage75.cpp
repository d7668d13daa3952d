#include "levels/counted_shots/toss.h"
#include "play/spawners/random_shooter.h"

namespace vermel {

/// Drops obstacles down three columns on a steady beat. On one beat a shooter fires the strand instead.
class Stage75 : public RandomShooter {
    static constexpr float OUTER_COLUMN = 2.6f;
    static constexpr float DROP_HEIGHT = 10;

    void ThrowOneOf(const std::vector<Ref<SceneObject>>& obstacles, int throwsLeft) override {
        // The count is negative after the strand, which keeps the middle column clear from then on.
        const int column = throwsLeft % 3;
        const float x = column == 0 ? -OUTER_COLUMN : column == 1 ? 0 : OUTER_COLUMN;
        TossOneOf(obstacles, {x, DROP_HEIGHT}, {0, 1}, 100, 100);
    }
};
REGISTER_COMPONENT(Stage75);

}  // namespace vermel
