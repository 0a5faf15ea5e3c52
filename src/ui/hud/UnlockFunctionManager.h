#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingleInstance.h"

#include "config/tables/TasksGuide.h"
#include "core/FunctionType.h"

namespace Engine {
class SceneObject;
}

// Whether a game function is open to the player, and which functions a finished task or a new
// level opens. The rows are read once, at the first use.
class UnlockFunctionManager : public SingleInstance::SingleInstance<UnlockFunctionManager> {
public:
    UnlockFunctionManager();

    // Function 0 is always open, one without a row never; a row opens by a finished task (1), the
    // player's level (2), rebirth level (3) or rebirth level then level (4). With `show` a locked
    // function tells the player why, with one floating message.
    static bool IsUnlockByFunctionType(Function_Type funID, bool show);
    // What that message says of a locked function ("20级开启"); empty when it is open or has no row.
    static std::string LockText(Function_Type funID);
    // Writes `why` on a locked tab, on its "Lock" line under the `caption` (raised to make room),
    // so the player sees it closed before tapping; an empty `why` takes the line away.
    static void WriteLockOnTab(Engine::SceneObject* tab, const std::string& why,
                               const char* caption = "Label");
    bool IsUnlockByID(int funID) const;
    // Finishing the task opens a function by the task rule.
    bool IsUnlockByTaskID(int taskID) const;
    // The name of the function the task opens; empty when none.
    std::string GetName(int taskID) const;
    // The level-rule rows of exactly that level, in table order.
    std::vector<UnlockDef> GetUnLockByLevel(int level) const;

private:
    bool Check(int funID, bool show) const;
    // Whether it is open; when not, `why` is what the player is told.
    bool Evaluate(int funID, std::string& why) const;

    // Taken once, with the texts of that moment: task id to the name of the function it opens.
    std::unordered_map<std::int32_t, std::string> m_nameDic;
    // The rows in table order, copied, for the task and level look-ups.
    std::vector<UnlockDef> m_rows;
};
