#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/Item.h"

class BaEquipmentComboDef;
class BaEquipComposeDef;
namespace ProtoNetWorkMessage {
class gs2c_ba_equip_on;
class gs2c_ba_equip_down;
class gs2c_ba_equip_decompose;
class gs2c_ba_equip_compose;
class item_info;
}  // namespace ProtoNetWorkMessage

// The 'ba' suit: a second set of ten slots per suit type, worn beside the ordinary equipment. Holds
// the suit type on show and the one put-on or take-off in flight, keeps the worn lists of the
// player's data and the bag in step with the replies, and owns the decompose selection.
class BaEquipMgr : public SingleInstance::SingleInstance<BaEquipMgr> {
public:
    // The decompose cells hold this many; the tips' put-in stops there too.
    static constexpr std::size_t kMaxSelect = 12;

    BaEquipMgr();

    // Key 1 the bonus in force, key 2 the next one.
    std::map<std::int32_t, const BaEquipmentComboDef*> m_BaComboDefDic;
    std::int32_t m_curBaEquipType = 0;
    std::int32_t m_compouseCurrentType = 1;
    std::int32_t m_compouseCurrentDetailType = 0;
    std::int32_t m_levelSum = 0;
    std::vector<const BaEquipmentComboDef*> SameAttrComboDefList;
    std::vector<std::shared_ptr<Item>> SelectItemList;
    std::vector<const BaEquipComposeDef*> m_baEquipComposeDefList;
    // Compose category -> sub-page signs with a recipe the bag pays for.
    std::map<std::int32_t, std::vector<std::int32_t>> m_typeListRed;

    // The request in flight.
    std::int64_t m_EquipID = 0;
    std::int32_t m_curEquipId = 0;
    std::int32_t m_prePackPos = 0;
    std::int32_t m_prePart = 0;
    // The suit type the request books its piece under.
    std::int32_t m_preType = 0;
    bool m_pending = false;

    // Open by the constant row's merge count and days; when closed and `tell`, says so.
    bool isOpen(bool tell) const;

    // Wears the bag piece; parts 4 and 8 pick a slot of their pair. False (nothing sent) while
    // another put-on or take-off waits for its reply.
    bool ReqEquipOn(std::int32_t equipId, std::int64_t m_id, std::int32_t packPos, std::int32_t part);
    void RecEquipOn(const ProtoNetWorkMessage::gs2c_ba_equip_on& reply);
    // Takes the worn piece of `part` of the suit on show off (a full bag is said, the request still
    // goes). False while another request waits.
    bool ReqEquipDown(std::int32_t iteId, std::int64_t _EquipID, std::int32_t part);
    void RecEquipDown(const ProtoNetWorkMessage::gs2c_ba_equip_down& reply);
    void ReqCompouse(std::int32_t id);
    void RecCompouse(const ProtoNetWorkMessage::gs2c_ba_equip_compose& reply);
    void ReqDecompouse(const std::vector<std::int32_t>& indexs);
    void RecDecompouse(const ProtoNetWorkMessage::gs2c_ba_equip_decompose& reply);

    // The slot a put-on of `part` goes to in `type`.
    static std::int32_t ChooseSlot(std::int32_t type, std::int32_t part);
    // The bag slots of the selection that still hold the chosen piece, in selection order.
    std::vector<std::int32_t> DecompouseIndexes() const;
    // Appends to the selection unless it is full; answers whether added.
    bool AddSelectItem(const std::shared_ptr<Item>& item);
    std::vector<std::int64_t> m_SelectIdList() const;

    bool isShowMark(std::int32_t baId) const;
    static bool isShowMask(std::int32_t itemId, std::int32_t useLevel);
    const std::map<std::int32_t, const BaEquipmentComboDef*>& GetBaComboDefDic();
    void GetSameAttrComboDef(std::int32_t nextId);
    const std::vector<const BaEquipComposeDef*>& GetBaEquipCompouseDefList();
    // The compose red dot: some recipe's whole cost is in the bag.
    bool CheckRedDot();

    // Forgets the request in flight (a new entry into the world).
    void ClearPending() { m_pending = false; }

private:
    static ProtoNetWorkMessage::item_info* Worn(std::int32_t type, std::int32_t part);
};
