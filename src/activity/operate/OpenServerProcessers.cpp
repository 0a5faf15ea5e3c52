/*
 * Handles the server's replies for the open-server, bundle, recharge, spend, merge and
 * discount-shop features. Each process() reads its parsed message from m_ProtoObj and passes it to
 * the feature's manager, to a UI event or to both. Where both happen, the manager is changed
 * first, so listeners find the new state. Failure codes are treated differently from reply to
 * reply: some show a text, some are dropped and some are left to the listener.
 */
#include "activity/operate/OpenServerProcessers.h"

#include <vector>

#include "activity/operate/DiscountMgr.h"
#include "activity/operate/LianChongMgr.h"
#include "activity/operate/LianXuXiaoFeiMgr.h"
#include "activity/operate/MergeActivityMgr.h"
#include "activity/operate/ServerCompletitionManager.h"
#include "activity/operate/SpecialBundlesManager.h"
#include "core/Finder.h"
#include "core/TrackEventManager.h"
#include "helpers/GameHelpers.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "ui/framework/UIEventManager.h"

// Each handler class declared in the header has one line here; a new class needs its own.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_openserver_activity);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_complete_server_competition);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_require_bundle_data);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_purchase_bundle);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_continue_pay_config);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_continue_pay_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_continue_pay_reward);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_continue_cost_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_continue_cost_reward);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_merge_activity_config);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_merge_compare_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_merge_compare_rank);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_merge_shop_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_merge_shop_buy);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_merge_pay_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_merge_pay_get);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_server_shop_data);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_server_shop_buy);

namespace NetWorkMessage {

namespace {

// Shows a short text to the player by way of the NewMessage event.
void Float(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

}  // namespace

void Processergs2c_openserver_activity::process() {
    ServerCompletitionManager::instance().InitData(*m_ProtoObj);
}

void Processergs2c_complete_server_competition::process() {
    ServerCompletitionManager::instance().UpdateData(m_ProtoObj->ret_code());
}

void Processergs2c_require_bundle_data::process() {
    // The list is filled before the event, which carries no data, so listeners have to read it
    // from the manager.
    SpecialBundlesManager::instance().InitList(*m_ProtoObj);
    UIEM::instance().OnEvent(UIEventEnum::BundleUpdateDone);
}

void Processergs2c_purchase_bundle::process() {
    // Code 1 reports too little currency and code 0 success. Other codes leave the data as it is
    // and show nothing.
    switch (m_ProtoObj->ret_code()) {
        case 1:
            Float("元宝不足，领取失败");
            break;
        case 0:
            SpecialBundlesManager::instance().UpdateData(0);
            Float("领取成功");
            break;
        default:
            break;
    }
}

void Processergs2c_continue_pay_config::process() {
    LianChongMgr::instance().AddServerConfig(*m_ProtoObj);
}

void Processergs2c_continue_pay_info::process() {
    LianChongMgr::instance().AddServerData(*m_ProtoObj);
}

void Processergs2c_continue_pay_reward::process() {
    const auto& reply = *m_ProtoObj;
    if (reply.ret_code() == 0) {
        LianChongMgr& manager = LianChongMgr::instance();
        // Day 8 also sets the state on the manager's msg, and does so before GetServerRet runs; a
        // claim for day 3, say, goes straight to GetServerRet.
        if (reply.day() == 8)
            manager.msg.set_state(1);
        manager.GetServerRet(reply.day());
    } else if (reply.ret_code() == 1) {
        // Code 1 means the bag lacks space; any further code is ignored.
        Float("背包空间不足");
    }
}

void Processergs2c_continue_cost_info::process() {
    LianXuXiaoFeiMgr::instance().AddLianXiaoData(*m_ProtoObj);
}

void Processergs2c_continue_cost_reward::process() {
    LianXuXiaoFeiMgr::instance().RefreshLianXiao(*m_ProtoObj);
}

void Processergs2c_merge_activity_config::process() {
    MergeActivityMgr::instance().ResponseMergeActivityCfgData(*m_ProtoObj);
}

void Processergs2c_merge_compare_info::process() {
    MergeActivityMgr& manager = MergeActivityMgr::instance();
    // The type this reply belongs to is taken from the pending list filled on the manager, not
    // from the message. m_replyType holds it only while the event is raised and is None again
    // afterwards, so a listener must read it during the call.
    manager.m_replyType = MergeActivityMgr::TakePending(manager.m_pendingInfoTypes);
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_CompareInfo, m_ProtoObj->rank());
    manager.m_replyType = MergeActivityCompareViewType::None;
}

void Processergs2c_merge_compare_rank::process() {
    MergeActivityMgr& manager = MergeActivityMgr::instance();
    // Rank replies draw on their own pending list, so they do not use up the types waiting for
    // info replies.
    manager.m_replyType = MergeActivityMgr::TakePending(manager.m_pendingRankTypes);
    // The repeated field is copied into a vector, the type the event is raised with.
    const std::vector<ProtoNetWorkMessage::merge_compare_rank> list(m_ProtoObj->rank_list().begin(),
                                                                    m_ProtoObj->rank_list().end());
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_CompareRank, list);
    manager.m_replyType = MergeActivityCompareViewType::None;
}

void Processergs2c_merge_shop_info::process() {
    MergeActivityMgr::instance().ResponseMergeShopInfo(*m_ProtoObj);
}

void Processergs2c_merge_shop_buy::process() {
    // The event goes out for failures too, so the listener must test the code.
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_ShopBuy, m_ProtoObj->id(), m_ProtoObj->ret_code());
}

void Processergs2c_merge_pay_info::process() {
    MergeActivityMgr::instance().ResponseMergePayInfo(*m_ProtoObj);
}

void Processergs2c_merge_pay_get::process() {
    UIEM::instance().OnEvent(UIEventEnum::MergeActivity_PayGet, m_ProtoObj->id(), m_ProtoObj->ret_code());
}

void Processergs2c_server_shop_data::process() {
    DiscountMgr& manager = DiscountMgr::instance();
    // Any value but 0 opens the activity and loads the data. On 0 just the flag is cleared and the
    // rows loaded earlier are not touched here.
    if (m_ProtoObj->open() != 0) {
        manager.IsDiscountActOpen = true;
        manager.UpdateServerDiscountData(*m_ProtoObj);
    } else {
        manager.IsDiscountActOpen = false;
    }
}

void Processergs2c_server_shop_buy::process() {
    // A failed purchase changes no row and reports no spending.
    if (m_ProtoObj->ret_code() != 0)
        return;
    // The gold is reported once it is spent, not when the request leaves.
    if (const DiscountShopItem* row = DiscountMgr::instance().UpdateOneDiscountData(m_ProtoObj->id()))
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, "购买：" + row->m_des, 1,
                                    static_cast<float>(row->_def.m_price), AssetType::Gold);
}

}  // namespace NetWorkMessage
