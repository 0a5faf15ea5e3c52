/*
 * Holds one table row per forecast with its state, and the manager that owns the entries. They
 * live in m_dataDict and are found by id through m_index; the raw pointers handed out point into
 * them, so they must not be kept over a Reset or InitWithMsg. The accessors for the current
 * forecast go through m_curForecastID.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/tables/TasksGuide.h"
#include "core/SingleInstance.h"

namespace ProtoNetWorkMessage {
class gs2c_get_foreshow_info;
}

// One forecast: a row of the forecast table with its state.
class ForecastData {
public:
    // e_fs_invalid is the answer for an id that has no entry, and the state of an entry until
    // InitWithMsg sets one.
    enum class EForecastState : std::int32_t {
        e_fs_invalid = 0,
        e_fs_not_trigger = 1,
        e_fs_not_reach = 2,
        e_fs_can_reach = 3,
        e_fs_complete = 4,
    };
    // These are compared with numbers read from the table, so the values are fixed. e_hero is 3
    // here but 4 in ECondType.
    enum class EContentType : std::int32_t { e_ct_reward = 1, e_ct_system = 2, e_hero = 3 };
    enum class ECondType : std::int32_t { e_tct_level = 1, e_tct_task = 2, e_tct_system = 3, e_hero = 4 };

    explicit ForecastData(std::int32_t forecastId);
    static std::shared_ptr<ForecastData> Build(std::int32_t id) { return std::make_shared<ForecastData>(id); }

    const ForecastRewardDef& GetForecastDef() const { return m_frd; }
    std::int32_t ContentType() const { return m_frd.m_forecast_type; }
    std::int32_t TriggerType() const { return m_frd.m_tri_cond_type; }
    std::int32_t CompleteType() const { return m_frd.m_comp_cond_type; }
    std::int32_t ForecastID() const { return m_frd.m_id; }
    EForecastState State() const { return m_state; }
    void set_State(EForecastState s) { m_state = s; }
    const std::string& DestinyUI() const { return m_destinyUI; }
    int TabIndex() const { return m_tabIndex; }
    const std::string& EffectBtn() const { return m_effectBtn; }
    int OffsetX() const { return m_offsetX; }
    int OffsetY() const { return m_offsetY; }
    int HeroCfgID() const { return m_heroCfgID; }

    ForecastRewardDef m_frd;
    EForecastState m_state = EForecastState::e_fs_invalid;
    std::string m_destinyUI;
    // Stays -1 when the row's UI text has fewer than three parts.
    int m_tabIndex = -1;
    std::string m_effectBtn;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_heroCfgID = 0;
};

// Every forecast by id, the one shown, and the checks that move them on.
class ForecastDataMgr : public SingleInstance::SingleInstance<ForecastDataMgr> {
public:
    using EForecastState = ForecastData::EForecastState;
    using ECondType = ForecastData::ECondType;
    static constexpr std::int32_t INVALID_ID = -1;

    void Reset();
    void InitWithMsg(const ProtoNetWorkMessage::gs2c_get_foreshow_info& msg);
    void RefreshForecastSys();
    void UpdateAllForecdastState();
    void ChooseNextForecastIDToShow();
    void UpdateForecastStateWithID(std::int32_t id);
    void UpdateForecastStateWithData(ForecastData& data);
    EForecastState GetForecastStateWithID(std::int32_t id) const;
    EForecastState GetCurForecastState() const { return GetForecastStateWithID(m_curForecastID); }
    void SetForecastStateWithID(std::int32_t id, EForecastState s);
    void SetCurForecastState(EForecastState s) { SetForecastStateWithID(m_curForecastID, s); }
    // Returns a copy, so it stays valid after a reset; an unknown id gives a default row.
    ForecastRewardDef GetForecastDefWithID(std::int32_t id) const;
    ForecastRewardDef GetCurForecastDef() const { return GetForecastDefWithID(m_curForecastID); }
    std::int32_t GetCurForecastID() const { return m_curForecastID; }
    ForecastData* GetCurrentData() const;
    bool HasForecastShowing() const { return m_curForecastID != INVALID_ID; }
    bool IsFromForecast() const { return isFromForecast; }
    void set_IsFromForecast(bool b) { isFromForecast = b; }
    const std::shared_ptr<ForecastData>& LastData() const { return m_lastData; }

    bool IsConditionReachTrigger(ECondType type, std::int32_t value) const;
    bool IsConditionReach(ECondType type, const std::string& cond) const;
    bool IsHeroComplete(ECondType type, const std::string& cond) const;

    bool m_hasInit = false;
    std::int32_t m_curForecastID = INVALID_ID;
    // Every forecast in table order, with its place by id.
    std::vector<std::shared_ptr<ForecastData>> m_dataDict;
    // Positions in m_dataDict, which stay valid because entries are only appended, and both
    // containers are cleared together.
    std::unordered_map<std::int32_t, std::size_t> m_index;
    // Filled by UpdateAllForecdastState, and current only as of its last run.
    std::vector<std::int32_t> m_notReachIDList;
    std::vector<std::int32_t> m_canReachIDList;
    bool isFromForecast = false;
    // Shares ownership, so the forecast last acted on stays alive after Reset clears m_dataDict.
    std::shared_ptr<ForecastData> m_lastData;

private:
    // Null for an unknown id, which includes INVALID_ID as long as no row uses it.
    ForecastData* Find(std::int32_t id) const;
};
