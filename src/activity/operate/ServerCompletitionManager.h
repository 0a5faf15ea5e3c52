#pragma once

#include <cstdint>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_320xx.pb.h"

// The open-server competitions. Only the first requests are here so far.
class ServerCompletitionManager : public SingleInstance::SingleInstance<ServerCompletitionManager> {
public:
    struct Competition {
        std::int32_t type = 0;
        // Server seconds.
        std::int64_t startTime = 0;
        std::int64_t endTime = 0;
        bool finished = false;
    };
    std::vector<Competition> m_competitions;
    // The competition types the open-server panel shows (level, battle power, wing, medal, tower).
    std::vector<std::int32_t> m_watchTypes{1, 2, 3, 4, 5};

    // Some competition of the type runs now on the server clock and is flagged finished.
    bool GetServerCompletitionStateByType(std::int32_t type) const;
    bool GetServerCompletitionState() const;
    bool HaveOpenServerCompetitionActivity() const;

    void RequestOpenServerData() {
        const ProtoNetWorkMessage::c2gs_people_boss boss;
        MapServer::instance().Send(&boss, ProtoNetWorkMessage::GameCode::cmd_c2gs_people_boss);
        const ProtoNetWorkMessage::c2gs_openserver_activity activity;
        MapServer::instance().Send(&activity, ProtoNetWorkMessage::GameCode::cmd_c2gs_openserver_activity);
    }
};
