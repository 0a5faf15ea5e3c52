#include "net/NetworkCheck.h"

#include "core/ActionList.h"
#include "core/TimeTaskManager.h"
#include "net/HeartBeat.h"
#include "net/MapServer.h"
#include "net/NetworkHelper.h"
#include "platform/Device.h"

void NetworkCheck::OnUpdate() {
    ActionList::instance().Update();
}

void NetworkCheck::OpenHeartBeatCheck() {
    isOpenHeartBeatCheck = true;
    m_sendHeartbeatCount = 0;
    m_currentCount = 0;
}

void NetworkCheck::OnSendHeartBeat() {
    if (!isOpenHeartBeatCheck)
        return;
    ++m_sendHeartbeatCount;
    m_timetask = TimeTaskManager::instance().AddTask(
        [](const std::any&) { NetworkCheck::instance()->OverTime(); }, 8.0f);
    if (m_timetask)
        m_timetaskList.push_back(m_timetask);
    ++m_currentCount;
    if (m_currentCount > m_targetHeartbeatCount) {
        HeartBeat::End();
        NetworkHelper::OpenTimeout();
    }
}

void NetworkCheck::OverTime() {
    if (!isOpenHeartBeatCheck)
        return;
    // An extra beat, not counted: the regular ones decide the time-out.
    MapServer::instance().SendHeart();
    NetworkHelper::OpenHoldOn();
    m_timetask.reset();
}

void NetworkCheck::OnReceiveHeartBeat() {
    if (!isOpenHeartBeatCheck)
        return;
    m_currentCount = 0;
    if (m_timetask) {
        TimeTaskManager::instance().RemoveTask(m_timetask);
        m_timetask.reset();
    }
    NetworkHelper::CloseHoldOn();
}

void NetworkCheck::CloseHeartbeatCheck() {
    isOpenHeartBeatCheck = false;
    Clear();
}

void NetworkCheck::Clear() {
    for (const auto& task : m_timetaskList)
        TimeTaskManager::instance().RemoveTask(task);
    m_timetaskList.clear();
    m_timetask.reset();
}

void NetworkCheck::InternetReachability() {
    if (Engine::Device::Instance().InternetReachability() == Engine::NetworkReachability::NotReachable)
        NetworkHelper::NotReachable();
}
