#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/SingleInstance.h"
#include "items/store/EquipPart.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_323xx.pb.h"

class GodRefineDef;

// One refined part: its current refining row.
struct UIShenLianItemData {
    std::int32_t m_ID = 0;
    EquipPart m_Place = EquipPart::Head;
    std::int32_t m_Lv = 0;
    const GodRefineDef* m_CfgData = nullptr;
};

// God refining of the role in play, and the refine copy; dropped at each game entry.
class UIShenLianMgr : public SingleInstance::SingleInstance<UIShenLianMgr> {
public:
    // The copy the role comes back from to the refining window.
    static constexpr std::int32_t kRefineCopyMap = 9094;

    bool InFuben = false;
    std::shared_ptr<ProtoNetWorkMessage::gs2c_refine_copy_info> m_SkyData;
    std::map<EquipPart, UIShenLianItemData> m_PlaceToData;

    static std::int32_t GetEquipPart(EquipPart part);
    static std::string GetEquipPartName(EquipPart part);
    const UIShenLianItemData* GetSheLianItem(EquipPart pPart) const;

    void InitShenLianItem(const ProtoNetWorkMessage::gs2c_player_property& pServerData);
    void UpdateShanLianItem(const ProtoNetWorkMessage::equip_refine& record);

    void DoQiangHua(std::int32_t pPart, std::int32_t pLuckCount);
    void OnQiangHua(const ProtoNetWorkMessage::gs2c_equip_refine& pRes);

    bool CheckIsShenLianOpen(bool isNeedTips) const;

    // Shows the copy data already held, or asks for it.
    void DoSkyData();
    void OnSkyData(std::shared_ptr<ProtoNetWorkMessage::gs2c_refine_copy_info> pInfo);
    void DoSkyAward(std::int32_t pChapID);
    void OnSkyAward(const ProtoNetWorkMessage::gs2c_refine_copy_award& pAward);
    void DoSaoDang(std::int32_t pSkyID);
    void OnSaoDang(const ProtoNetWorkMessage::gs2c_refine_copy_mopup& pRes);
    bool IsOpen(std::int32_t pSkyID) const;

    bool CanSL() const;
    bool CanCTG() const { return m_SkyData && m_SkyData->challenge_cnt() > 0; }
    bool CanSWD() const;

    // The next refining row of a part: the first row of its place when it was never refined.
    std::int32_t NextRowId(EquipPart part) const;

private:
    // False, with an error line, when the table lacks the record's row.
    bool Add(const ProtoNetWorkMessage::equip_refine& record);
};

namespace Growth {
// Whether server time lies in today's window of the "h1,m1,h2,m2" text, both ends included.
bool InDailyWindow(const std::string& times);
}  // namespace Growth
