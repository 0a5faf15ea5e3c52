#pragma once

#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeTask.h"

// The persistent object that runs, once per frame, what the socket workers queued for the main
// thread, and watches the heartbeat's answers.
class NetworkCheck : public SingleInstance::ComponentSingleInstanceDontDestroy<NetworkCheck> {
public:
    void OnUpdate() override;

    void OpenHeartBeatCheck();
    // Called right after each regular heartbeat.
    void OnSendHeartBeat();
    // The answer time-out of the latest heartbeat.
    void OverTime();
    void OnReceiveHeartBeat();
    void CloseHeartbeatCheck();
    void Clear();
    // The start-up check: without a network the no-network hint.
    void InternetReachability();

    int m_sendHeartbeatCount = 0;
    int m_currentCount = 0;
    int m_targetHeartbeatCount = 4;
    std::shared_ptr<TimeTask> m_timetask;
    std::vector<std::shared_ptr<TimeTask>> m_timetaskList;
    bool isOpenHeartBeatCheck = false;
};
