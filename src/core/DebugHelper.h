#pragma once

#include <string>
#include <string_view>

// Log categories; the member name starts every printed line.
enum class DebugTypeEnum : int {
    Start = 0,
    EditorLog = 1,
    ResourseLog = 2,
    PathLog = 3,
    OtherLog = 4,
    RunningLog = 5,
    DownLoadLog = 6,
    MsgLog = 7,
    NetWorkLog = 8,
    Skill = 9,
    Ranking = 10,
    Activity = 11,
    EndlessPurgatory = 12,
    Task = 13,
    UI = 14,
    SandCity = 15,
    IOS = 16,
    End = 17,
};

// The member name, or the decimal value for a value without one.
std::string ToString(DebugTypeEnum type);

// The client's one logging front. Call sites test the level's switch before they build a line's
// text:  if (DebugHelper::m_debugError) DebugHelper::LogError(DebugTypeEnum::RunningLog, text);
// Any thread may print; filing into the in-memory store is guarded.
class DebugHelper {
public:
    static bool m_debug;
    static bool m_debugWarn;
    static bool m_debugError;
    // Every printed line's text is also filed in the debug store.
    static bool m_showInWindow;

    // `assert` is accepted for the callers' sake and ignored. A null or empty text is dropped.
    static void Log(DebugTypeEnum type, std::string_view str, bool assert = true);
    static void LogWarning(DebugTypeEnum type, std::string_view str, bool assert = true);
    static void LogError(DebugTypeEnum type, std::string_view str, bool assert = true);

    // Switches back to their start values (tests).
    static void ResetSwitches();
};
