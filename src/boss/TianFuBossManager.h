#pragma once

#include <cstdint>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"

// The talent-boss state of the player.
class TianFuBossManager : public SingleInstance::SingleInstance<TianFuBossManager> {
public:
    TianFuBossManager();
    std::int32_t MyEnergy = 0;
    std::int32_t MaxEnergy = 0;
    bool m_isUnlock = false;
    // The talent-boss copy is entered: its leave display shows.
    bool isLeaveShow = false;
    // The energy the current boss costs.
    std::int32_t m_curBossCost = 0;
    std::int32_t m_poolLevel = 0;
    std::int32_t m_maxPoolLevel = 0;
    std::int32_t m_lvUpItemId = 0;
    std::int32_t m_lvUpItemCount = 0;
    // The energy item and the pool level-up item, as the boss data names them.
    std::int32_t EnergyItemId = 0;
    std::int32_t PoolLvUpItemID = 0;
    // The server day from which the talent boss opens (the opening day is day 1).
    std::int32_t m_unLockDay = 0;
    // Open for the player's level and the server's age; otherwise, with `showNotice`, tells the
    // level or the day still needed.
    bool CheckUnLock(bool showNotice) const;
    bool HaveCanChanllengeBoss() const { return m_isUnlock && MyEnergy >= m_curBossCost; }
    // Below the top level and the bag holds the level-up items.
    bool CanLvUp() const;

    void RequestData() {
        const ProtoNetWorkMessage::c2gs_talent_boss_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_talent_boss_info);
    }
    void OnDestroy() { Destroy(); }
};
