/*
 * Builds the price-sorted list of recharge offers from the server's message and sends the purchase
 * requests for them. Paid first checks the item's own recent order, then either sends the direct
 * request or, with the SDK in use, takes the shared one-order flag and sends the recharge order.
 * The flag comes back through ReleaseOrder, which the SDK hooks, the wait task and the wait
 * overlay's reset call. The per-item times in m_openItems run out by themselves or are cleared
 * when an order was not paid.
 */
#include "pay/VipPayManager.h"

#include <algorithm>
#include <string>

#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "login/sdk/SdkPayHooks.h"
#include "login/sdk/ZSDKManager.h"
#include "net/MapServer.h"
#include "pay/GlobalPayData.h"
#include "platform/Time.h"
#include "protocol/GameCode.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "ui/framework/HoldOn.h"

ORRIN_REGISTER {
    HoldOn::OnPayReset().Set([] { VipPayManager::instance().ReleaseOrder(); });
}

using Zenfold::SDK::ZSDKManager;

int VipPayManager::GetMaxVipLv() {
    // Right only while the rows cover the levels from 0 up without gaps: 16 rows give 15. An empty
    // table gives -1.
    return static_cast<int>(VipDefManagerInstance::instance().data().size()) - 1;
}

void VipPayManager::Init(const ProtoNetWorkMessage::gs2c_get_pay_list& msg) {
    mPayList.clear();
    payDic.clear();
    std::vector<const ProtoNetWorkMessage::pay_info*> offers;
    for (const auto& entry : msg.pay_list())
        offers.push_back(&entry);
    // Going through the offers by id decides which one payDic keeps for a shared price: the lowest
    // id. The pointers lead into msg, so they are used within this call only.
    std::stable_sort(offers.begin(), offers.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
    const ZSDKManager& sdk = ZSDKManager::instance();
    for (const auto* entry : offers) {
        const PayDef* row = PayDefManagerInstance::instance().GetDataByID(entry->id());
        if (!row) {
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "服务器Pay表和客户端不一致!!! ID = " + std::to_string(entry->id()));
            continue;
        }
        // Such an offer is dropped without a log entry, unlike one missing from the table.
        if (!sdk.PayContains(entry->id()))
            continue;
        auto pay = std::make_shared<Pay>();
        pay->m_info = row;
        pay->m_id = entry->id();
        pay->m_type = entry->type();
        pay->m_realMoney = entry->real_money();
        pay->m_gameMoney = entry->game_money();
        pay->m_firstPay = entry->first_pay_award();
        pay->m_extraAward = entry->extra_award();
        pay->m_name = row->m_name;
        pay->m_storeProductID = sdk.GetStoreProductID(entry->id());
        mPayList.push_back(pay);
        // Prices are expected unique; the first item of a price keeps it.
        payDic.emplace(pay->m_realMoney, pay);
    }
    // A stable sort leaves offers of equal price in id order.
    std::stable_sort(mPayList.begin(), mPayList.end(),
                     [](const auto& a, const auto& b) { return a->m_realMoney < b->m_realMoney; });
    // The one-yuan purchase buys the offer of that price; without one its button has nothing to order.
    onePayInfo = GetPayInfos(kOneYuanPrice);
    // After the sort the front is the cheapest offer, and its m_info is set because offers without
    // a row were skipped. An empty list leaves the former platform in place.
    if (!mPayList.empty())
        m_payPlatform = mPayList.front()->m_info->m_platform;
}

std::shared_ptr<Pay> VipPayManager::GetPayInfos(std::int32_t realMoney) const {
    const auto it = payDic.find(realMoney);
    return it == payDic.end() ? nullptr : it->second;
}

bool VipPayManager::CanOrder() const {
    return !ZSDKManager::instance().UseSdk() || m_canGoPay;
}

bool VipPayManager::TakeOrder() {
    if (!m_canGoPay)
        return false;
    m_canGoPay = false;
    return true;
}

void VipPayManager::ReleaseOrder() {
    // The order's reply is still to come: ordering stays shut until it does or the connection ends.
    if (GlobalPayData::instance().UnansweredOrders() > 0)
        return;
    m_canGoPay = true;
    // A wait left running could end during the next order and re-open ordering too early.
    TimeTaskManager::instance().RemoveTask(m_waitTask);
    m_waitTask.reset();
}

void VipPayManager::ArmOrderWait() {
    TimeTaskManager::instance().RemoveTask(m_waitTask);
    // Through the singleton: the manager may have been replaced by the time the wait runs out.
    m_waitTask = TimeTaskManager::instance().AddTask([](const std::any&) {}, kOrderWait, kOrderWait,
                                                     [] { VipPayManager::instance().ReleaseOrder(); }, {});
}

bool VipPayManager::ItemOrderOpen(std::int32_t payId) const {
    const auto it = m_openItems.find(payId);
    // An order sent at 100.0 is open at 107.9 and no longer at 108.0. An entry that ran out stays
    // in the map until the item is ordered again or CloseItemOrders clears it.
    return it != m_openItems.end() && Engine::Time::realTimeAsDouble() - it->second < kOrderWait;
}

bool VipPayManager::Paid(const std::shared_ptr<Pay>& pay) {
    if (!pay)
        return false;
    // The channel may answer within milliseconds, re-opening ordering before the purchase is
    // credited: the item's own order is what a second tap meets.
    if (ItemOrderOpen(pay->m_id)) {
        HelperHooks::FloatingText()(GameHelpers::Language(kOrderOpenText));
        return false;
    }
    // Without the SDK the shared flag is not touched: another item can be ordered at once, and
    // just the same item has to wait.
    if (!ZSDKManager::instance().UseSdk()) {
        ProtoNetWorkMessage::c2gs_pay_buy buy;
        buy.set_id(pay->m_id);
        MapServer::instance().Send(&buy, ProtoNetWorkMessage::GameCode::cmd_c2gs_pay_buy);
        m_openItems[pay->m_id] = Engine::Time::realTimeAsDouble();
        return true;
    }
    // The flag is taken after the other checks, so a refusal above cannot leave it held with no
    // order sent.
    if (!TakeOrder()) {
        HelperHooks::FloatingText()(GameHelpers::Language(kOrderOpenText));
        return false;
    }
    ProtoNetWorkMessage::c2gs_recharge order;
    order.set_id(pay->m_id);
    MapServer::instance().Send(&order, ProtoNetWorkMessage::GameCode::cmd_c2gs_recharge);
    GlobalPayData::instance().SetPay(pay);
    m_openItems[pay->m_id] = Engine::Time::realTimeAsDouble();
    return true;
}

// OrderNotPaid names no item, so the order times of all items are cleared together.
ORRIN_REGISTER {
    SdkPayHooks::OrderSent().Set([] { VipPayManager::instance().ArmOrderWait(); });
    SdkPayHooks::OrderAnswered().Set([] { VipPayManager::instance().ReleaseOrder(); });
    SdkPayHooks::OrderNotPaid().Set([] { VipPayManager::instance().CloseItemOrders(); });
}
