#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"
#include "helpers/DateTime.h"
#include "instance/Spend.h"
#include "instance/TargetManager.h"
#include "items/model/PropData.h"

class Guild_purgatoryDef;
class Guild_purgatory_special_awardDef;
class Copy_infoDef;
class MonsterPropertyDef;
namespace ProtoNetWorkMessage {
class gs2c_league_guild_purgatory_info;
class offline_item;
}  // namespace ProtoNetWorkMessage

// One layer of the guild purgatory, from its table row.
class GuildPurgatoryData {
public:
    explicit GuildPurgatoryData(const Guild_purgatoryDef* def);

    std::int32_t m_purgatoryLayer = 0;
    std::int32_t m_fighting = 0;
    const Copy_infoDef* m_copy = nullptr;
    // The monster of the first entry of the layer's monster list.
    const MonsterPropertyDef* m_boss = nullptr;
    std::vector<PropData> m_monsterProps;
    const Guild_purgatoryDef* m_def = nullptr;
    bool m_isPass = false;
    // The kill targets by their place in the monster list.
    std::map<std::int32_t, TargetMonster> m_dic;
    std::vector<PropData> m_WaveShowAwardProps;
    std::vector<PropData> m_awardProps;

    std::string bossName() const;
    std::int32_t bossLevel() const;
    std::string sprite() const;
    const std::map<std::int32_t, TargetMonster>& monster() const { return m_dic; }
    bool isPass() const { return m_isPass; }
    void SetIsPass(bool pass) { m_isPass = pass; }
};

// The award of a run finished within its time limit (minutes).
class GuildPurgatorySpecialAwardData {
public:
    explicit GuildPurgatorySpecialAwardData(const Guild_purgatory_special_awardDef& def);
    const Guild_purgatory_special_awardDef* m_def = nullptr;
    std::vector<PropData> m_awardProps;
    std::int32_t timeLimit() const;
};

// The guild purgatory: its layers, fight-up steps and special awards from the tables, the attempts
// and steps the server reports, the wave fought, and the day-change watch that asks again.
class GuildPurgatoryManager : public SingleInstance::SingleInstance<GuildPurgatoryManager> {
public:
    GuildPurgatoryManager();
    ~GuildPurgatoryManager();

    OrderedMap<std::int32_t, std::shared_ptr<GuildPurgatoryData>> m_data;
    OrderedMap<std::int32_t, Spend> m_spend;
    OrderedMap<std::int32_t, std::shared_ptr<GuildPurgatorySpecialAwardData>> m_specialAward;
    std::int32_t m_spendPromote = 0;
    std::int32_t m_plus = 0;
    std::int32_t m_deltaPlus = 0;
    std::int32_t m_cost = 0;
    std::int32_t m_currentWave = 0;
    std::int32_t m_showWave = 1;
    std::int32_t m_surplus = 1;
    bool m_isInit = false;
    float m_surplusCopyTime = 0;
    TimeTaskManager::TaskPtr m_updateSurplusTask;
    TimeTaskManager::TaskPtr requesTasktimeTask;
    DateTime _mLastUpdateSurplusTime;
    bool hasReceiveFlg = false;

    std::int32_t maxWave() const { return static_cast<std::int32_t>(m_data.size()); }
    bool isMaxPlus() const { return m_spendPromote >= static_cast<std::int32_t>(m_spend.size()); }
    std::int32_t MaxPlus() const;
    const Spend* GetSpend(std::int32_t step) const { return m_spend.Find(step); }
    GuildPurgatoryData* Get(std::int32_t layer) const;
    GuildPurgatoryData* current() const { return Get(m_currentWave); }
    // The first award, in table order, whose limit in minutes covers that many seconds.
    GuildPurgatorySpecialAwardData* GetSpecialAwardWithEndTime(std::int32_t seconds) const;
    void SetSurplus(std::int32_t n) { m_surplus = n < 0 ? 0 : n; }
    void RequestFirstInit();
    void RequestGuildPurgatoryInfo();
    bool RequestFightUp();
    bool RequestBeginGuildPrugatory();
    void AddUpdatEpurgatoryCountTimeTask();
    void UpdatEpurgatoryCount();
    void RemoveRequestTimeTask();
    void Init(const ProtoNetWorkMessage::gs2c_league_guild_purgatory_info& msg);
    void Plus(std::int32_t step);
    void PlusSuccess();
    void ResetSuccess();
    void ChallengeFail() { ResetSuccess(); }
    void SetGuildPurgatoryCopyWave(std::int32_t wave);
    // Whole minutes since the run began, rounded up.
    void CompleteGuildPurgatoryCopy();
};
