#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "instance/CopyMap.h"

namespace ProtoNetWorkMessage {
class player_copy_cd_info;
class gs2c_get_privateboss_cd;
}  // namespace ProtoNetWorkMessage

// The player's copies by id with the server's entry counts, and the current copy's kill
// targets, lucky rewards and name.
class CopyMapManager : public SingleInstance::SingleInstance<CopyMapManager> {
public:
    using CopyList = std::vector<CopyMap*>;

    const std::map<std::int32_t, CopyMap>& dic() const { return m_dic; }
    std::int32_t infoId() const { return m_infoId; }
    void set_infoId(std::int32_t id) { m_infoId = id; }

    // Rebuilds every copy from the table and applies the server's entry records. Records keep
    // their address across a rebuild, so pointers held by windows stay valid.
    void Init(const std::vector<const ProtoNetWorkMessage::player_copy_cd_info*>& infos);
    void Ref(const ProtoNetWorkMessage::player_copy_cd_info& info);
    // The copies of a list type, or of type 1 when there are none; empty before the first Init.
    const CopyList& GetList(std::int16_t type) const;
    // The copy of an id, or null.
    CopyMap* Get(std::int32_t id) {
        const auto it = m_dic.find(id);
        return it == m_dic.end() ? nullptr : &it->second;
    }
    void VipLevelUp(std::int32_t vipLevel);
    void InitCurCopyMap(std::int32_t mapID);
    std::string getCurKillStr() const;
    void SetOpenTime(const ProtoNetWorkMessage::gs2c_get_privateboss_cd& msg);
    // Asks to buy one more entry of a copy; the answer carries no copy id, so the copy is kept
    // with the request and the answer is applied to it.
    void ReqBuyCopyMapCd(std::int32_t copyId);
    // The copy the oldest unanswered buy was for; none when no buy is pending.
    std::optional<std::int32_t> TakeBuyRequest();
    // The copy's map is the tower.
    static bool IsTowerCopy(std::int32_t copyId);

    // Every copy by id; public so that the features that enter copies can be set up in tests.
    std::map<std::int32_t, CopyMap> m_dic;
    // Current copy: needed kills, monster ids and kills made, one entry per boss; empty until a
    // copy with a boss list has loaded.
    std::vector<std::int32_t> m_Number;
    std::vector<std::int32_t> m_monsterID;
    std::vector<std::int32_t> m_NumberNow;
    // Current copy: lucky reward items and counts; empty until a copy with a lucky list loaded.
    std::vector<std::int32_t> m_rewardType;
    std::vector<std::int32_t> m_rewardNumber;
    std::string m_copyMapName;
    std::int32_t difficulty = 0;
    std::int32_t m_OpenByBossId = 0;
    // The 1-based position of the selected copy in the boss windows' list.
    std::int32_t m_curIndex = 1;
    // The copy being entered or played, set before the enter request.
    const CopyMap* m_curItem = nullptr;
    // The boss asked for with the last boss-copy entry.
    std::int32_t nowBossId = 0;
    // Open time of each personal boss by the scene map of its copy.
    std::map<std::int32_t, std::int64_t> m_BossOpenTime;
    // When the copy that loaded last runs out, in server milliseconds; 0 for a copy with no limit.
    // Kept from the load so that the panel's countdown does not start again at each kill.
    std::int64_t m_copyEndTime = 0;

private:
    std::optional<std::map<std::int32_t, CopyList>> m_typeDic;
    std::int32_t m_infoId = 0;
    std::deque<std::int32_t> m_pendingBuys;
};
