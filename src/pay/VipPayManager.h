#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"
#include "pay/Pay.h"

namespace ProtoNetWorkMessage {
class gs2c_get_pay_list;
}

// The server's recharge offers and the payment road. Only one order is open at a time, whichever
// window places it: an order reply carries no pay id, so the client can only match it with the one
// item it remembers.
class VipPayManager : public SingleInstance::SingleInstance<VipPayManager> {
public:
    // Rebuilds the list from the server's offers, cheapest first.
    void Init(const ProtoNetWorkMessage::gs2c_get_pay_list& msg);
    const std::vector<std::shared_ptr<Pay>>& PayMPayList() const { return mPayList; }
    std::int32_t PayPlatform() const { return m_payPlatform; }
    // The highest VIP level: one less than the number of VIP rows.
    static int GetMaxVipLv();
    // The item of that price, or null.
    std::shared_ptr<Pay> GetPayInfos(std::int32_t realMoney) const;
    const std::shared_ptr<Pay>& OnePayInfo() const { return onePayInfo; }
    void set_OnePayInfo(std::shared_ptr<Pay> pay) { onePayInfo = std::move(pay); }

    // Places an order for the item: through the channel SDK when one is in use (32024, which takes
    // the one-order flag first and sends nothing while it is held), else the one request 21007.
    // False when nothing was sent.
    bool Paid(const std::shared_ptr<Pay>& pay);

    // The one-order flag every ordering road shares. TakeOrder answers false while an order is open;
    // ReleaseOrder re-opens ordering (the SDK's answers, the wait overlay's time-out), but never
    // while the server has not answered an order: its reply could be taken for the next one's.
    bool TakeOrder();
    void ReleaseOrder();
    // A road can order now: without the SDK always, with it while no order is open.
    bool CanOrder() const;

    // The recharge page's wait ends orders after this long even when the SDK never answers.
    static constexpr float kOrderWait = 8.0f;
    // The recharge page's note while an order waits for the server's reply, and the hint of an
    // order refused while another is open.
    static constexpr int kOrderWaitsText = 3601001;
    static constexpr int kOrderOpenText = 3601002;
    // The real money of the one-yuan offer.
    static constexpr std::int32_t kOneYuanPrice = 1;

    // Public: the recharge rows and the wait overlay read and write it.
    bool m_canGoPay = true;
    std::int32_t m_payPlatform = 0;

    // The SDK's payment has started: ordering re-opens by itself after kOrderWait seconds unless an
    // answer of the SDK re-opens it first.
    void ArmOrderWait();

    // One order per item: an item's order stays open from its request until the channel answers
    // that it was not paid, or for kOrderWait seconds (a paid one is credited meanwhile), so that a
    // second tap does not order the item again while the first is on its way.
    bool ItemOrderOpen(std::int32_t payId) const;
    void CloseItemOrders() { m_openItems.clear(); }

private:
    std::vector<std::shared_ptr<Pay>> mPayList;
    std::unordered_map<std::int32_t, std::shared_ptr<Pay>> payDic;
    std::shared_ptr<Pay> onePayInfo;
    TimeTaskManager::TaskPtr m_waitTask;
    std::unordered_map<std::int32_t, double> m_openItems;  // pay id -> when its order went out
};
