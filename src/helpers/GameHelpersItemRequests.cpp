// The item and state requests many windows send, and the local lines posted to chat.
#include <algorithm>

#include "activity/operate/OperateActivityMgr.h"
#include "boss/TianFuBossManager.h"
#include "config/ItemDefManager.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "net/MapServer.h"
#include "platform/Routine.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_16xxx.pb.h"
#include "protocol/block_17xxx.pb.h"
#include "social/SMSManager.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/MarqueeData.h"
#include "ui/hud/UIMarquee.h"
#include "world/player/PlayerData.h"
#include "world/scene/SceneHelper.h"

namespace {

using ProtoNetWorkMessage::GameCode;

void Floating(int languageId) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(languageId));
}

void LogRefused(const std::string& what, const Item& item, const char* caller) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, what + "![" + item.Name() + "]!!! EX = " + caller);
}

bool IsTalentBossEnergyItem(std::int32_t itemId) {
    return itemId == 8308032 || itemId == 8308059 || itemId == 8308060;
}

constexpr std::int32_t kEquipItem = 3;

}  // namespace

void GameHelpers::SendUseItemMsg(const Item& item, std::int32_t num, std::int32_t type, bool setType) {
    if (IsTalentBossEnergyItem(item.ItemID())) {
        const TianFuBossManager& boss = TianFuBossManager::instance();
        if (boss.MyEnergy() >= boss.MaxEnergy()) {
            Floating(1011434);
            return;
        }
    }
    if (SceneHelper::s_currentMapType == Map_Type::FightLand)
        return;
    // An item the tables do not know cannot be checked, so it is not used.
    if (!ItemDefManagerInstance::instance().GetDataByID(item.ItemID())) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, "SendUseItemMsg: no item row for " +
                                                               std::to_string(item.ItemID()) + ", not used");
        return;
    }
    if (VIPLevel() < item.vipLimitLevel()) {
        Floating(8808026);
        return;
    }
    ProtoNetWorkMessage::c2gs_use_item msg;
    msg.set_index(item.PackagePos());
    msg.set_num(num);
    msg.set_item_data_id(item.ItemID());
    if (setType)
        msg.set_type(type);
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_use_item);
}

void GameHelpers::SellItems(const Item& pItem, std::int32_t pCount) {
    _BSI.clear_sell_infos();
    if (!pItem.CanSell()) {
        LogRefused("异常出售", pItem, "SellItems");
        return;
    }
    auto* info = _BSI.add_sell_infos();
    info->set_index(pItem.PackagePos());
    info->set_num(pCount);
    info->set_item_data_id(pItem.ItemID());
    MapServer::instance().Send(&_BSI, GameCode::cmd_c2gs_bag_sell_items);
}

void GameHelpers::SellItems(const std::vector<std::shared_ptr<Item>>& pItems) {
    _BSI.clear_sell_infos();
    for (const auto& item : pItems) {
        if (!item)
            continue;
        if (!item->CanSell()) {
            LogRefused("异常出售", *item, "SellItems");
            continue;
        }
        auto* info = _BSI.add_sell_infos();
        info->set_index(item->PackagePos());
        info->set_num(item->number());
        info->set_item_data_id(item->ItemID());
    }
    MapServer::instance().Send(&_BSI, GameCode::cmd_c2gs_bag_sell_items);
}

void GameHelpers::DecomposeItems(const Item& pItem) {
    _DEC.clear_decompose_infos();
    if (pItem.GetItemType() != kEquipItem) {
        LogRefused("分解异常(分解不能分解的物品)", pItem, "DecomposeItems");
        return;
    }
    auto* info = _DEC.add_decompose_infos();
    info->set_index(pItem.PackagePos());
    info->set_item_data_id(pItem.ItemID());
    MapServer::instance().Send(&_DEC, GameCode::cmd_c2gs_equip_decompose);
}

void GameHelpers::DecomposeItems(const std::vector<std::shared_ptr<Item>>& pItems) {
    _DEC.clear_decompose_infos();
    for (const auto& item : pItems) {
        if (!item)
            continue;
        // One piece that cannot be decomposed drops the whole request.
        if (item->GetItemType() != kEquipItem) {
            LogRefused("分解异常(分解不能分解的物品)", *item, "DecomposeItems");
            _DEC.clear_decompose_infos();
            return;
        }
        auto* info = _DEC.add_decompose_infos();
        info->set_index(item->PackagePos());
        info->set_item_data_id(item->ItemID());
    }
    MapServer::instance().Send(&_DEC, GameCode::cmd_c2gs_equip_decompose);
}

void GameHelpers::SendChangeState(PK_Model pkModel) {
    if (static_cast<std::int32_t>(pkModel) == playerData().m_info.m_pkState)
        return;
    ProtoNetWorkMessage::c2gs_change_pk_state msg;
    msg.set_pk_state(static_cast<std::int32_t>(pkModel));
    MapServer::instance().Send(&msg, GameCode::cmd_c2gs_change_pk_state);
}

Engine::Routine GameHelpers::delayReq() {
    co_await Engine::Seconds{0.4f};
    OperateActivityMgr& mgr = OperateActivityMgr::instance();
    mgr.m_goldDrawReq = true;
    mgr.ReqData();
}

void GameHelpers::SendMarquee(const std::string& str) {
    MarqueeData::instance().Push(str);
    UIManager& ui = UIManager::instance();
    if (!ui.GetUI<UIMarquee>())
        ui.OpenUI<UIMarquee>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    UIEM::instance().OnEvent(UIEventEnum::BLL_UI_MarqueeFlush);
}

void GameHelpers::SendSystemMsg(const std::string& str) {
    SMSManager::instance().Add(ChatChannel_Type::System, str, SMS_SystemType::SYSTEM);
}

void GameHelpers::SendFactionMsg(const std::string& str) {
    if (UIManager::instance().DontShowAgain("ChatPingBiCunQu"))
        return;
    SMSManager::instance().Add(ChatChannel_Type::Faction, str, SMS_SystemType::SYSTEM);
}

std::int32_t GameHelpers::ItemComparisonByWeight(const Item& t0, const Item& t1) {
    const std::vector<std::int64_t>& worn = instance().equipNum();
    const auto weight = [&](const Item& item) {
        const bool isWorn = std::find(worn.begin(), worn.end(), item.ID()) != worn.end();
        return std::int64_t{isWorn ? 10000 : 0} + std::int64_t{1000} * item.Quality() +
               std::int64_t{100} * (10 - item.Equipment());
    };
    return weight(t0) > weight(t1) ? -1 : 1;
}
