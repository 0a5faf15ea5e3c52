/*
 * Decides which pieces can be offered as source or target of an inheritance, and applies the
 * server's reply to the player's items. The candidate lists join package pieces with worn ones
 * under one level and quality filter, taken from the chosen source when targets are asked for. A
 * reply consumes one queued price, is checked as a whole, and only then changes items, re-points
 * the choice and raises the events that redraw the page. Registered steps clear the choice on a
 * role reset, and the queue on a role reset or a reconnect.
 */
#include "equip/inherit/EquipSmritiDataMgr.h"

#include <algorithm>
#include <string>

#include "core/DebugHelper.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/WorldExitSteps.h"
#include "world/player/PlayerData.h"

// The level doubles as the switch between the sides. For a source of use level 60 and quality 4,
// an unstrengthened 70/4 piece passes, while 70/3 and 50/5 fail.
bool EquipSmritiDataMgr::Passes(const Item& item, std::int32_t level, std::int32_t quality) {
    if (level < 1)
        return item.Level() >= 1;
    return item.Level() == 0 && item.UseLevel() >= level && item.Quality() >= quality;
}

void EquipSmritiDataMgr::SetEquipedItem(std::vector<ItemPtr>& list, eItemType type, std::int32_t level,
                                        std::int32_t quality) const {
    for (const EquipMent& slot : GameHelpers::playerData().m_equips.m_equips)
        if (const ItemPtr& item = slot.m_Item;
            item && item->ItemType() == type && Passes(*item, level, quality))
            list.push_back(item);
}

std::vector<EquipSmritiDataMgr::ItemPtr> EquipSmritiDataMgr::GetEquipItems(EquipSmritiType side) const {
    std::int32_t level = 0;
    std::int32_t quality = 0;
    const ItemPtr* chosen = nullptr;
    switch (side) {
        case EquipSmritiType::AfterSmriti:
            // Targets are measured against the source, so without one there is nothing to offer.
            if (!CurBeforeSmritiItem)
                return {};
            level = CurBeforeSmritiItem->UseLevel();
            quality = CurBeforeSmritiItem->Quality();
            chosen = &CurAfterSmritiItem;
            break;
        case EquipSmritiType::BeforeSmriti:
            chosen = &CurBeforeSmritiItem;
            break;
        default:
            return {};
    }
    const GamePlayerInfo& info = GameHelpers::playerInfo();
    std::vector<ItemPtr> list = GameHelpers::playerData().m_items.GetPackageTypeEquip(
        eItemType::EQUIP_ITEM, info.m_career, info.m_sex, level, quality);
    SetEquipedItem(list, eItemType::EQUIP_ITEM, level, quality);
    // The match is by pointer, so the chosen piece is found only as the same object.
    if (*chosen)
        if (const auto it = std::find(list.begin(), list.end(), *chosen); it != list.end())
            list.erase(it);
    return list;
}

void EquipSmritiDataMgr::AcqEquipSmritiData(const ProtoNetWorkMessage::gs2c_equip_smriti& reply) {
    UIEventManager& ui = UIEM::instance();
    std::optional<std::int32_t> cost;
    // A price is taken off for refusals too. With 500 and 800 queued and the first request
    // refused, leaving 500 in place would report it for the second.
    if (!m_sentCosts.empty()) {
        cost = m_sentCosts.front();
        m_sentCosts.pop_front();
    }
    const std::int32_t code = reply.ret_code();
    if (code != 0) {
        std::string text;
        // Code 3, for example, gives text 304502011.
        if (code >= 1 && code <= 11)
            text = GameHelpers::Language(304502008 + code);
        else if (code == 12)
            text = GameHelpers::Language(304503003);
        else
            text = Format("m_ProtoObj.ret_code == {0}", code);
        ui.OnEvent(UIEventEnum::NewMessage, text);
        return;
    }
    const PlayerData& player = GameHelpers::playerData();
    std::vector<ItemPtr> items;
    for (const ProtoNetWorkMessage::smriti_change& change : reply.change_infos()) {
        ItemPtr item = player.m_equips.GetEquipMentItemByID(change.equip_id());
        if (!item)
            item = player.m_items.GetPackageItemByID(change.equip_id());
        // Both pieces change or neither: one half-applied would show a strengthening nobody has.
        if (item && !item->TakesBaseStrongAttribute(change.base_strong())) {
            DebugHelper::LogError(DebugTypeEnum::UI,
                                  Format("gs2c_equip_smriti: the strengthening of {0} names an attribute "
                                         "twice; nothing applied",
                                         change.equip_id()));
            return;
        }
        // A piece that was not found is stored as null, so that items[i] stays matched to
        // change_infos(i).
        items.push_back(std::move(item));
    }
    if (cost)
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, GameHelpers::Language(304500001),
                                    std::int32_t{1}, static_cast<float>(*cost), AssetType::Coin);
    ui.OnEvent(UIEventEnum::EquipSmritiEffect, true);
    for (int i = 0; i < reply.change_infos_size(); ++i) {
        const ProtoNetWorkMessage::smriti_change& change = reply.change_infos(i);
        const ItemPtr& item = items[static_cast<std::size_t>(i)];
        if (item) {
            item->set_Bind(0);
            item->ChangeBaseStrongAttribute(&change.base_strong(), change.strong_level());
            item->UpdateCurrentStarLimit(change.stars_limit());
        }
        // The choice follows the piece just updated, and is cleared when that piece can no longer
        // be found among the player's items.
        if (CurBeforeSmritiItem && CurBeforeSmritiItem->ID() == change.equip_id())
            CurBeforeSmritiItem = item;
        else if (CurAfterSmritiItem && CurAfterSmritiItem->ID() == change.equip_id())
            CurAfterSmritiItem = item;
    }
    ui.OnEvent(UIEventEnum::EquipSmritiUI);
    ui.OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(304502008));
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("EquipSmritiDataMgr.ClearData",
                                         [] { EquipSmritiDataMgr::instance().ClearData(); });
    EnterGameSteps::RoleReset().Register("EquipSmritiDataMgr.ClearPending",
                                         [] { EquipSmritiDataMgr::instance().ClearPending(); });
    WorldExitSteps::Reconnected().Register("EquipSmritiDataMgr.ClearPending", [] {
        // A price left from a lost reply would be paired with the next one. The choice itself
        // survives a reconnect.
        if (EquipSmritiDataMgr::HasInstance())
            EquipSmritiDataMgr::instance().ClearPending();
    });
}
