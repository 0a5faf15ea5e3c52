#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"

// The manager of the operator-configured activities; their receive and claim logic lives in the
// hot-update module.
class OperateActivityMgr : public SingleInstance::SingleInstance<OperateActivityMgr> {
public:
    // Read by the hot-update code.
    bool m_goldDrawReq = false;

    // One exchange of a voucher mall: its limit, how often it was used (when the server said),
    // and its first cost item.
    struct MallPrize {
        std::int32_t m_limit = 0;
        std::optional<std::int32_t> m_used;
        std::int32_t m_costItemId = 0;
        std::int32_t m_costCount = 0;
    };
    struct OperateActivity {
        std::int32_t m_id = 0;
        std::int32_t m_type = 0;
        std::vector<MallPrize> m_prizes;
        // Server seconds of its window, and the picture of its main-view entry.
        std::int64_t m_startTime = 0;
        std::int64_t m_endTime = 0;
        std::string m_uiResource03;
    };
    // The server-configured activities, in the server's order.
    std::vector<OperateActivity> m_activities;
    // The item ids that serve as the token mall's currency.
    std::vector<std::int32_t> DaiBiItemList;
    // The token mall remembered last, by id (0: none).
    std::int32_t m_lastDaiBiMallId = 0;
    // The first prize of the current voucher mall (type 101, else the one looked at last) can be
    // exchanged now.
    bool HaveCanDuiHuanInDaiBiMall();
    // A token mall (type 101) runs now on the server clock; the first such one becomes current.
    bool DaiBiMallIsOpen();
    // The current token mall, or null.
    const OperateActivity* CurrentDaiBiMallAct() const;

    // Asks the hot-update code for the activity data; refused (and logged) within 5 s of real
    // time of the previous request.
    void ReqData();
    // Tells the hot-update code, drops its timer and forgets the manager.
    void OnDestroy();

    // The hot-update code's refresh timer, if it armed one.
    TimeTaskManager::TaskPtr m_timer;

private:
    std::int32_t m_currentDaiBiMallId = 0;
    bool m_hasRequested = false;
    float m_lastRequest = 0;
};
