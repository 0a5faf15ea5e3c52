#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingleInstance.h"
#include "helpers/DateTime.h"
#include "helpers/SystemTimeSpan.h"

class WorldBossDef;
class WorldBossoldDef;
class CopyMap;

namespace ProtoNetWorkMessage {
class boss_info;
class old_boss_info;
class boss_config;
class gs2c_get_essence_refresh_info;
class gs2c_update_essence_refresh_info;
}  // namespace ProtoNetWorkMessage

// A field boss: alive or dead, its line and its next refresh.
class WorldBossInfo {
public:
    static constexpr const char* Shouling = "(首领)";

    // While dead: the moment of its next refresh.
    std::optional<SystemTimeSpan> m_count;
    // The next refresh in server seconds while dead; 0 while alive or never reported.
    std::int64_t m_cd = 0;
    const WorldBossDef* m_def = nullptr;
    bool m_bAlive = false;
    // Kept after a death: the tabs still fly to the line it was last seen on.
    std::int32_t m_line = 0;
    // Owned by the beatable-boss tab: 0 when some boss of the group has no respawn wait.
    std::int32_t allDie = 0;
    DateTime m_nextTime;

    // Whole minutes on the device clock until `m_count`; 0 without one.
    std::int32_t GetCurrentTime() const;
};

// An ancient boss and the random position it refreshes at.
class OldWorldBossInfo {
public:
    std::optional<SystemTimeSpan> m_count;
    const WorldBossoldDef* m_def = nullptr;
    std::string m_worldBossname;
    bool m_bAlive = false;
    std::int32_t m_line = 0;
    // Refresh progress, 0 to 100.
    std::int32_t percent = 0;
    // 1-based refresh position; 0 = none reported.
    std::int32_t mapIdx = 0;
    std::int32_t mapid = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The bosses of the open world and the selection the boss hub's tabs share.
class WorldBossManager : public SingleInstance::SingleInstance<WorldBossManager> {
public:
    struct OldBossPos {
        std::int32_t mapid = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
    };
    struct EssenceBossInfo {
        std::int32_t ID = 0;
        DateTime m_Refreshtime;
    };

    WorldBossManager();

    std::int32_t m_curIndex = 1;
    std::int32_t m_beatIndex = 1;
    std::int32_t m_worldIndex = 1;
    // Compared by identity; null until a tab chooses one.
    WorldBossInfo* m_curItem = nullptr;
    // The boss the beatable tab preselects; -1 = none.
    std::int32_t m_searchBossId = -1;
    // World boss id -> its daily refresh moments in seconds after midnight.
    std::map<std::int32_t, std::vector<std::int32_t>> m_BossOpenTime;
    std::int32_t m_OpenByBossId = 0;
    std::int32_t m_curIndexOld = 1;
    OldWorldBossInfo* m_curItemOld = nullptr;
    std::int32_t m_OpenByOldBossId = 0;
    std::map<std::int32_t, EssenceBossInfo> m_EssenceBossInfo;

    // Records in table order; they keep their address for the manager's life.
    std::vector<WorldBossInfo*> GetList() const;
    std::vector<OldWorldBossInfo*> GetOldList() const;
    WorldBossInfo* GetData(std::int32_t id) const;
    OldWorldBossInfo* GetOldData(std::int32_t id) const;
    // 1, 2, 3 ... -> row ids, over the whole table.
    std::map<std::int32_t, std::int32_t> GetIndexData() const;
    std::map<std::int32_t, std::int32_t> GetIndexOldData() const;
    const WorldBossDef* GetBossDefByGroupId(std::int32_t groupId);

    void ChangeBossState(const ProtoNetWorkMessage::boss_info& info);
    void ChangeOldBossState(const ProtoNetWorkMessage::old_boss_info& info);
    void SetOpenTime(const ProtoNetWorkMessage::boss_config& config);
    void GetAllEssenceBossInfo(const ProtoNetWorkMessage::gs2c_get_essence_refresh_info& msg);
    void UpdateEssenceBossInfo(const ProtoNetWorkMessage::gs2c_update_essence_refresh_info& msg);

    const std::vector<OldBossPos>& GetOldBossRandomRefreshPosition();
    void set_GetOldBossRandomRefreshPosition(std::vector<OldBossPos> list) {
        OldBossRandomRefreshPosition = std::move(list);
    }
    void GetMapOldBossPos();

    bool CheckCanPkPersonBoss() const;
    bool CheckCanPkVIPCardBoss() const;
    bool CheckCanPkOldBoss() const;
    // The wait of a boss copy's boss, coloured, or "" when it is back (or has no schedule).
    static std::string GetNextRefreshTimeSer(const CopyMap& copymap);
    // Asks for the personal boss copies' waits.
    static void GetPersonBossCd();

private:
    bool CheckCanPk(bool vipCards) const;

    std::vector<std::unique_ptr<WorldBossInfo>> m_data;
    std::unordered_map<std::int32_t, std::size_t> m_dataIndex;
    std::vector<std::unique_ptr<OldWorldBossInfo>> m_dataOld;
    std::unordered_map<std::int32_t, std::size_t> m_dataOldIndex;
    std::vector<OldBossPos> OldBossRandomRefreshPosition;
    const WorldBossDef* _def = nullptr;
};
