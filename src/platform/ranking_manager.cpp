/*
 * Passes leaderboard requests and scores on to a RankingPlugin that Init adds to the same object.
 */
#include "platform/ranking_manager.h"

#include "common/button_assistant.h"
#include "platform/native_plugin.h"
#include "save/prefs_utility.h"

namespace vermel {

void RankingManager::Init() {
    _rankingPlugin = Object().Add<RankingPlugin>();
    _rankingPlugin->Init();
}

void RankingManager::ShowLeaderBoard() {
    _rankingPlugin->ShowLeaderBoard();
    // Raised after each request, even if there is no plugin to show a board.
    OnShowLeaderBoard.Raise();
}

void RankingManager::ReportScore(int rankingNo, int score) {
    _rankingPlugin->ReportScore(rankingNo, score);
}

void RankingManager::ReportScore(const Decimal& score) {
    // The cast picks the float overload, which cuts the result to an int: 12.5 is reported as
    // 1250.
    ReportScore(1, float(score.value * 100));
}

/// Shows the leaderboard.
class RankingButtonAssistant : public ButtonAssistant {
public:
    void OnClick() override {
        ButtonAssistant::OnClick();
        RankingManager::Instance()->ShowLeaderBoard();
    }
};
REGISTER_COMPONENT(RankingButtonAssistant);

}  // namespace vermel
