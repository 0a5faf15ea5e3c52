#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"
#include "helpers/DateTime.h"
#include "pvp/SandCityWarActivityData.h"

namespace ProtoNetWorkMessage {
class gs2c_shabake_info;
class gs2c_update_shabake_info;
class gs2c_update_shabake_score;
class shabake_score;
}  // namespace ProtoNetWorkMessage
class ActivityDataBase;

// The castle siege's keeper of its activity: the activity manager hands it the siege activity at
// each build instead of registering it, and passes on the siege's open and close pushes. It keeps
// the score list, announces the score thresholds guilds cross and the statues' holders.
class SandCityManager : public SingleInstance::SingleInstance<SandCityManager> {
public:
    static constexpr std::int32_t kStatues[3] = {210002, 210003, 210004};
    // The main view's notice comes this long before the start.
    static constexpr float kNoticeLead = 180;

    ~SandCityManager();
    void Init(std::shared_ptr<ActivityDataBase> data);
    void WillOpen(std::int32_t startTime, std::int32_t endTime);
    void Close(std::int32_t startTime, std::int32_t endTime);
    void InitMsg(const ProtoNetWorkMessage::gs2c_shabake_info& msg);
    void UpdateMsg(const ProtoNetWorkMessage::gs2c_update_shabake_info& msg);
    void UpdateScore(const ProtoNetWorkMessage::gs2c_update_shabake_score& msg);
    // The pre-start timer's action: hands the war's window to the main view's notice.
    void SandCityTimeUpdate();
    bool isWinner(std::int64_t leagueID) const;
    const std::vector<std::shared_ptr<ProtoNetWorkMessage::shabake_score>>& ScoreInfo() const {
        return mscoreInfo;
    }
    // The holder of statue slot 0, 1 or 2; empty while nobody holds it or without an entry.
    const std::string& LeagueName(int slot) const;
    // The main view's way into the war: the guild window's castle tab, with a hint by war state.
    void OnClickMainUI();
    void OpenGuildSand();
    void RequestEnterSandCity();

    // The siege activity's id; 0 before the first build.
    std::int32_t id = 0;
    std::shared_ptr<SandCityWarActivityData> m_Data;
    // The application window as the castle-war activity sets it.
    DateTime sandcityStartTime;
    DateTime sandcityEndTime;
    std::int32_t m_WonScore = 0;
    // Score threshold -> language id of its announcement, in insertion order.
    std::vector<std::pair<std::int32_t, std::int32_t>> m_MsgScoreDic;
    TimeTaskManager::TaskPtr timetask;

private:
    void ArmTimer();
    std::vector<std::shared_ptr<ProtoNetWorkMessage::shabake_score>> mscoreInfo;
    // Never set by the client; kept for the confirm the server may one day ask for.
    bool IsCanInSandCity = false;
};
