/*
 * Tracks the state of each forecast for the player and picks the one to show. InitWithMsg builds
 * the entries from the table and the server's list of ids, and until it has run RefreshForecastSys
 * does nothing. A refresh keeps the current forecast while it is unfinished, and otherwise
 * re-evaluates the entries and chooses another. Completion conditions come as table text of kind
 * and value pairs, which the helpers split and check against the player's level and heroes.
 */
#include "ui/hud/ForecastDataMgr.h"

#include <charconv>
#include <string_view>

#include "core/DebugHelper.h"
#include "growth/hero/HeroManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "protocol/block_321xx.pb.h"
#include "tasks/TaskManager.h"
#include "ui/hud/UnlockFunctionManager.h"
#include "world/units/GamePlayerInfo.h"

namespace {

// Returns one part more than there are separators: "a;;b" gives "a", "" and "b", and an empty text
// gives one empty part, so parts[0] always exists. The views point into the caller's text, which
// has to outlive them.
std::vector<std::string_view> SplitViews(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t next = text.find(sep, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos)
            break;
        at = next + 1;
    }
    return parts;
}

// Text that does not start with a number, or a number too large for int, leaves v at 0; "12x"
// reads as 12.
int Int(std::string_view text) {
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

std::int32_t PlayerLevel() {
    return GameHelpers::playerInfo().m_level;
}

// Whether every entry of the completion list holds; `heroMisses` tells a hero entry that misses.
template <class F>
bool EveryEntry(const std::string& cond, F heroMisses) {
    // For "1,60;2,5" the player needs level 60 and heroMisses(5) must be false. These kinds are
    // numbered apart from ECondType, where 2 is a task. Kinds other than 1 and 2 are passed over,
    // and an empty list holds.
    for (std::string_view entry : SplitViews(cond, ';')) {
        if (entry.empty())
            continue;
        const auto parts = SplitViews(entry, ',');
        const int kind = Int(parts[0]);
        const int value = parts.size() > 1 ? Int(parts[1]) : 0;
        if (kind == 1 && PlayerLevel() < value)
            return false;
        if (kind == 2 && heroMisses(value))
            return false;
    }
    return true;
}

}  // namespace

ForecastData::ForecastData(std::int32_t forecastId) {
    if (const ForecastRewardDef* row = ForecastRewardDefManagerInstance::instance().GetDataByID(forecastId)) {
        m_frd = *row;
    } else if (DebugHelper::m_debugError) {
        DebugHelper::LogError(DebugTypeEnum::OtherLog, Format("预告id={0}在配置表中未找到", forecastId),
                              false);
    }
    const std::string uiName = m_frd.m_uiName;
    if (!uiName.empty()) {
        const auto parts = SplitViews(uiName, ';');
        // "Bag;2;BtnUse" sets the panel, tab 2 and the button; with fewer than three parts none of
        // them is set and the tab stays -1.
        if (parts.size() >= 3) {
            m_destinyUI = std::string(parts[0]);
            m_tabIndex = Int(parts[1]);
            m_effectBtn = std::string(parts[2]);
        }
    }
    m_offsetX = m_frd.m_boxWidthOffset;
    m_offsetY = m_frd.m_boxHightOffset;
    const std::string cond = m_frd.m_comp_cond;
    for (std::string_view entry : SplitViews(cond, ';')) {
        const auto parts = SplitViews(entry, ',');
        // With several hero entries the id of the last one is kept.
        if (parts.size() > 1 && Int(parts[0]) == 2)
            m_heroCfgID = Int(parts[1]);
    }
}

void ForecastDataMgr::Reset() {
    m_dataDict.clear();
    m_index.clear();
    m_notReachIDList.clear();
    m_canReachIDList.clear();
    m_hasInit = false;
    m_curForecastID = INVALID_ID;
}

ForecastData* ForecastDataMgr::Find(std::int32_t id) const {
    const auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : m_dataDict[it->second].get();
}

void ForecastDataMgr::InitWithMsg(const ProtoNetWorkMessage::gs2c_get_foreshow_info& msg) {
    Reset();
    for (const auto& entry : ForecastRewardDefManagerInstance::instance().data()) {
        auto data = ForecastData::Build(entry.second.m_id);
        bool claimed = false;
        for (std::int32_t id : msg.foreshow_ids())
            claimed = claimed || id == entry.second.m_id;
        data->m_state = claimed ? EForecastState::e_fs_complete : EForecastState::e_fs_not_trigger;
        // A repeated id keeps its first entry, so m_index and m_dataDict stay one to one.
        if (m_index.contains(entry.second.m_id))
            continue;
        m_index[entry.second.m_id] = m_dataDict.size();
        m_dataDict.push_back(std::move(data));
    }
    m_hasInit = true;
}

bool ForecastDataMgr::IsConditionReachTrigger(ECondType type, std::int32_t value) const {
    switch (type) {
        // e_hero forecasts are triggered by the player's level too; the hero itself matters only
        // for completion.
        case ECondType::e_tct_level:
        case ECondType::e_hero:
            return PlayerLevel() >= value;
        case ECondType::e_tct_task:
            return TaskManager::instance().IsCompleteTask(value);
        case ECondType::e_tct_system:
            // Asked quietly: the refresh runs often and the reason is not the player's to read here.
            return UnlockFunctionManager::IsUnlockByFunctionType(static_cast<Function_Type>(value), false);
        default:
            return false;
    }
}

// The type is not looked at; cond alone decides. A hero entry holds here when IsInActiveWithID
// answers true, and IsHeroComplete asks the reverse, so with a hero entry in the list the two
// can't both hold.
bool ForecastDataMgr::IsConditionReach(ECondType, const std::string& cond) const {
    return EveryEntry(cond, [](int hero) { return !HeroManager::instance().IsInActiveWithID(hero); });
}

bool ForecastDataMgr::IsHeroComplete(ECondType, const std::string& cond) const {
    return EveryEntry(cond, [](int hero) { return HeroManager::instance().IsInActiveWithID(hero); });
}

// Moves the state forward only. The two checks run in sequence, so one call can take an entry from
// not triggered through not reached to its next stage. A system forecast then goes straight to
// complete, while the others wait in e_fs_can_reach.
void ForecastDataMgr::UpdateForecastStateWithData(ForecastData& data) {
    const ForecastRewardDef& row = data.m_frd;
    if (data.m_state == EForecastState::e_fs_not_trigger) {
        if (!IsConditionReachTrigger(static_cast<ECondType>(row.m_tri_cond_type), row.m_tri_cond))
            return;
        data.m_state = EForecastState::e_fs_not_reach;
    }
    if (data.m_state == EForecastState::e_fs_not_reach &&
        IsConditionReach(static_cast<ECondType>(row.m_comp_cond_type), row.m_comp_cond)) {
        data.m_state = row.m_forecast_type == static_cast<int>(ForecastData::EContentType::e_ct_system)
                           ? EForecastState::e_fs_complete
                           : EForecastState::e_fs_can_reach;
    }
}

void ForecastDataMgr::UpdateForecastStateWithID(std::int32_t id) {
    if (ForecastData* data = Find(id))
        UpdateForecastStateWithData(*data);
}

ForecastDataMgr::EForecastState ForecastDataMgr::GetForecastStateWithID(std::int32_t id) const {
    const ForecastData* data = Find(id);
    if (!data)
        return EForecastState::e_fs_invalid;
    const ForecastRewardDef& row = data->m_frd;
    // Hero forecasts are judged afresh on each call, and that answer outranks m_state. The stored
    // state is used only when neither check holds, for example when a level entry in the list is
    // not met.
    if (row.m_comp_cond_type == static_cast<int>(ECondType::e_hero)) {
        const auto type = static_cast<ECondType>(row.m_comp_cond_type);
        if (IsConditionReach(type, row.m_comp_cond))
            return EForecastState::e_fs_can_reach;
        if (IsHeroComplete(type, row.m_comp_cond))
            return EForecastState::e_fs_complete;
    }
    return data->m_state;
}

void ForecastDataMgr::SetForecastStateWithID(std::int32_t id, EForecastState s) {
    if (ForecastData* data = Find(id))
        data->m_state = s;
}

ForecastRewardDef ForecastDataMgr::GetForecastDefWithID(std::int32_t id) const {
    const ForecastData* data = Find(id);
    return data ? data->m_frd : ForecastRewardDef{};
}

ForecastData* ForecastDataMgr::GetCurrentData() const {
    return Find(m_curForecastID);
}

void ForecastDataMgr::UpdateAllForecdastState() {
    // Both lists are rebuilt from scratch in table order; entries not yet triggered and completed
    // ones land in neither.
    m_notReachIDList.clear();
    m_canReachIDList.clear();
    for (const auto& data : m_dataDict) {
        UpdateForecastStateWithData(*data);
        EForecastState state = GetForecastStateWithID(data->ForecastID());
        const ForecastRewardDef& row = data->m_frd;
        if (row.m_comp_cond_type == static_cast<int>(ECondType::e_hero) &&
            IsConditionReach(ECondType::e_hero, row.m_comp_cond))
            state = EForecastState::e_fs_can_reach;
        if (state == EForecastState::e_fs_can_reach)
            m_canReachIDList.push_back(data->ForecastID());
        else if (state == EForecastState::e_fs_not_reach)
            m_notReachIDList.push_back(data->ForecastID());
    }
}

void ForecastDataMgr::ChooseNextForecastIDToShow() {
    UpdateAllForecdastState();
    // A claimable forecast goes before one still in progress; within a list the first in table
    // order wins.
    if (!m_canReachIDList.empty())
        m_curForecastID = m_canReachIDList.front();
    else if (!m_notReachIDList.empty())
        m_curForecastID = m_notReachIDList.front();
    else
        m_curForecastID = INVALID_ID;
}

void ForecastDataMgr::RefreshForecastSys() {
    if (!m_hasInit)
        return;
    // The current forecast is not displaced by another that becomes claimable. Its update may
    // complete it, which the next call then sees and replaces.
    if (HasForecastShowing()) {
        const EForecastState state = GetCurForecastState();
        if (state != EForecastState::e_fs_invalid && state != EForecastState::e_fs_complete) {
            UpdateForecastStateWithID(m_curForecastID);
            return;
        }
    }
    UpdateAllForecdastState();
    ChooseNextForecastIDToShow();
}

// After the reset, refreshes do nothing until InitWithMsg has run again.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("ForecastDataMgr.Reset",
                                         [] { ForecastDataMgr::instance().Reset(); });
}
