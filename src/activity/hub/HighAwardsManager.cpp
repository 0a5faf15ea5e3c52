/*
 * Builds the seven awards from config and turns the server's bit mask into one state per day.
 * SetAllHighRewards must run before SetAwardsState, which takes the length of stateList from the
 * awards built. UpdateAwardsState then locks the days still to come, and HasRedDot reads the
 * result.
 */
#include "activity/hub/HighAwardsManager.h"

#include "activity/hub/ActivityText.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "config/TableHelper.h"
#include "helpers/GameHelpers.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"

HighAwardsData::HighAwardsData() {
    if (const ActivityDef* row = ActivityDefManagerInstance::instance().GetDataByID(38))
        m_ids = TableHelper::GetIntArray(row->m_reward.view(), ";");
}

HighAwardsData::HighAwardsData(std::int32_t id) : m_id(id) {
    const ActivityPrizeDef* row = ActivityPrizeDefManagerInstance::instance().GetDataByID(id);
    if (!row)
        return;
    const GamePlayerInfo& info = GameHelpers::playerData().m_info;
    // Common items first, then the career's: the reverse of a reward prize.
    AppendPrizeItems(row->m_awardItems.view(), info.m_sex, m_props);
    // Any career other than 1, 2 or 3 gets the common items alone.
    const TableString* career = info.m_career == 1   ? &row->m_zhanShiAwardItems
                                : info.m_career == 2 ? &row->m_faShiAwardItems
                                : info.m_career == 3 ? &row->m_daoShiAwardItems
                                                     : nullptr;
    if (career)
        AppendPrizeItems(career->view(), info.m_sex, m_props);
}

void HighAwardActivityData::Construct(const ActivityDef* def) {
    RewardActivityDataBase::Construct(def);
    m_panelType = eActivityPanelType::HighAward;
    if (def) {
        mname = def->m_des.view();
        m_id = def->m_iD;
    }
    // Construct must run on an object already held by a shared_ptr; otherwise weak_from_this gives
    // an empty pointer and the dot never reaches the activity.
    auto node = std::make_shared<RedDot::ZRedDotHighAwardsReminder>();
    node->mEdot = RedDot::ZRedDotEnum::HighAwardsReminder;
    node->m_id = m_id;
    // The node outlives a rebuild of the activities; a dropped activity is left alone.
    std::weak_ptr<ActivityDataBase> weak = weak_from_this();
    node->ShowHideDot = [weak](bool show) {
        if (const auto held = weak.lock())
            held->SetReminder(show);
    };
    RedDot::ZRedDotMgr::instance().InitRedDot(node);
}

void HighAwardsManager::SetAllHighRewards() {
    if (!m_allHighAwards.empty())
        return;
    // Keys are day numbers, so row 1403 is stored under 3.
    for (std::int32_t id = 1401; id <= 1407; ++id)
        m_allHighAwards.emplace(id - 1400, HighAwardsData(id));
}

// Rebuilds the list from the mask: 5 is binary 101, so days 1 and 3 become Yet and the rest Can.
// On the first arrival later days stay Can until UpdateAwardsState is called; after that the lock
// is applied here with m_day.
void HighAwardsManager::SetAwardsState(std::int32_t state) {
    const bool had = !stateList.empty();
    if (had && m_day == 0)
        return;
    stateList.clear();
    // The test against 32 keeps the shift within the mask's width.
    for (std::size_t i = 0; i < m_allHighAwards.size(); ++i)
        stateList.push_back(i < 32 && (static_cast<std::uint32_t>(state) >> i & 1u)
                                ? HighAwardState_Type::Yet
                                : HighAwardState_Type::Can);
    if (had)
        UpdateAwardsState(m_day);
}

// Day 3 locks indices 3 to 6, which are days 4 to 7. It only ever locks; days open again when
// SetAwardsState rebuilds the list.
void HighAwardsManager::UpdateAwardsState(std::int32_t day) {
    if (day == 0)
        return;
    for (std::size_t i = 0; i < stateList.size(); ++i)
        if (static_cast<std::int64_t>(i) >= day)
            stateList[i] = HighAwardState_Type::Cant;
}

bool HighAwardsManager::HasRedDot() const {
    // Covers the unknown day -1, day 0 and a list not yet filled.
    if (m_day < 1 || m_day > static_cast<std::int32_t>(stateList.size()))
        return false;
    return stateList[static_cast<std::size_t>(m_day - 1)] == HighAwardState_Type::Can;
}

ORRIN_REGISTER {
    WorldExitSteps::RoleReset().Register("HighAwardsManager", [] {
        // Asking first avoids creating an instance just to destroy it.
        if (HighAwardsManager::HasInstance())
            HighAwardsManager::instance().Destroy();
    });
}
