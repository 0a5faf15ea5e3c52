#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/hub/AllPlayActivity.h"
#include "core/OrderedMap.h"
#include "core/SingleInstance.h"

class Daily_goalDef;
class Liveness_awardDef;
namespace ProtoNetWorkMessage {
class gs2c_all_daily_goal_info;
class gs2c_daily_goal_info_update;
class gs2c_get_liveness_award;
}  // namespace ProtoNetWorkMessage

// One daily goal with its table row and today's counts.
class DailyInfoData {
public:
    const Daily_goalDef* m_def = nullptr;
    // Completions today.
    std::int32_t m_doneCount = 0;
    // The condition count reached inside the current completion.
    std::int32_t m_hasConditionNum = 0;

    // The player's level and rebirth level reach the two values of the row's condition.
    bool canDo() const;
    // The done count reaches the row's maximum.
    bool IsDone() const;

private:
    mutable std::int32_t NeedLv = 0;
    mutable std::int32_t NeedZsLv = 0;
};

// One liveness box; whether it is taken is read from DailyManager::m_livenessAward.
class LivenessInfoData {
public:
    const Liveness_awardDef* m_def = nullptr;
    bool m_bDone = false;
};

// The daily goals and liveness of the role in play. Built from the tables at first use and
// discarded on a return to role choice or a logout; the server's messages carry every new count,
// so nothing here resets at a change of day.
class DailyManager : public SingleInstance::SingleInstance<DailyManager> {
public:
    DailyManager();

    // Keyed by Liveness_awardDef::m_id, in table order.
    OrderedMap<std::int32_t, LivenessInfoData> m_livenessList;
    // Keyed by Daily_goalDef::m_id, in table order.
    OrderedMap<std::int32_t, DailyInfoData> m_dic;
    // The hall's rows as last built (emptied when the hall page goes).
    std::vector<AllPlayActivity::PlayActInfo> PlayActInfoList;
    // The largest threshold of the liveness boxes; 0 for an empty table.
    std::int32_t m_maxLiveness = 0;
    std::int32_t m_livenessNow = 0;
    // Box id is taken when bit 1 << (id mod 32) is set.
    std::int32_t m_livenessAward = 0;

    void InitNetMsg(const ProtoNetWorkMessage::gs2c_all_daily_goal_info& message);
    void InitNetMsg(const ProtoNetWorkMessage::gs2c_daily_goal_info_update& message);
    void InitNetMsg(const ProtoNetWorkMessage::gs2c_get_liveness_award& message);

    // The goal of that id, or null.
    const DailyInfoData* Find(std::int32_t id) const { return m_dic.Find(id); }
    DailyInfoData* Find(std::int32_t id) { return m_dic.Find(id); }
    // Whether box id's bit is set in the taken mask.
    bool IsBoxTaken(std::int32_t id) const;
    // True for the all-day text (language text 30088), else while the server's time of day lies
    // strictly inside one of the ";"-separated windows "H:MM-H:MM". An unreadable window ends the
    // test (logged): the answer is then whether an earlier window held.
    static bool CheckActivityIsOpen(const std::string& actInfoTime);

private:
    void SetGoal(std::int32_t id, std::int32_t hasCondition, std::int32_t done);
    static void Refresh();
};
