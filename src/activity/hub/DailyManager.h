#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/AllPlayActivity.h"
#include "core/SingleInstance.h"

class Daily_goalDef;
class Liveness_awardDef;

// One daily play of the role with its table row.
class DailyInfoData {
public:
    const Daily_goalDef* def = nullptr;
    // Times done today.
    std::int32_t m_doneCount = 0;

    // The player's level and rebirth level reach the two values of the row's condition.
    bool canDo() const;
    // The done count reaches the row's maximum.
    bool IsDone() const;
};

// The daily activities of the role in play; made empty again after logout or a return to role
// choice. The activity subsystem completes it.
class DailyManager : public SingleInstance::SingleInstance<DailyManager> {
public:
    std::vector<AllPlayActivity::PlayActInfo> PlayActInfoList;
    // The liveness rewards, in table order.
    std::vector<const Liveness_awardDef*> m_livenessList;
    // Bit n set: the reward of row id n (mod 32) was taken.
    std::int32_t m_livenessAward = 0;
    std::int32_t m_livenessNow = 0;
    // The daily plays.
    std::vector<DailyInfoData> m_dic;

    // The first play of that row id, or null.
    const DailyInfoData* Find(std::int32_t id) const;
    // True for the always-open marker (language text 30088), else while the server's local time
    // of day lies in one of the ";"-separated windows "HH:MM-HH:MM".
    static bool CheckActivityIsOpen(const std::string& actInfoTime);
};
