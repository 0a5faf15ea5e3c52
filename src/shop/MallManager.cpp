#include "shop/MallManager.h"

#include "app/net/MapServer.h"
#include "config/ItemDefManager.h"
#include "core/Finder.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/MallProcessers.h"
#include "shop/UIMallControl.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_shop_items);

void MallManager::SendGetShop(std::int32_t shopType) {
    ProtoNetWorkMessage::c2gs_get_shop_items req;
    req.set_shop_type(shopType);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_shop_items);
}

void MallManager::SetWorldLimitChange(std::int32_t index, std::int32_t limit) {
    if (index >= 0 && static_cast<std::size_t>(index) < kDaySlots)
        m_mallTotals[static_cast<std::size_t>(index)] = limit;
}

void MallManager::SetBoughtNumberChange(std::int32_t index, std::int32_t number) {
    if (index >= 0 && static_cast<std::size_t>(index) < kDaySlots)
        m_boughtCount[static_cast<std::size_t>(index)] = number;
}

void MallManager::Init(const ProtoNetWorkMessage::gs2c_get_shop_items& msg) {
    constexpr std::int32_t kGuildMall = 6;
    constexpr std::int32_t kCreditMall = 7;
    // Type 0 carries every tab: each goods is filed under its own.
    std::map<std::int32_t, std::vector<MallData>> received;
    for (const ProtoNetWorkMessage::shop_item& item : msg.shop_items()) {
        MallData data;
        data.m_def = ItemDefManagerInstance::instance().GetDataByID(item.item_data_id());
        data.m_price = item.price();
        data.m_limit = item.limit();
        data.m_boughtNumber = item.buy_times();
        data.m_id = item.shop_id();
        data.m_mallType = item.item_type();
        data.m_priceType = static_cast<std::int16_t>(item.price_type());
        data.m_sellPrice = item.sell_price();
        data.m_career = item.career();
        data.m_sex = item.sex();
        data.isHot = item.hot() == 1;
        received[msg.shop_type() == 0 ? item.item_type() : msg.shop_type()].push_back(data);
    }
    if (msg.shop_type() != 0)
        m_mallItems[msg.shop_type()] = std::move(received[msg.shop_type()]);
    else
        m_mallItems = std::move(received);
    if (msg.shop_type() == kGuildMall)
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Guild_Mall, msg.shop_type());
    if (msg.shop_type() == kCreditMall && UIMallControl::m_currentSelect == kCreditMall)
        UIEM::instance().OnEvent(UIEventEnum::CreditLotteryUpdate);
}

namespace NetWorkMessage {

void Processergs2c_get_shop_items::process() {
    MallManager::Init(*m_ProtoObj);
}

}  // namespace NetWorkMessage
