#include "activity/operate/FirstPayGroupBuyMgr.h"

#include <algorithm>

#include "activity/operate/OperateActivityMgr.h"
#include "activity/operate/OperatePageRules.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "ui/framework/UIEventManager.h"

const std::vector<ProtoNetWorkMessage::operate_activity>& FirstPayGroupBuyMgr::FirstPayActDefList() {
    m_firstPayActDefList =
        OperateActivityMgr::instance().GetOperateActivitysByType(eOperateActivityType::ShouChongTuanGou);
    return m_firstPayActDefList;
}

std::vector<std::int32_t> FirstPayGroupBuyMgr::GetGroup(std::int32_t actId) {
    m_tabGroupPeople.clear();
    m_curShowGroup.clear();
    for (const auto& act : FirstPayActDefList())
        if (act.activity_id() == actId) {
            m_curShowGroup.assign(act.prizes().begin(), act.prizes().end());
            break;
        }
    for (const auto& prize : m_curShowGroup)
        if (std::find(m_tabGroupPeople.begin(), m_tabGroupPeople.end(), prize.to_value()) ==
            m_tabGroupPeople.end())
            m_tabGroupPeople.push_back(prize.to_value());
    return m_tabGroupPeople;
}

std::vector<ProtoNetWorkMessage::operate_activity_prize> FirstPayGroupBuyMgr::GetOneTabGroup(
    std::int32_t tabVal) {
    m_oneTabShowGroup.clear();
    for (const auto& prize : m_curShowGroup)
        if (prize.to_value() == tabVal)
            m_oneTabShowGroup.push_back(prize);
    return m_oneTabShowGroup;
}

bool FirstPayGroupBuyMgr::CheckIsGainOver(std::int32_t id) const {
    if (!_activityData)
        return false;
    for (const auto& entry : _activityData->prizes())
        if (entry.prize_id() == id)
            return entry.v() == 1;
    return false;
}

std::int32_t FirstPayGroupBuyMgr::CheckPrizeState(const ProtoNetWorkMessage::operate_activity_prize& prize,
                                                  const ProtoNetWorkMessage::operate_activity_data& record) {
    if (record.value2() < prize.to_value())
        return 1;
    for (const auto& entry : record.prizes())
        if (entry.prize_id() == prize.prize_id() && entry.v() == 1)
            return 2;
    if (prize.from_value() != 0 && record.value1() < prize.from_value())
        return 1;
    return 0;
}

bool FirstPayGroupBuyMgr::CanShowRedDot(std::int32_t acId) {
    m_redCountList.clear();
    m_curtempGroup.clear();
    _activityData = OperateActivityMgr::instance().GetActivityDataById(acId);
    if (!_activityData)
        return false;
    for (const auto& entry : _activityData->prizes())
        if (entry.v() == 0)
            return true;
    for (const auto& act : FirstPayActDefList())
        if (act.activity_id() == acId) {
            m_curtempGroup.assign(act.prizes().begin(), act.prizes().end());
            break;
        }
    for (const auto& prize : m_curtempGroup) {
        if (_activityData->value2() < prize.to_value() || CheckIsGainOver(prize.prize_id()) ||
            (prize.from_value() != 0 && _activityData->value1() < prize.from_value()))
            continue;
        if (std::find(m_redCountList.begin(), m_redCountList.end(), prize.to_value()) == m_redCountList.end())
            m_redCountList.push_back(prize.to_value());
    }
    UIEM::instance().OnEvent(UIEventEnum::FirstPayTabClick);
    return !m_redCountList.empty();
}

bool FirstPayGroupBuyMgr::HaveCanTakeReward() {
    const auto list = FirstPayActDefList();
    for (const auto& act : list)
        if (CanShowRedDot(act.activity_id()))
            return true;
    return false;
}

bool FirstPayGroupBuyMgr::IsOpen() {
    return OperatePageRules::IsOpen(FirstPayActDefList());
}

void FirstPayGroupBuyMgr::Claim(std::int32_t actId, std::int32_t prizeId, std::string eventName) {
    // A claim the gates refuse is never sent, so it waits for no reply.
    if (OperateActivityMgr::instance().CheckUnLockByActId(actId, false))
        m_pendingEvents.push_back({{actId, prizeId}, std::move(eventName)});
    OperatePageRules::Claim(actId, prizeId, 1);
}

void FirstPayGroupBuyMgr::RecTakeReward(const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg) {
    const auto key = std::make_pair(msg.activity_id(), msg.prize_id());
    const auto pending = std::find_if(m_pendingEvents.begin(), m_pendingEvents.end(),
                                      [&key](const auto& entry) { return entry.first == key; });
    if (pending == m_pendingEvents.end())
        return;
    const std::string eventName = pending->second;
    m_pendingEvents.erase(pending);
    if (msg.ret_code() == 0 && !eventName.empty())
        TrackGameSDKManager::instance().Game_SetEvent(eventName);
}
