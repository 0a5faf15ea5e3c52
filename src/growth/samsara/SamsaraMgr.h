#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/Item.h"
#include "protocol/block_323xx.pb.h"

class SamsaraDef;
class SamsaraEquipmentComboDef;
class ConstDefineDef;

// The samsara line: the step the player stands on, its value and converts, the worn samsara
// pieces' suit, the six-path boss copy and the secret realms. Worn pieces and the bag live in the
// player's data; this holds what the server reported and the request in flight.
class SamsaraMgr : public SingleInstance::SingleInstance<SamsaraMgr> {
public:
    // The first step: level 1, nothing lit.
    static constexpr std::int32_t kStartId = 1000;
    // The decompose window has this many selected cells.
    static constexpr std::size_t kMaxSelect = 12;

    SamsaraMgr();

    std::int32_t m_curSamsaraLhId = 0;
    std::int64_t m_curLunHuiVal = 0;
    // What one convert gives; the level page writes it.
    std::int64_t m_canDuiHuanVal = 0;
    std::int32_t m_duiHuanCount = 0;
    // The step the level page shows; the level-up reply moves on from it.
    const SamsaraDef* m_curDef = nullptr;
    bool isFirst = false;
    bool isShowLunHuiChange = false;
    bool m_isSamsaraLevelUp = false;
    std::int32_t m_preSamsaraLhId = 0;
    std::map<std::int32_t, const SamsaraEquipmentComboDef*> m_samsaraComboDefDic;
    std::int32_t m_levelSum = 0;
    std::vector<const SamsaraEquipmentComboDef*> SameAttrComboDefList;
    std::vector<std::int64_t> m_IdList;
    // The last wear or take-off request.
    std::int64_t m_EquipID = 0;
    std::int32_t m_curEquipId = 0;
    std::int32_t m_prePackPos = 0;
    std::int32_t m_prePart = 0;
    // Never null: an empty record until the first copy info.
    std::shared_ptr<ProtoNetWorkMessage::gs2c_samsara_copy_info> m_LHBossInfo;
    bool isInLHBossCopy = false;
    // Null until the realm info arrives, and again from each request until its reply.
    std::shared_ptr<ProtoNetWorkMessage::gs2c_samsara_activity_info> m_samsaraMjInfo;

    bool isOpen(bool isTips) const;

    void ReqAllInfo();
    void ReqSamsaraInfo();
    void ReqSamsaraConvert();
    void ReqSamsaraLevelUp();
    // Wear or take off one piece. Refused (nothing sent, false) while the reply to an earlier
    // one is awaited: the reply is applied to the pending request's piece.
    bool ReqEquipOn(std::int32_t equipId, std::int64_t m_ID, std::int32_t packPos, std::int32_t part);
    bool ReqEquipDown(std::int32_t iteId, std::int64_t _EquipID, std::int32_t part);
    void ReqEquipJinJie(std::int32_t packIndex);
    void ReqCompouse(std::int32_t id);
    void ReqDecompouse(const std::vector<std::int32_t>& indexs);
    void ReqLunHuiBossInfo();
    void ReqSamsaraMjInfo();
    bool EquipPending() const { return m_equipPending; }
    void ClearPending() { m_equipPending = false; }

    void RecSamsaraInfo(const ProtoNetWorkMessage::gs2c_samsara_info& msg);
    void RecSamsaraConvert(const ProtoNetWorkMessage::gs2c_samsara_convert& msg);
    void RecSamsaraLevelUp(const ProtoNetWorkMessage::gs2c_samsara_level_up& msg);
    // A refused level-up changes nothing, but the level page is told, so its input mask goes.
    void RecSamsaraLevelUpRefused();
    void RecEquipOn(const ProtoNetWorkMessage::gs2c_samsara_equip_on& msg);
    void RecEquipDown(const ProtoNetWorkMessage::gs2c_samsara_equip_down& msg);
    void RecEquipJinJie(const ProtoNetWorkMessage::gs2c_samsara_equip_level_up& msg);
    void RecCompouse(const ProtoNetWorkMessage::gs2c_samsara_equip_compose& msg);
    void RecDecompouse(const ProtoNetWorkMessage::gs2c_samsara_equip_decompose& msg);
    void RecLunHuiBossInfo(const ProtoNetWorkMessage::gs2c_samsara_copy_info& msg);
    void RecSamsaraMjInfo(const ProtoNetWorkMessage::gs2c_samsara_activity_info& msg);
    void RecSamsaraMjInfoFresh(const ProtoNetWorkMessage::gs2c_samsara_update_activity& msg);

    bool CanShowZSRed() const;
    bool CanShowLDBossRed() const;
    bool CanShowMjBossRed() const;
    bool isShowMark(std::int32_t itemId) const;
    bool isShowMask(std::int32_t itemId, std::int32_t useLevel) const;
    // Key 1 the current suit row, key 2 the next; sets m_levelSum.
    const std::map<std::int32_t, const SamsaraEquipmentComboDef*>& GetSamsaraComboDefDic();
    void GetSameAttrComboDef(std::int32_t nextId);

    // The decompose selection, in selection order.
    std::vector<std::shared_ptr<Item>>& SelectItemList() { return m_selectItemlist; }
    // Adds a bag piece to the selection unless it is full or already holds it.
    bool AddSelectItem(const std::shared_ptr<Item>& item);
    const std::vector<std::int64_t>& m_SelectIdList();

private:
    std::vector<std::shared_ptr<Item>> m_selectItemlist;
    bool m_equipPending = false;
};
