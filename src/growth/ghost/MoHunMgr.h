#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "protocol/block_324xx.pb.h"

class GhostEquipmentDef;
class GhostComboDef;
class GhostStrengthenDef;
class ItemDef;
namespace Engine {
class SceneObject;
}

// The ghost equipment: the ghost bag and the ten worn parts, their strengthen levels, the ghost
// copy with its daily gift, and the draw wheel and shop paid with copy points. Pages read the
// public fields and never keep their own copy.
class MoHunMgr : public SingleInstance::SingleInstance<MoHunMgr> {
public:
    using GhostInfo = ProtoNetWorkMessage::gs2c_ghost_info;
    using CopyInfo = ProtoNetWorkMessage::gs2c_ghost_copy_info;
    using GiftInfo = ProtoNetWorkMessage::gs2c_ghost_gift_info;

    // The ghost ids chosen for resolving, each standing for its whole stack.
    std::vector<std::int32_t> m_SelectIdList;
    // Strengthen level by part 1 to 10: the one source of levels for the strengthen pages.
    std::map<std::int32_t, std::int32_t> m_LianHunPartValueDic;
    // The ghost bag and the worn ghosts; null until the first info reply.
    std::shared_ptr<GhostInfo> m_MoHunInfo;
    const GhostEquipmentDef* m_recEquipDef = nullptr;
    const GhostEquipmentDef* m_EquipDownDef = nullptr;
    const ItemDef* m_equipDownItem = nullptr;
    // The highlight of the part selected on the strengthen page.
    Engine::Ref<Engine::SceneObject> m_lianMoCellCheck;
    const GhostComboDef* m_commboDef = nullptr;
    std::int32_t m_commboLevel = 0;
    std::int32_t m_commboCount = 0;
    std::shared_ptr<CopyInfo> m_moyuInfo;
    // A copy level-up succeeded; the copy page clears it when it plays its effect.
    bool isLevelUpBack = false;
    std::shared_ptr<GiftInfo> m_MoYuGiftInfo;
    std::int32_t m_needJiFen = 0;
    // A wheel draw is under way: its prize message waits for the spin.
    bool isStartDraw = false;
    std::int32_t m_duihuanId = 0;
    std::int32_t m_costJiFen = 0;
    // Set by ReqAll: the info reply that follows posts no gain messages.
    bool isFirst = false;

    // Seconds a draw's prize message waits unless the spin is skipped.
    static constexpr float kDrawMessageDelay = 8.0f;
    // The skip-the-spin choice in the do-not-show-again list.
    static constexpr const char* kSkipSpinKey = "MoPanPrayTip";

    // Merges and days of the open row; evaluated afresh on every call.
    bool isOpen(bool isTips) const;

    bool ShowMoHunRed() const;
    bool ShowLianHunRed() const;
    bool ShowMoYuRed() const;
    bool ShowMoPanRed() const;
    // The up arrow of a bag ghost: nothing worn at its part, or a lower ghost worn there.
    bool isShowMark(std::int32_t itemId) const;
    bool isShowMask(std::int32_t) const { return false; }

    // The worn entry of a part holding a ghost; null when none.
    const ProtoNetWorkMessage::equip_ghost* CheckisEquip(std::int32_t part) const;
    // The bag stack of a ghost; null when none.
    const ProtoNetWorkMessage::bag_ghost* EquipedIsInBag(std::int32_t id) const;
    // The strengthen row of a part's current level; null without a level.
    const GhostStrengthenDef* GetGSDef(std::int32_t part) const;
    // The combo of the lowest level over ten worn entries; null with fewer than ten.
    const GhostComboDef* GetGSCommboDef();
    // Parts at or above a level.
    std::int32_t GetDaBiaoCount(std::int32_t id);

    void ReqAll();
    void ReqMoHunInfo();
    void ReqMoYuInfo();
    void ReqMoYuGiftInfo();
    void ReqEquipOn(std::int32_t id);
    // A ghost without a row is logged and nothing is sent.
    void ReqEquipDown(std::int32_t downId);
    void ReqFenJie(const std::vector<std::int32_t>& ids);
    void ReqlianMoLevelUp(std::int32_t part);
    void ReqMoYuLevelUp();
    void ReqGetMoYuGift();
    void ReqMoPanFirstDraw(std::int32_t jifen);
    void ReqMoPanSecondDraw();
    void ReqMoPanShopDuiHuan(std::int32_t id, std::int32_t costJiFen);

    void RecMoHunInfo(const GhostInfo& rec);
    void RecEquipOn(const ProtoNetWorkMessage::gs2c_ghost_on& rec);
    void RecEquipDown(const ProtoNetWorkMessage::gs2c_ghost_down& rec);
    void RecFenJie(const ProtoNetWorkMessage::gs2c_ghost_decompose& rec);
    void RecUpdateMoHunInfo(const ProtoNetWorkMessage::gs2c_ghost_update_bag& msg);
    void ReclianMoLevelUp(const ProtoNetWorkMessage::gs2c_ghost_level_up& rec);
    void RecMoYuInfo(const CopyInfo& rec);
    void RecMoYuLevelUp(const ProtoNetWorkMessage::gs2c_ghost_copy_level_up& rec);
    void RecMoYuGiftInfo(const GiftInfo& rec);
    void RecGetMoYuGift(const ProtoNetWorkMessage::gs2c_ghost_gift_get& rec);
    void RecMoPanFirstDraw(const ProtoNetWorkMessage::gs2c_ghost_pre_panel& rec);
    void RecMoPanSecondDraw(const ProtoNetWorkMessage::gs2c_ghost_panel& rec);
    void RecMoPanShopDuiHuan(const ProtoNetWorkMessage::gs2c_ghost_shop& rec);

private:
    ProtoNetWorkMessage::bag_ghost* MutableBag(std::int32_t id);
    ProtoNetWorkMessage::equip_ghost* MutableEquipOfPart(std::int32_t part);
    void AddToBag(std::int32_t id, std::int32_t count);
    void RemoveOneFromBag(std::int32_t id);
    void RemoveInBag(std::int32_t id);
    // The gain text of a ghost: its coloured name and the count; empty without an item row.
    static std::string GainText(std::int32_t ghostId, std::int64_t count);
    static void Post(const std::string& text);
};
