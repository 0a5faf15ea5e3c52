#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/PropData.h"
#include "protocol/block_320xx.pb.h"

class ActivityDef;

// The new castle war: applicants, the castle's holder and its members, the history of holders,
// the open notice, and the castle suit's parts.
class NewShaBaKeManager : public SingleInstance::SingleInstance<NewShaBaKeManager> {
public:
    // One member of the holding guild, shown as a model.
    class HostInfo {
    public:
        HostInfo() = default;
        explicit HostInfo(const ProtoNetWorkMessage::castellan_info& c);
        std::int64_t id = 0;
        std::string name;
        std::int32_t level = 0, career = 0, sex = 0, cloth_id = 0, wing_id = 0, wing_view_id = 0,
                     weapon_id = 0, weapon_strong_level = 0, league_level = 0;
    };

    // The reward lists by outcome come from the constants table once, here.
    NewShaBaKeManager();

    void SendOpenMsg();
    // Applies for the war; the window sends type 1 with no count.
    void SendApply(std::int32_t type, std::int32_t count = 0);
    const std::string& HostName() const { return hostName; }
    const std::vector<ProtoNetWorkMessage::newsabac_apply_rank>& ApplyLeagueList() const {
        return applyLeagueList;
    }
    // Key 0 winner's leader, 1 winner's member, 2 loser's leader, 3 loser's member.
    const std::map<std::int32_t, std::vector<PropData>>& RewardDic() const { return rewardDic; }
    void Refresh(const ProtoNetWorkMessage::gs2c_newsabac_info& msg);
    void OpenApply();
    const std::vector<ProtoNetWorkMessage::newsabac_history>& HistoryList() const { return historyList; }
    // A list of as many entries as the stored one replaces it too when its entries differ.
    void set_HistoryList(std::vector<ProtoNetWorkMessage::newsabac_history> list);
    const std::vector<HostInfo>& CurrentHost() const { return m_currentHost; }
    static bool SortByLeagueLev(const HostInfo& a, const HostInfo& b);
    void SetData(const ActivityDef* def) { data = def; }
    // Marks an open notice; shows it at once while the player is in the world.
    void OpenEnterHint();
    void EnterMap();

    std::vector<ProtoNetWorkMessage::newsabac_apply_rank> applyLeagueList;
    std::vector<ProtoNetWorkMessage::newsabac_history> historyList;
    std::string hostName;
    std::map<std::int32_t, std::vector<PropData>> rewardDic;
    std::vector<HostInfo> m_currentHost;
    const ActivityDef* data = nullptr;
    // An open notice waits to be shown.
    bool hasOpen = false;
    // The last castle war's end: 1 won; the challenge result reads and clears it.
    std::int32_t battleResult = 0;
    // The owned castle-suit part ids, in the order of the player's list.
    std::vector<std::int32_t> m_curSuitIds() const;
    // The owned id of the part (part * 1000 + level), or 0.
    std::int32_t GetSuitPartId(std::int32_t part) const;
    // Some part can be made or raised with what the bag holds.
    bool CheckIsCanLevelUp() const;
    // Makes (preId 0) or raises the part.
    void ReqSbkEquipLevelUp(std::int32_t part, std::int32_t preId);
    void RecSbkEquipLevelUp(std::int32_t part);
    // Wears or takes off the castle weapon (1) or clothes (2) on the model.
    void ReqSbkEquipTakeOn(std::int32_t part);
    void ReqSbkEquipTakeOff(std::int32_t part);
    void RecSbkEquipTakeOn(std::int32_t part) { RecSbkEquipWear(part, true); }
    void RecSbkEquipTakeOff(std::int32_t part) { RecSbkEquipWear(part, false); }

    // The owned id each level-up request was sent from, by part.
    std::map<std::int32_t, std::int32_t> m_preIds;

    // Shows the pending open notice once.
    void GoToNewShaBaKe();

private:
    void RecSbkEquipWear(std::int32_t part, bool on);
};
