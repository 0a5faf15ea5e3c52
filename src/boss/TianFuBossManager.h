#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/PropData.h"

namespace ProtoNetWorkMessage {
class gs2c_talent_boss_info;
class gs2c_buy_energy;
class gs2c_refresh_talent_boss;
class gs2c_advance_boss_level;
class gs2c_talent_boss_mopup;
}  // namespace ProtoNetWorkMessage
class TalentBossDef;

// The talent boss: the player's current boss out of the pool, the pool level, the energy stock and
// the energy purchases made. The server decides everything; this only keeps what it last said.
class TianFuBossManager : public SingleInstance::SingleInstance<TianFuBossManager> {
public:
    static constexpr std::int32_t kCopyId = 9091;
    static constexpr std::int32_t kEnterType = 25;
    // The server's stand-in item of a mop-up, never shown.
    static constexpr std::int32_t kHiddenMopUpItem = 80000005;

    // One energy purchase: its gold price and the amount shown beside it.
    struct keyAndValue {
        std::int32_t m_key = 0;
        std::int32_t m_value = 0;
    };

    TianFuBossManager();
    TianFuBossManager(const TianFuBossManager&) = delete;
    TianFuBossManager& operator=(const TianFuBossManager&) = delete;

    std::int32_t EnergyItemId() const { return m_energyItemId; }
    void set_EnergyItemId(std::int32_t v) { m_energyItemId = v; }
    std::int32_t Energy_time() const { return m_energy_time; }
    std::int32_t BuyCount() const { return m_buy_count; }
    std::int32_t MyEnergy() const { return m_myEnergy; }
    void set_MyEnergy(std::int32_t v);
    std::int32_t PoolLv() const { return m_poolLv; }
    std::int32_t MyBossId() const { return m_myBossId; }
    void set_MyBossId(std::int32_t v);
    std::int32_t PoolLvUpItemID() const { return m_poolLvUpItemID; }
    std::int32_t RefreshPrice() const { return m_refreshPrice; }
    std::int32_t MaxEnergy() const { return m_maxEnergy; }
    std::int32_t UnLockDay() const { return m_unLockDay; }
    std::int32_t MaxPoolLv() const { return m_maxPoolLv; }
    std::int32_t MaxBuyCount() const { return m_maxBuyCount; }
    std::int32_t UnlockSaoDangVipLv() const { return m_unlockSaoDangVipLv; }
    const std::vector<std::int32_t>& PoolLvUpNeedItemCount() const { return m_poolLvUpNeedItemCount; }
    const std::vector<keyAndValue>& RecoverPrice() const { return m_recoverPrice; }
    const std::map<std::int32_t, std::vector<const TalentBossDef*>>& BossPool() const { return m_bossPool; }
    const std::vector<PropData>& SaoDangItems() const { return m_saoDangItems; }

    std::int32_t MyCurrentCanBuyMaxCount() const;
    std::int32_t CanBuyCount() const { return MyCurrentCanBuyMaxCount() - BuyCount(); }
    const TalentBossDef* MyBoss() const;
    std::int32_t LvUpNeedItemCount() const;
    bool CanLvUp() const;
    bool HaveCanChanllengeBoss() const;
    // Open for the player's level and the server's age; otherwise, with `showNotice`, tells the
    // level or the day still needed.
    bool CheckUnLock(bool showNotice) const;
    // What that notice says while it is locked; empty once open.
    std::string LockText() const;
    // The best quality of the pool a group draws from; 0 for a group without rows.
    std::int32_t GetMaxQualityByPoolLv(std::int32_t group) const;

    void RequestData();
    void ReqChallenge();
    void ReqSaoDang();
    void ReqPoolLvUp();
    void ReqBuyEnergy();
    void ReqRefreshBoss();

    void RecData(const ProtoNetWorkMessage::gs2c_talent_boss_info* msg);
    void RecBuyEnergy(const ProtoNetWorkMessage::gs2c_buy_energy& msg);
    void RecRefreshBoss(const ProtoNetWorkMessage::gs2c_refresh_talent_boss& msg);
    void RecPoolLvUp(const ProtoNetWorkMessage::gs2c_advance_boss_level& msg);
    void RecSaoDang(const ProtoNetWorkMessage::gs2c_talent_boss_mopup& msg);

    void OnDestroy() { Destroy(); }

    // Set while the player is inside the talent-boss copy, so leaving it reopens the boss tab.
    bool isLeaveShow = false;
    // At the end of a map change: leaving the talent-boss copy opens the boss hub on its talent
    // tab again.
    void OnSceneChangeOver();

private:
    void InitDef();

    std::int32_t m_energyItemId = 8308032;
    std::int32_t m_copyId = kCopyId;
    std::int32_t m_energy_time = 0;
    std::int32_t m_buy_count = 0;
    std::int32_t m_myEnergy = 0;
    std::int32_t m_poolLv = 0;
    std::int32_t m_myBossId = 0;
    std::int32_t m_poolLvUpItemID = 0;
    std::int32_t m_refreshPrice = 0;
    std::int32_t m_maxEnergy = 0;
    std::int32_t m_unLockDay = 0;
    std::int32_t m_maxPoolLv = 0;
    std::int32_t m_maxBuyCount = 0;
    std::int32_t m_unlockSaoDangVipLv = 4;
    std::vector<std::int32_t> m_poolLvUpNeedItemCount;
    std::vector<keyAndValue> m_recoverPrice;
    std::map<std::int32_t, std::vector<const TalentBossDef*>> m_bossPool;
    std::vector<PropData> m_saoDangItems;
};
