#pragma once

#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"

// The manager of the operator-configured activities; their receive and claim logic lives in the
// hot-update module.
class OperateActivityMgr : public SingleInstance::SingleInstance<OperateActivityMgr> {
public:
    // Read by the hot-update code.
    bool m_goldDrawReq = false;

    // Asks the hot-update code for the activity data; refused (and logged) within 5 s of real
    // time of the previous request.
    void ReqData();
    // Tells the hot-update code, drops its timer and forgets the manager.
    void OnDestroy();

    // The hot-update code's refresh timer, if it armed one.
    TimeTaskManager::TaskPtr m_timer;

private:
    bool m_hasRequested = false;
    float m_lastRequest = 0;
};
