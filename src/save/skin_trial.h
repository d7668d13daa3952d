#pragma once

#include <optional>
#include <string>

#include "common/date_time.h"
#include "save/skin_kind.h"

namespace vermel {

/// A skin on loan until a given moment. At most one of each kind runs at a time.
struct SkinTrial {
    int skinId;
    DateTime end;

    /// The stored trial, even if its time is up. Nothing when there is none or its text does not parse.
    static std::optional<SkinTrial> Current(SkinKind kind);
    /// Ends the trial if its time is up or its text does not parse, taking the skin off if it is still in use.
    static void EndIfExpired(SkinKind kind);

    /// The text for `CommonDefine::SetCurrentTrial`: "7;2024-02-29 13:05:00".
    std::string ToText() const;
};

}  // namespace vermel
