/*
 * Keeps the role's achievement records twice, as the flat list of the last full reply and as
 * groups by the row's group id, and works out from them what the bottom button, the red dot and
 * the group buttons show. A full reply replaces both copies; a change updates the list first, then
 * the groups, then raises the change event. The number of claimable records is carried along with
 * each change through an index of the list, so the index has to match the list before it is used.
 * Group tests compare the records received with the table rows of the same group.
 */
#include "tasks/ChengJiuManager.h"

#include <string_view>

#include "config/TableHelper.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "equip/suits/UIEquipHandbookDataMgr.h"
#include "login/EnterGameSteps.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerHooks.h"
#include "world/units/UnitHooks.h"

namespace {

const AchievementDef* Row(std::int32_t id) {
    return AchievementDefManagerInstance::instance().GetDataByID(id);
}

const HonourDef* Medal(std::int32_t id) {
    return HonourDefManagerInstance::instance().GetDataByID(id);
}

}  // namespace

// With no comma, find returns npos and substr takes the whole text, so "50,3" and "50" both give
// 50.
std::int32_t ChengJiuManager::NeedCount(const AchievementDef& row) {
    const std::string_view data(row.m_tpyedata);
    std::int32_t need = 0;
    TableHelper::TryParseInt32(data.substr(0, data.find(',')), need);
    return need;
}

// An id without a row needs 0. Claimable looks up the row itself, so there a missing row means not
// claimable.
std::int32_t ChengJiuManager::NeedCount(std::int32_t achieveId) {
    const AchievementDef* row = Row(achieveId);
    return row ? NeedCount(*row) : 0;
}

// State 0 is the unclaimed state: a record at 10 of 10 with state 0 counts, and the same record
// with state 1 no longer does.
bool ChengJiuManager::Claimable(const ProtoNetWorkMessage::achieve_infos& record) {
    if (record.state() != 0)
        return false;
    const AchievementDef* row = Row(record.id());
    return row && record.count() >= NeedCount(*row);
}

// The groups and the index must both be rebuilt before the button is updated: the button starts
// from m_claimable and, when that is 0, tests a whole group in m_changeDic. Records without a row
// stay in the list but join no group.
void ChengJiuManager::RefrshChengJiu(const ProtoNetWorkMessage::gs2c_get_achieve_info& _info) {
    m_ProtoObj = _info;
    _chengJiuList.clear();
    m_changeDic.clear();
    _chengJiuList.assign(_info.achieve_info().begin(), _info.achieve_info().end());
    currentChengJiuPoint = _info.achieve_point();
    for (const auto& record : _chengJiuList)
        if (const AchievementDef* row = Row(record.id()))
            m_changeDic[row->m_achievegroupID].push_back(record);
    IndexList();
    UpdateBottomButton(m_claimable > 0);
}

void ChengJiuManager::IndexList() {
    // Everything is counted anew, so this may run at any time. For a repeated id emplace keeps the
    // first position and fails for the later ones, which is how repeats are noticed.
    m_listIndex.clear();
    m_listIndex.reserve(_chengJiuList.size());
    m_listRepeats = false;
    m_claimable = 0;
    for (std::size_t i = 0; i < _chengJiuList.size(); ++i) {
        if (!m_listIndex.emplace(_chengJiuList[i].id(), i).second)
            m_listRepeats = true;
        if (Claimable(_chengJiuList[i]))
            ++m_claimable;
    }
    // ListIndexed compares sizes alone. Code that swaps the list for another of the same length
    // has to call IndexList itself, as RefrshChengJiu does.
    m_indexedSize = _chengJiuList.size();
}

// Changes the record in the list and corrects the claimable count without a recount. An id that is
// not in the list changes nothing here.
void ChengJiuManager::UpdateChengJiuCount(std::int32_t chengjiuId, std::int32_t count, std::int32_t state) {
    if (!ListIndexed())
        IndexList();
    const auto update = [&](ProtoNetWorkMessage::achieve_infos& record) {
        // The old contribution is taken off before the fields change and the new one added after.
        // A claimable record set to state 1 takes a total of 3 to 2; one that goes from 9 to 10 of
        // 10 in state 0 takes it from 3 to 4.
        m_claimable -= Claimable(record) ? 1 : 0;
        record.set_count(count);
        record.set_state(state);
        m_claimable += Claimable(record) ? 1 : 0;
    };
    // The index knows just the first position of an id, so with repeats the whole list is walked.
    if (m_listRepeats) {
        for (auto& record : _chengJiuList)
            if (record.id() == chengjiuId)
                update(record);
        return;
    }
    const auto at = m_listIndex.find(chengjiuId);
    if (at == m_listIndex.end())
        return;
    update(_chengJiuList[at->second]);
}

// Applies a batch of changes to the list and then to the groups. The event and the red dot come
// last, so that whoever they wake reads the new records.
void ChengJiuManager::RefrshChangDic(const Records& _infoList) {
    for (const auto& change : _infoList)
        UpdateChengJiuCount(change.id(), change.count(), change.state());
    for (const auto& change : _infoList) {
        const AchievementDef* row = Row(change.id());
        if (!row) {
            // Only the row says which group a record belongs to.
            continue;
        }
        Records& group = m_changeDic[row->m_achievegroupID];
        bool found = false;
        for (auto& record : group)
            if (record.id() == change.id()) {
                record.set_state(change.state());
                record.set_count(change.count());
                found = true;
                break;
            }
        // A record new to its group is appended, which can bring the group up to its row count and
        // so change what the group tests answer.
        if (!found)
            group.push_back(change);
    }
    // The main window by its name: the HUD sits above the achievements it shows.
    if (UIManager::instance().GetUI("UIMain")) {
        if (!ListIndexed())
            IndexList();
        UpdateBottomButton(m_claimable > 0);
        // The total covers the list alone. A changed record that is not in the list is still seen
        // here, because the changes are tested by themselves when the total gave no dot.
        if (!isDotShow && !_infoList.empty())
            UpdateBottomChengjiuBtn(_infoList);
    }
    ProtoNetWorkMessage::gs2c_get_achieve_info_change changed;
    for (const auto& change : _infoList)
        *changed.add_achieve_info() = change;
    UIEM::instance().OnEvent(UIEventEnum::OnAchieveChange, changed);
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::ChengJiu);
}

void ChengJiuManager::UpdateBottomChengjiuBtn(const Records& _listinfos) {
    bool claimable = false;
    for (const auto& record : _listinfos)
        if (Claimable(record)) {
            claimable = true;
            break;
        }
    UpdateBottomButton(claimable);
}

// Something to claim lights the dot at once. Otherwise the dot depends on whether the group needed
// for the next medal is fully claimed.
void ChengJiuManager::UpdateBottomButton(bool claimable) {
    goOn = !claimable;
    isDotShow = claimable;
    if (goOn) {
        const HonourDef* looked = nullptr;
        bool keepLast = false;
        if (currentChengJiuId != 0) {
            if (const HonourDef* medal = Medal(currentChengJiuId))
                looked = Medal(medal->m_next_id);
            else
                keepLast = true;
        } else {
            // Without a medal the first one of the career is looked up: careers 1, 2 and 3 give
            // ids 1100, 1200 and 1300.
            const std::int32_t career = GameGlobalData::instance().playerData().m_info.m_career;
            looked = Medal(career >= 1 && career <= 3 ? career * 100 + 1000 : 0);
        }
        _norDef = looked;
        if (!keepLast && looked)
            CheckisFinishAchieve(looked->m_needachievegroup);
        isDotShow = isAllDone;
    }
    // The handbook's own red state is added to the event alone; isDotShow stays without it, and
    // RefrshChangDic relies on that value.
    UIEM::instance().OnEvent<bool>(UIEventEnum::OnBottomChengJiuBtn,
                                   isDotShow || UIEquipHandbookDataMgr::instance().IsRed());
}

// Leaves its answer in isAllDone: true when the group has as many records as table rows and each
// has state 1. With 5 rows and 4 claimed records it stays false.
void ChengJiuManager::CheckisFinishAchieve(std::int32_t groupid) {
    if (m_GroudIdDic.empty())
        InitAllAchieveList();
    isAllDone = false;
    const auto rows = m_GroudIdDic.find(groupid);
    m_allAhiceve = rows != m_GroudIdDic.end() ? rows->second : std::vector<const AchievementDef*>{};
    const auto records = m_changeDic.find(groupid);
    if (records == m_changeDic.end())
        return;
    m_haveAhiceve = records->second;
    if (m_haveAhiceve.size() != m_allAhiceve.size())
        return;
    isAllDone = true;
    for (const auto& record : m_haveAhiceve)
        if (record.state() != 1)
            isAllDone = false;
}

// Appends without clearing, so callers run it on an empty map; a second run would list each row
// twice. The map holds addresses of table rows, not copies.
void ChengJiuManager::InitAllAchieveList() {
    for (const auto& [id, row] : AchievementDefManagerInstance::instance().data())
        m_GroudIdDic[row.m_achievegroupID].push_back(&row);
}

bool ChengJiuManager::SetRedDotReminder() {
    if (!ListIndexed())
        IndexList();
    isShow = m_claimable > 0;
    return isShow;
}

// Gives no answer itself: it leaves the needed count in _checkCount, which CheckGroupBtnState
// reads straight after the call.
void ChengJiuManager::CheckCanGain(const ProtoNetWorkMessage::achieve_infos& item) {
    _checkCount = NeedCount(item.id());
}

int ChengJiuManager::CheckGroupBtnState(std::int32_t groupid) {
    const auto records = m_changeDic.find(groupid);
    if (records == m_changeDic.end() || _chengJiuList.empty())
        return 0;
    if (m_GroudIdDic.empty())
        InitAllAchieveList();
    const auto rows = m_GroudIdDic.find(groupid);
    const std::size_t rowCount = rows != m_GroudIdDic.end() ? rows->second.size() : 0;
    // Just a complete group can answer 2. With 3 rows and states 1, 1, 0, the open record at 4 of
    // 10 gives 0 and at 10 of 10 gives 1; with no state 0 left the answer is 2.
    if (records->second.size() == rowCount) {
        isDone = true;
        for (const auto& record : records->second) {
            if (record.state() != 0)
                continue;
            isDone = false;
            CheckCanGain(record);
            if (record.count() >= _checkCount)
                return 1;
        }
        return isDone ? 2 : 0;
    }
    // Some rows have no record yet, so the group cannot be finished and the answer is 1 or 0.
    isDone = false;
    for (const auto& record : records->second) {
        if (record.state() != 0)
            continue;
        CheckCanGain(record);
        if (record.count() >= _checkCount)
            return 1;
    }
    return 0;
}

ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("ChengJiuManager.RequestAchieveInfo",
                                             [] { ChengJiuManager::instance().RequestAchieveInfo(); });
    WorldExitSteps::RoleReset().Register("ChengJiuManager", [] {
        // Asking first keeps a logout from creating the manager just to reset it.
        if (ChengJiuManager::HasInstance())
            ChengJiuManager::instance().Destroy();
    });
}

ORRIN_REGISTER {
    // The medal the role wears comes with every entry; the medal window and the character
    // window show it from here.
    PlayerHooks::PropertyMedal().Set(
        [](std::int32_t medal) { ChengJiuManager::instance().currentChengJiuId = medal; });
    PlayerHooks::AchievementPoints().Set(
        [](std::int32_t points) { ChengJiuManager::instance().currentChengJiuPoint = points; });
}

ORRIN_REGISTER {
    UnitHooks::OwnStateChanged().Set(UnitProperty::ChengJiuPoint, [](std::int64_t value) {
        // The same field is also written by the full reply and by the AchievementPoints hook; the
        // latest write stands. The value arrives as 64 bits and is narrowed to the field's 32.
        ChengJiuManager::instance().currentChengJiuPoint = static_cast<std::int32_t>(value);
    });
}
