#pragma once

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"
#include "protocol/block_322xx.pb.h"

// The abyss bosses. Only the first request and the per-role clean-up are here so far.
class SYBossManager : public SingleInstance::SingleInstance<SYBossManager> {
public:
    // The window's refresh timer and the timer of the next server day.
    TimeTaskManager::TaskPtr m_windowTask;
    TimeTaskManager::TaskPtr m_nextDayTask;
    bool m_canTakeTicket = false;
    // The ticket's item id, as the boss data names it.
    std::int32_t TicketTtemId = 0;
    bool m_canChallenge = false;
    // The level of unlock row 40 is reached and a ticket can be taken or a boss challenged.
    bool ShowRedDot() const;

    void ReqData() {
        const ProtoNetWorkMessage::c2gs_abyss_boss_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_abyss_boss_info);
    }
    void OnDestroy() {
        if (TimeTaskManager::HasInstance()) {
            TimeTaskManager::instance().RemoveTask(m_windowTask);
            TimeTaskManager::instance().RemoveTask(m_nextDayTask);
        }
        Destroy();
    }
};
