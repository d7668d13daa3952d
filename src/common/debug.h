#pragma once

namespace vermel {

/// The game's log and debug drawing. It is silent: what must be seen goes through `ReportError`.
struct Debug {
    static void Log(const auto&...) {}
    static void LogFormat(const auto&...) {}
    static void LogWarning(const auto&...) {}
    static void LogWarningFormat(const auto&...) {}
    static void LogError(const auto&...) {}
    static void LogErrorFormat(const auto&...) {}
    static void LogException(const auto&...) {}
    static void Assert(const auto&...) {}
    static void Break() {}
    static void ClearDeveloperConsole() {}
    static void DrawLine(const auto&...) {}
    static void DrawRay(const auto&...) {}
};

}  // namespace vermel
