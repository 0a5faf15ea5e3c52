#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "helpers/DateTime.h"
#include "protocol/block_13xxx.pb.h"

class BossHomeShowDef;

// The boss home's entry purchases, and which bosses are alive and when each dead one is back.
class BossHomeData : public SingleInstance::SingleInstance<BossHomeData> {
public:
    BossHomeData();

    // Gold price of each successive purchase, by purchases already made.
    std::vector<std::int32_t> BuyNumGold;
    std::vector<std::int32_t> liveMonsterList;
    // The row selected in the elite boss tab and its 1-based position.
    std::int32_t m_curIndex = 1;
    const BossHomeShowDef* m_currentItem = nullptr;
    std::int32_t left = 0;
    std::int32_t leaft_worldMap = 0;

    DateTime StartTime() const { return startTime; }
    void set_StartTime(DateTime t) { startTime = t; }
    std::int32_t Buynum() const { return m_buynum; }
    void set_Buynum(std::int32_t n) { m_buynum = n; }
    std::int32_t BuyLimit() const { return m_BuyLimit; }
    void set_BuyLimit(std::int32_t n) { m_BuyLimit = n; }
    float BossHomeTime() const { return m_BossHomeTime; }
    void set_BossHomeTime(float seconds) { m_BossHomeTime = seconds; }
    std::int32_t WarningTime() const { return m_WarningTime; }
    void set_WarningTime(std::int32_t t) { m_WarningTime = t; }
    std::int32_t PerTime() const { return m_PerTime; }
    void set_PerTime(std::int32_t t) { m_PerTime = t; }
    std::int32_t MonsterRefreshTime() const { return m_BossHomeMonsterTime; }
    void set_MonsterRefreshTime(std::int32_t t) { m_BossHomeMonsterTime = t; }
    const std::map<std::int32_t, std::int32_t>& bossTime() const { return boss_time; }

    static void RequestBossHomeInfo();
    static void RequestMonsterState();
    void UpdateData(const ProtoNetWorkMessage::gs2c_boss_home_info& msg);
    void UpdateStatus(const ProtoNetWorkMessage::gs2c_boss_home_status& msg);
    void AddLiveMonster(std::int32_t id);
    void RemoveLiveMonster(std::int32_t id);
    void UpdateWorldMapBossData(const ProtoNetWorkMessage::gs2c_boss_refresh_info& msg);
    void UpdateWorldMapBossState(const ProtoNetWorkMessage::gs2c_update_boss_refresh_info& msg);
    bool IsAlive(std::int32_t id) const;
    // "hh:mm:ss" until the boss is back, or "" when it is (or was never timed).
    std::string getRefreshTime(std::int32_t id);
    bool IsTimeUseOut() const;
    // The next purchase's price; -1 once every listed purchase is made.
    std::int32_t GetCoinNum() const;
    void BuyBossHome(bool hasTime);
    void OnBuy();
    void BuySuccess();
    void EnterBossHomeMap();
    static void ClostHint();
    // The purchases of the player's role made on this server day, as this device kept them; a new
    // login the same day goes on counting from there. Before the server's time is known the count
    // is none, and read when it is.
    void RestoreBuys();
    // The server's time was heard: a count waiting for it, or one of a server day now past, is read
    // again for the server's day.
    void OnServerTime();
    // The store key of a role's purchase count.
    static std::string BuysKey(std::int64_t roleId);

private:
    // Whole seconds of server time since `startTime`.
    std::int64_t Elapsed() const;
    void AddLive(std::int32_t id);
    // Seconds from death to respawn; none when the tables cannot tell.
    static std::optional<std::int32_t> RespawnDelay(std::int32_t id);
    // A new server day since the count was read starts it again.
    void RollOverBuys();
    void StoreBuys();

    std::int32_t m_BuyLimit = 0;
    std::int32_t m_buynum = 0;
    float m_BossHomeTime = 0;
    std::int32_t m_WarningTime = 0;
    std::int32_t m_PerTime = 0;
    std::int32_t m_BossHomeMonsterTime = 0;
    DateTime startTime;
    std::map<std::int32_t, std::int32_t> boss_time;
    std::optional<ProtoNetWorkMessage::gs2c_boss_refresh_info> m_worldMapBoss;
    // The unbound gold the last purchase takes; reported once the server confirms it.
    std::int64_t m_pendingGoldSpend = 0;
    // The server day the purchase count belongs to; none before it was read for a role.
    std::optional<std::int64_t> m_buyDay;
    // The count is to be read once the server's time is heard.
    bool m_restorePending = false;
};
