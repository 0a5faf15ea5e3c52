#pragma once

#include <vector>

#include <cstdint>
#include <map>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

class AchievementDef;

// The achievements of the role in play. Only the current achievement and the per-role cache are
// here so far; the achievements subsystem completes it.
class ChengJiuManager : public SingleInstance::SingleInstance<ChengJiuManager> {
public:
    std::int32_t currentChengJiuId = 0;
    std::int32_t currentChengJiuPoint = 0;
    // An achievement waits to be claimed.
    bool isDotShow = false;
    // The achievements the next medal needs are all done.
    bool isAllDone = false;
    // Every achievement row by group id, in table order; built on first need.
    std::map<std::int32_t, std::vector<const AchievementDef*>> m_GroudIdDic;
    // The server's achievement records by group id.
    std::map<std::int32_t, std::vector<ProtoNetWorkMessage::achieve_infos>> m_changeDic;
    // Per-role achievement progress by achievement id.
    std::map<std::int32_t, std::int32_t> m_progress;

    void RequestAchieveInfo() {
        const ProtoNetWorkMessage::c2gs_get_achieve_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_achieve_info);
    }
    // Forgets the cache of the current role.
    void Destroy() {
        m_progress.clear();
        currentChengJiuId = 0;
    }

    struct Achievement {
        bool m_finished = false;
        std::int32_t m_count = 0;
        // The first number of its row's type data.
        std::int32_t m_need = 0;
    };
    std::vector<Achievement> m_achievements;
    // Some unfinished achievement has reached its needed count.
    bool SetRedDotReminder() const {
        for (const Achievement& a : m_achievements)
            if (!a.m_finished && a.m_count >= a.m_need)
                return true;
        return false;
    }
};
