#pragma once

#include "app/singleton_component.h"

namespace vermel {

class RankingPlugin;
struct Decimal;

/// The plugin's leaderboard.
class RankingManager : public SingletonComponent<RankingManager> {
public:
    void ShowLeaderBoard();

    void ReportScore(int rankingNo, int score);
    void ReportScore(int rankingNo, float score) { ReportScore(rankingNo, int(score)); }
    // To the first board; a score with decimals in hundredths.
    void ReportScore(int score) { ReportScore(1, score); }
    void ReportScore(float score) { ReportScore(1, score * 100); }
    void ReportScore(const Decimal& score);

    Event<> OnShowLeaderBoard;

protected:
    void Init() override;

private:
    Ref<RankingPlugin> _rankingPlugin;
};

}  // namespace vermel
