/*
 * Forwards data requests and teardown to the hot-update class, with a limit on how often requests
 * go out.
 */
#include "activity/OperateActivityMgr.h"

#include "app/HotFixManager.h"
#include "core/DebugHelper.h"
#include "platform/Time.h"

void OperateActivityMgr::ReqData() {
    const float now = Engine::Time::realTime();
    // Without the flag, a first request at real time 3 would be refused, as 3 - 0 < 5. Refused
    // calls leave m_lastRequest alone.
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
