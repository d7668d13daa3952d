#include "app/cache_data.h"
#include "app/project_setting.h"
#include "engine/core/component.h"

namespace vermel {

/// Enables the components on and below its object for some outcomes and types of game, and disables them for the rest.
class ResultUISwitcher : public Component {
public:
    /// Flags: a scene file may list several.
    enum class ResultType { GameOver = 1, AllClear = 2, Clear = 4 };

    void Describe(Settings& settings) override {
        settings.Add("targetResultType", _targetResultType);
        settings.Add("targetGameType", _targetGameType);
    }
    void OnStarted() override { UpdateState(); }

    void UpdateState() {
        const bool isWanted =
            Contains(_targetResultType, Outcome()) && Contains(_targetGameType, ProjectSetting::GameType());
        for (const auto& component : Object().GetAllInChildren<Component>())
            if (component.Get() != this) component->SetEnabled(isWanted);
    }

private:
    template <class Flags>
    static bool Contains(Flags all, Flags some) {
        return (int(all) & int(some)) == int(some);
    }

    static ResultType Outcome() {
        if (!CacheData::IsClear()) return ResultType::GameOver;
        const bool isLast =
            CacheData::StageNo() >= ProjectSetting::StageNum() || ProjectSetting::GameType() == GameType::Mini;
        return isLast ? ResultType::AllClear : ResultType::Clear;
    }

    ResultType _targetResultType{};
    GameType _targetGameType{};
};
REGISTER_COMPONENT(ResultUISwitcher);

/// Stays only when the last play set a record.
class NewRecordObject : public Component {
public:
    void OnStarted() override { Object().SetActive(CacheData::IsNewRecored()); }
};
REGISTER_COMPONENT(NewRecordObject);

}  // namespace vermel
