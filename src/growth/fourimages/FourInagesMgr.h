#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_17xxx.pb.h"

class Item;
class FourPowerDef;
class FourPowerUnLockDef;

// The four images: ten parts of four positions each, the item placed for a change and the
// decompose selection the pages share, the five requests and their replies, and the red-dot rule
// of the feature. Pages read the fields here and keep no copy of their own.
class FourInagesMgr : public SingleInstance::SingleInstance<FourInagesMgr> {
public:
    static constexpr int kParts = 10;
    static constexpr int kPositions = 4;

    FourInagesMgr();

    // 1 to 10; -1 until the inlay page starts.
    std::int32_t m_curSelectPart = -1;
    // 1 to 4; -1 = none.
    std::int32_t m_curSelectSolt = -1;
    // The id the last equip request sent.
    std::int32_t m_curEquipSoltId = 0;
    // Parts 1 to 10 in order, each with positions 1 to 4 in order.
    std::vector<ProtoNetWorkMessage::part_four_power> m_partInfos;
    std::vector<std::int32_t> m_bagIdList;
    std::vector<std::int32_t> m_redPartList;
    // One entry per item id; its count is how many to decompose.
    std::vector<std::shared_ptr<Item>> m_selectItemlist;
    std::shared_ptr<Item> m_curSelectHuanHuaItem;

    std::vector<std::shared_ptr<Item>>& SelectItemList() { return m_selectItemlist; }

    // The server has been open at least constant row 131's days minus one.
    static bool IsOpen();

    void RequestFourInagesPartInfo();
    void SetDefineFourPart();
    // Merges the listed parts and positions into the ten; out-of-range numbers are skipped.
    void GetServerFourInagesPartInfo(const ProtoNetWorkMessage::gs2c_four_power_info& msg);
    void RequestEquip(std::int32_t id);
    // The oldest equip request was accepted: its part and position take its id.
    void EquipCallBack();
    void TakeOff();
    void TakeOffCallBack();
    // A refused equip or take-off: the request it answered is forgotten.
    void EquipRefused();
    void TakeOffRefused();
    void ReqHuanHua(std::int32_t power_id);
    void RecHuanHua(const ProtoNetWorkMessage::gs2c_four_power_level& msg);
    void ReqFenJie(const std::vector<ProtoNetWorkMessage::four_power_decompose>& list);
    void RecFenJie(const ProtoNetWorkMessage::gs2c_four_power_decompose& msg);

    std::vector<std::int32_t> GetFourPowerBagInfo();
    std::int32_t GetSelectItemCount(std::int32_t itemid) const;
    // The part of that number; null outside 1 to 10.
    const ProtoNetWorkMessage::part_four_power* Part(std::int32_t part) const;
    // The id held at a part and position; 0 when empty or out of range.
    std::int32_t HeldAt(std::int32_t part, std::int32_t position) const;
    bool CheckIsEquipNowType(std::int32_t newid) const;

    bool CheckIsShowDot();
    bool CheckNoRepeat(std::int32_t part);
    void CheckIsOverEquip(std::int32_t partIndex, std::int32_t posID);

    // Re-evaluates the feature's dot, then the forge's.
    static void UpdateDots();

    struct Pending {
        std::int32_t part;
        std::int32_t position;
        std::int32_t id;
    };
    const std::deque<Pending>& PendingEquips() const { return m_equips; }
    const std::deque<Pending>& PendingTakeOffs() const { return m_takeOffs; }

    // Working lists of the red-dot check.
    std::vector<std::int32_t> EquipSoltIdList;
    std::vector<std::int32_t> EquipSoltTypeList;

private:
    ProtoNetWorkMessage::position_four_power* Slot(std::int32_t part, std::int32_t position);
    void AfterChange();

    // Requests in flight, oldest first: replies come back in order and name neither part nor
    // position, so each is applied to what its request was sent for.
    std::deque<Pending> m_equips;
    std::deque<Pending> m_takeOffs;
};
