#include "common/value_label.h"
#include "play/game_manager.h"

namespace vermel {

/// The score of the running level.
class GameScoreLabel : public ValueLabel {
public:
    void OnStarted() override {
        UpdateText(0);
        GameManager::Instance()->OnChangeScore.Add(this, &GameScoreLabel::UpdateText);
    }

    void UpdateText(int score) { Show(std::to_string(score)); }
};
REGISTER_COMPONENT(GameScoreLabel);

}  // namespace vermel
