#include "core/DebugHelper.h"

#include <array>

#include "core/DebugManager.h"
#include "platform/Log.h"
#include "platform/Singletons.h"

namespace {

constexpr std::array<const char*, 18> kNames = {
    "Start",  "EditorLog",  "ResourseLog", "PathLog", "OtherLog", "RunningLog",       "DownLoadLog",
    "MsgLog", "NetWorkLog", "Skill",       "Ranking", "Activity", "EndlessPurgatory", "Task",
    "UI",     "SandCity",   "IOS",         "End",
};

void Print(Engine::LogSeverity severity, DebugTypeEnum type, std::string_view str) {
    if (str.empty())
        return;
    if (DebugHelper::m_showInWindow)
        OrrinCommon::DebugTools::DebugManager::instance().AddData(type, std::string(str));
    std::string line = ToString(type);
    line += " log :   ";
    line += str;
    Engine::Log::Write(severity, line);
}

const int g_reset = Engine::Singletons::AddReset([] { DebugHelper::ResetSwitches(); });

}  // namespace

std::string ToString(DebugTypeEnum type) {
    const int v = static_cast<int>(type);
    if (v >= 0 && v < static_cast<int>(kNames.size()))
        return kNames[static_cast<std::size_t>(v)];
    return std::to_string(v);
}

bool DebugHelper::m_debug = true;
bool DebugHelper::m_debugWarn = true;
bool DebugHelper::m_debugError = true;
bool DebugHelper::m_showInWindow = false;

void DebugHelper::Log(DebugTypeEnum type, std::string_view str, bool /*assert*/) {
    if (m_debug)
        Print(Engine::LogSeverity::Message, type, str);
}

void DebugHelper::LogWarning(DebugTypeEnum type, std::string_view str, bool /*assert*/) {
    if (m_debugWarn)
        Print(Engine::LogSeverity::Warning, type, str);
}

void DebugHelper::LogError(DebugTypeEnum type, std::string_view str, bool /*assert*/) {
    if (m_debugError)
        Print(Engine::LogSeverity::Error, type, str);
}

void DebugHelper::ResetSwitches() {
    (void)g_reset;
    m_debug = true;
    m_debugWarn = true;
    m_debugError = true;
    m_showInWindow = false;
}
