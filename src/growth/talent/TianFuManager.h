#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "growth/talent/UITianFuItem.h"
#include "platform/Ref.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/records.pb.h"

class TalentDef;

// The talents of the role in play: the career's three groups from the talent table, the group
// levels the server reports, whether a group can go on, and the level-up request and its reply.
class TianFuManager : public SingleInstance::SingleInstance<TianFuManager> {
public:
    TianFuManager();

    void InitDefTianFu();
    void InitCareerDefTianfu(std::int32_t type1, std::int32_t type2, std::int32_t type3);
    // Every studied talent: group 1's, then 2's, then 3's, each in table order.
    std::vector<const TalentDef*> AllStudyTianFu() const;
    std::int32_t GetHadStudyCountByBigType(std::int32_t tianFuType) const;
    bool CheckCanLvUpTianFuByGroup(std::int32_t tianFuBigType) const;
    bool HaveCanLvUpTianFu() const;
    static std::string GetIconByType(std::int32_t tianFuType);
    // The group position (1 to 3) of a talent type, 0 outside 1..9.
    static std::int32_t PositionOf(std::int32_t giftGroup);
    // The level of a group position, 0 outside 1..3.
    std::int32_t LevelOf(std::int32_t position) const;
    // The next talent of a group position, or null when the group is complete or empty.
    const TalentDef* NextTalent(std::int32_t position) const;
    const std::vector<const TalentDef*>* List(std::int32_t position) const;

    // From the player properties; an absent record changes nothing.
    void InitMyLv(const ProtoNetWorkMessage::talent_info* msg);
    void ReqLvUp(std::int32_t tianFuID);
    void RecLvUp(const ProtoNetWorkMessage::gs2c_talent_level_up& msg);

    UITianFuItem* CurrentSelectTianFu() const { return m_currentSelectTianFu.Get(); }
    void set_CurrentSelectTianFu(UITianFuItem* item);
    const ProtoNetWorkMessage::talent_info& AllLvInfo() const { return m_allLvInfo; }
    void set_AllLvInfo(const ProtoNetWorkMessage::talent_info& info) { m_allLvInfo = info; }
    const std::vector<const TalentDef*>& TianfuList1() const { return m_tianfuList_1; }
    const std::vector<const TalentDef*>& TianfuList2() const { return m_tianfuList_2; }
    const std::vector<const TalentDef*>& TianfuList3() const { return m_tianfuList_3; }

    std::vector<const TalentDef*> m_tianfuList_1, m_tianfuList_2, m_tianfuList_3;
    Engine::Ref<UITianFuItem> m_currentSelectTianFu;
    ProtoNetWorkMessage::talent_info m_allLvInfo;
    std::int32_t m_CurTianfuId = 0;
};
