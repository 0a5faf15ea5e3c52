#include "ui/hud/UnlockFunctionManager.h"

#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "tasks/TaskManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

namespace {

constexpr int kNeedTask = 70299;
constexpr int kNeedLevel = 800000;
constexpr int kNeedRebirth = 1011114;

}  // namespace

bool UnlockFunctionManager::IsUnlockByFunctionType(Function_Type funID, bool show) {
    if (funID == Function_Type::None)
        return true;
    const UnlockDef* row = UnlockDefManagerInstance::instance().GetDataByID(static_cast<std::int32_t>(funID));
    if (!row)
        return false;
    const PlayerData& player = GameGlobalData::instance().playerData();
    const std::int32_t level = GameHelpers::playerInfo().m_level;
    int reason = 0;
    switch (row->m_unlockType) {
        case 1:
            if (!TaskManager::instance().IsTaskFinished(row->m_taskId))
                reason = kNeedTask;
            break;
        case 2:
            if (level < row->m_level)
                reason = kNeedLevel;
            break;
        case 3:
            if (player.m_zsLevel < row->m_zhuansheng)
                reason = kNeedRebirth;
            break;
        case 4:
            if (player.m_zsLevel < row->m_zhuansheng)
                reason = kNeedRebirth;
            else if (player.m_zsLevel == row->m_zhuansheng && level < row->m_level)
                reason = kNeedLevel;
            break;
        default:
            break;
    }
    if (reason != 0 && show)
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(reason));
    return reason == 0;
}
