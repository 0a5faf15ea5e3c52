#include "activity/operate/OperateActivityMgr.h"

#include "app/HotFixManager.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "platform/Time.h"
#include "world/player/PlayerData.h"

void OperateActivityMgr::ReqData() {
    const float now = Engine::Time::realTime();
    if (m_hasRequested && now - m_lastRequest < 5.0f) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "频繁请求活动数据 逻辑有bug 请检查");
        return;
    }
    m_hasRequested = true;
    m_lastRequest = now;
    const Engine::Module::Value args[] = {Engine::Module::ObjectRef::Borrow(this)};
    HotFixManager::CallStaticMethod("HotFix.HFOperateActivityMgr", "ReqData", args);
}

void OperateActivityMgr::OnDestroy() {
    HotFixManager::CallStaticMethod("HotFix.HFOperateActivityMgr", "OnDestroy");
    if (TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_timer);
    m_timer.reset();
    Destroy();
}

bool OperateActivityMgr::HaveCanDuiHuanInDaiBiMall() {
    const OperateActivity* mall = nullptr;
    for (const OperateActivity& activity : m_activities)
        if (activity.m_type == 101) {
            mall = &activity;
            break;
        }
    if (!mall)
        for (const OperateActivity& activity : m_activities)
            if (m_lastDaiBiMallId != 0 && activity.m_id == m_lastDaiBiMallId) {
                mall = &activity;
                break;
            }
    if (!mall || mall->m_prizes.empty())
        return false;
    const MallPrize& prize = mall->m_prizes.front();
    if (prize.m_used)
        return *prize.m_used < prize.m_limit;
    return prize.m_costCount > 0 &&
           GameHelpers::playerData().m_items.GetPackageIDItemNum(prize.m_costItemId) >= prize.m_costCount;
}

bool OperateActivityMgr::DaiBiMallIsOpen() {
    const std::int64_t now = GameHelpers::serverTime();
    for (const OperateActivity& activity : m_activities)
        if (activity.m_type == 101 && activity.m_startTime <= now && now <= activity.m_endTime) {
            m_currentDaiBiMallId = activity.m_id;
            return true;
        }
    return false;
}

const OperateActivityMgr::OperateActivity* OperateActivityMgr::CurrentDaiBiMallAct() const {
    if (m_currentDaiBiMallId == 0)
        return nullptr;
    for (const OperateActivity& activity : m_activities)
        if (activity.m_id == m_currentDaiBiMallId)
            return &activity;
    return nullptr;
}
