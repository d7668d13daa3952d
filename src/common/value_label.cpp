#include "common/value_label.h"

#include <fmt/format.h>

#include "app/cache_data.h"
#include "common/string_extensions.h"
#include "engine/ui/label.h"
#include "save/user_data.h"

namespace vermel {

void ValueLabel::Show(std::string_view value) const {
    if (const auto label = Get<Label>())
        label->SetText(fmt::to_string(fmt::join(StringExtensions::Split(_textFormat, "{0}"), value)));
}

/// The player's coins, kept up to date.
class CoinLabel : public ValueLabel {
public:
    void OnStarted() override { OnLateFrame(); }
    void OnLateFrame() override { Show(std::to_string(UserData::Coin())); }
};

/// The best score.
class BestLabel : public ValueLabel {
public:
    void OnStarted() override { UpdateText(); }
    void UpdateText() { Show(std::to_string(UserData::HighScore())); }
};

/// The best score, on the title screen.
class TitleBestLabel : public BestLabel {};

/// The best score, after a fixed word.
class TitleRecordLabel : public ValueLabel {
public:
    void OnStarted() override { Show(fmt::format("Best {}", UserData::HighScore())); }
};

/// The stage's number, with at least two digits.
class GameStageNoLabel : public ValueLabel {
public:
    void OnStarted() override { UpdateText(); }
    void UpdateText() { Show(fmt::format("{:02}", CacheData::StageNo())); }
};

/// The score of the last play.
class ResultLabel : public ValueLabel {
public:
    void OnStarted() override { Show(fmt::format("{:.7g}", CacheData::CurrentScore())); }
};

REGISTER_COMPONENT(CoinLabel);
REGISTER_COMPONENT(BestLabel);
REGISTER_COMPONENT(TitleBestLabel);
REGISTER_COMPONENT(TitleRecordLabel);
REGISTER_COMPONENT(GameStageNoLabel);
REGISTER_COMPONENT(ResultLabel);

}  // namespace vermel
