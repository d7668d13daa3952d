#include "save/skin_trial.h"

#include <fmt/format.h>

#include "common/string_extensions.h"
#include "engine/storage/parse_number.h"
#include "save/common_define.h"
#include "save/user_data.h"

namespace vermel {
namespace {

std::vector<std::string> StoredFields(SkinKind kind) {
    return StringExtensions::Split(CommonDefine::GetCurrentTrial(kind), ";");
}

bool IsWearingTrialSkin(SkinKind kind) {
    const int inUse = UserData::Skin(kind);
    if (const auto skinId = ParseNumber<int>(StoredFields(kind).front())) return inUse == *skinId;
    // The text no longer says which skin was lent, but only a trial puts on one that the player does not have.
    return inUse != DEFAULT_SKIN && !UserData::IsOwedSkin(kind, inUse);
}

}  // namespace

std::optional<SkinTrial> SkinTrial::Current(SkinKind kind) {
    const std::vector<std::string> fields = StoredFields(kind);
    if (fields.size() < 2) return std::nullopt;
    const auto skinId = ParseNumber<int>(fields[0]);
    const auto end = DateTime::FromText(fields[1]);
    if (!skinId || !end) return std::nullopt;
    return SkinTrial{*skinId, *end};
}

void SkinTrial::EndIfExpired(SkinKind kind) {
    if (CommonDefine::GetCurrentTrial(kind).empty()) return;
    // A trial whose text no longer reads is over, or its lent skin would stay on for good.
    if (const auto trial = Current(kind); trial && DateTime::Now() < trial->end) return;

    const bool isWorn = IsWearingTrialSkin(kind);
    CommonDefine::SetCurrentTrial(kind, "");
    if (isWorn) {
        UserData::SetSkin(kind, UserData::LastUse(kind));
        UserData::Save();
    }
}

std::string SkinTrial::ToText() const {
    return fmt::format("{};{}", skinId, end.ToText());
}

}  // namespace vermel
