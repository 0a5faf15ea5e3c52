#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/tables/PaymentShops.h"
#include "core/SingleInstance.h"
#include "protocol/block_27xxx.pb.h"

// One row of the discount shop.
struct DiscountShopItem {
    // Filled from the reply; m_items stays empty.
    Server_shopDef _def;
    std::string m_des;
    std::int32_t _type = 0;
    std::vector<ProtoNetWorkMessage::activity_item> _propList;
    std::int32_t buy_count = 0;
    bool bought() const { return buy_count >= 1; }
};

// The discount shop: the rows of the last reply, the tab names by kind, the period and the
// red-dot questions.
class DiscountMgr : public SingleInstance::SingleInstance<DiscountMgr> {
public:
    DiscountMgr();

    std::vector<DiscountShopItem> m_curShopList;
    std::vector<DiscountShopItem> m_typeShopList;
    std::map<std::int32_t, std::string> m_typeDic;
    bool IsDiscountActOpen = false;
    std::int64_t m_startTime = 0;
    std::int64_t m_endTime = 0;
    bool isShowDot = false;
    std::array<std::string, 7> m_nameList;

    void RequestDiscountData();
    void UpdateServerDiscountData(const ProtoNetWorkMessage::gs2c_server_shop_data& reply);
    // The first row of the id counts one more purchase; null when none has it.
    const DiscountShopItem* UpdateOneDiscountData(std::int32_t id);
    // Some row not bought whose price the player's gold reaches.
    bool CheckCanBuy();
    bool CheckNowTypeCanBuy(std::int32_t type) const;
    std::vector<DiscountShopItem>& GetCurShopDataByType(std::int32_t type);
    // The rows of a kind as the page lists them: fewest purchases first, then by id.
    std::vector<DiscountShopItem> SortedByType(std::int32_t type);
    // A row's buy request; the gold it costs is reported once the server accepts it.
    static void ReqBuy(std::int32_t id);
};
