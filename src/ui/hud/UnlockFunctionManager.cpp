/*
 * Decides whether a game function is open for the player and, if not, words the reason. Questions
 * about a function go through Evaluate, which reads the table live and compares it with the
 * player's tasks, level and rebirth count. Questions about what a task or level opens use the rows
 * and names copied by the constructor, so a later change to the table does not reach them. Other
 * modules ask through the hooks registered at the end.
 */
#include "ui/hud/UnlockFunctionManager.h"

#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/ItemHooks.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/TabLock.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHooks.h"
#include "world/units/UnitHooks.h"

namespace {

constexpr int kNeedTask = 70299;
constexpr int kNeedLevel = 800000;
constexpr int kNeedRebirth = 1011114;

std::string Because(int textId, const std::string& value) {
    return Format(GameHelpers::Language(textId), value);
}

}  // namespace

UnlockFunctionManager::UnlockFunctionManager() {
    for (const auto& entry : UnlockDefManagerInstance::instance().data()) {
        const UnlockDef& row = entry.second;
        // Task id 0 stands for no task and gets no name. If several rows share a task, emplace
        // keeps the name of the first one met.
        if (row.m_taskId != 0)
            m_nameDic.emplace(row.m_taskId, GameHelpers::Language(row.m_name));
        m_rows.push_back(row);
    }
}

bool UnlockFunctionManager::IsUnlockByFunctionType(Function_Type funID, bool show) {
    if (funID == Function_Type::Function_Type_Zero)
        return true;
    return instance().Check(static_cast<int>(funID), show);
}

bool UnlockFunctionManager::Check(int funID, bool show) const {
    std::string why;
    const bool open = Evaluate(funID, why);
    // Locked functions without a reason, such as an id missing from the table, stay silent even
    // when show is set.
    if (!open && show && !why.empty())
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, why);
    return open;
}

std::string UnlockFunctionManager::LockText(Function_Type funID) {
    if (funID == Function_Type::Function_Type_Zero)
        return "";
    std::string why;
    // Empty text can mean open, but also locked with no reason to give, so it does not replace a
    // call to Check.
    return instance().Evaluate(static_cast<int>(funID), why) ? std::string() : why;
}

void UnlockFunctionManager::WriteLockOnTab(Engine::SceneObject* tab, const std::string& why,
                                           const char* caption) {
    TabLock::Write(tab, why, caption);
}

bool UnlockFunctionManager::Evaluate(int funID, std::string& why) const {
    // The rules are read from the table at each question, so a table read again (as tests do)
    // is what answers; the client reads its tables once, before any question.
    const UnlockDef* found = UnlockDefManagerInstance::instance().GetDataByID(funID);
    if (!found)
        return false;
    const UnlockDef& row = *found;
    const std::int32_t level = GameHelpers::level();
    const std::int32_t rebirth = GameGlobalData::instance().playerData().m_zsLevel;
    // A reason is written only on a failed condition, and an unlock type not listed here counts as
    // locked without one.
    switch (row.m_unlockType) {
        case 1: {
            const bool done = TaskManager::instance().IsTaskFinished(row.m_taskId);
            if (!done)
                why = Because(kNeedTask, GameHelpers::Language(row.m_name));
            return done;
        }
        case 2:
            if (level >= row.m_level)
                return true;
            why = Because(kNeedLevel, std::to_string(row.m_level));
            return false;
        case 3:
            if (rebirth >= row.m_zhuansheng)
                return true;
            why = Because(kNeedRebirth, std::to_string(row.m_zhuansheng));
            return false;
        case 4:
            // Both conditions must hold, and rebirth is tested first. If a row asks for rebirth 2
            // and level 80, a player at rebirth 1 and level 90 is told about rebirth; at rebirth 2
            // and level 79, about level 80.
            if (rebirth < row.m_zhuansheng) {
                why = Because(kNeedRebirth, std::to_string(row.m_zhuansheng));
                return false;
            }
            if (level >= row.m_level)
                return true;
            why = Because(kNeedLevel, std::to_string(row.m_level));
            return false;
        default:
            return false;
    }
}

// Tells only that the table has a row with this id; the player's progress is not looked at.
bool UnlockFunctionManager::IsUnlockByID(int funID) const {
    return UnlockDefManagerInstance::instance().GetDataByID(funID) != nullptr;
}

// Asks whether the task is one that opens a function, not whether it is finished. The name lookup
// is a quick way out, and since rows of other unlock types also add names, the type still has to
// be checked.
bool UnlockFunctionManager::IsUnlockByTaskID(int taskID) const {
    if (!m_nameDic.contains(taskID))
        return false;
    for (const UnlockDef& row : m_rows)
        if (row.m_taskId == taskID && row.m_unlockType == 1)
            return true;
    return false;
}

std::string UnlockFunctionManager::GetName(int taskID) const {
    const auto found = m_nameDic.find(taskID);
    return found == m_nameDic.end() ? std::string() : found->second;
}

std::vector<UnlockDef> UnlockFunctionManager::GetUnLockByLevel(int level) const {
    std::vector<UnlockDef> rows;
    // Matches the exact level, so a call for 30 leaves out what 29 opened. Rows that also ask for
    // rebirth are of another type and are not returned.
    for (const UnlockDef& row : m_rows)
        if (row.m_unlockType == 2 && row.m_level == level)
            rows.push_back(row);
    return rows;
}

ORRIN_REGISTER {
    ItemHooks::RuneStonesOpen().Set(
        [] { return UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::SpiritStone_Fun, false); });
}

// Passes true for show, so asking while the ranking is locked also sends the player the reason;
// the rune stone question above stays silent.
ORRIN_REGISTER {
    SceneHooks::RankingUnlocked().Set(
        [] { return UnlockFunctionManager::IsUnlockByFunctionType(Function_Type::Ranking_Fun, true); });
}

ORRIN_REGISTER {
    UnitHooks::IsFunctionOpen().Set([](Function_Type funID, bool show) {
        return UnlockFunctionManager::IsUnlockByFunctionType(funID, show);
    });
    UnitHooks::FunctionLockText().Set(
        [](Function_Type funID) { return UnlockFunctionManager::LockText(funID); });
}
