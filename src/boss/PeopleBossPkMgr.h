#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "helpers/DateTime.h"
#include "protocol/block_320xx.pb.h"

// The people-boss fight of the open-server window: its time window and the boss groups, each
// with a reward the server marks as claimable once the group is done.
class PeopleBossPkMgr : public SingleInstance::SingleInstance<PeopleBossPkMgr> {
public:
    using TeamData = ProtoNetWorkMessage::people_boss_team_data;

    // The 1-based position of the group the panel shows.
    std::int32_t m_curIndex = 1;
    // The group whose reward was asked for last.
    std::int32_t m_getRewardsId = 0;

    const std::vector<TeamData>& TeamDataList() const { return m_teamDataList; }
    void set_TeamDataList(std::vector<TeamData> list) { m_teamDataList = std::move(list); }

    void InitData(const ProtoNetWorkMessage::gs2c_people_boss& msg);
    // Strictly between the start and the end, server seconds.
    bool GetPeopleBossIsOpen(std::int64_t now) const { return startTime < now && now < endTime; }
    bool GetPeopleBossIsOpen() const;
    std::string GetTime() const;
    std::string GetTips() const;
    bool GetPeopleBossPkState() const;
    // The claimed group is marked claimed until the next data reply.
    void SetPeopleBossTeamData();
    // Asks for a group's reward; the reply marks the group kept here.
    void RequestAward(std::int32_t id);
    // The group at a 0-based position, or null.
    const TeamData* GetPeopleBossTeamData(int index) const;
    std::int32_t startTimeSeconds() const { return startTime; }
    std::int32_t endTimeSeconds() const { return endTime; }

private:
    void UpdateRedDots() const;

    std::vector<TeamData> m_teamDataList;
    std::int32_t startTime = 0;
    std::int32_t endTime = 0;
    DateTime m_StartTime;
    DateTime m_EndTime;
};
