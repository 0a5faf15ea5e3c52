#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/records.pb.h"

class Item;
class WingEquipmentDef;

// The wing equipment: the pieces worn in the four places, the strength level with its experience,
// the four requests and their replies, and the answers bag cells ask of a piece.
class UIWingMgr : public SingleInstance::SingleInstance<UIWingMgr> {
public:
    static constexpr int kPlaces = 4;

    // The wing window shows its equipment tab.
    bool isShowWingCloth = false;
    // The worn pieces; `index` holds the place.
    std::vector<ProtoNetWorkMessage::item_info> m_infoList;
    // Item ids and places of m_infoList, in its order.
    std::vector<std::int32_t> m_idList;
    std::vector<std::int32_t> m_typeLsit;
    std::int32_t m_strongId = 0;
    std::int32_t m_strongProgress = 0;
    // The piece whose wing tips are opened; callers set it before opening them.
    std::shared_ptr<Item> m_curShowItem;
    // Why wing equipment is closed, when it is.
    std::string _wingSuitOpenStr;
    // The take-on waiting for its reply: the piece then worn in the target place, and the new one.
    std::shared_ptr<ProtoNetWorkMessage::item_info> _oldItemInfo;
    std::int32_t m_equipId = 0;
    std::vector<std::shared_ptr<Item>> m_wingEquips;

    // Open for this server by its constant row "merges;days"; sets the reason when closed.
    bool isOpen();
    // The up-arrow: the piece would fill an empty place or outrank the piece worn there.
    bool isShowMark(std::int32_t itemId) const;
    // The player's wing (stage x 10 + level) is below the piece's need, or the player has none.
    bool isShowMask(std::int32_t itemId) const;
    const WingEquipmentDef* GetWingClothInfoByPlace(std::int32_t place) const;
    // The suit rank: the lowest rank of the four pieces, 0 unless all four places are filled.
    std::int32_t GetGMId() const;
    std::int32_t GetCurRankCount(std::int32_t rankId) const;
    const std::vector<std::shared_ptr<Item>>& GetWingEquips();

    void ReqWingEquipInfo();
    void ReqWingEquipTakeOn(const Item& item);
    void ReqWingEquipTakeOff(std::int32_t part);
    void ReqWingEquipDeCompouse(const std::vector<std::int32_t>& indexes);

    void RecWingEquipInfo(const ProtoNetWorkMessage::gs2c_wing_equip_info& msg);
    void RecWingEquipTakeOn(const ProtoNetWorkMessage::gs2c_wing_equip_on& msg);
    void RecWingEquipTakeOff(const ProtoNetWorkMessage::gs2c_wing_equip_down& msg);
    void RecWingEquipDeCompouse(const ProtoNetWorkMessage::gs2c_wing_equip_decompose& msg);

private:
    void RebuildLists();
};
