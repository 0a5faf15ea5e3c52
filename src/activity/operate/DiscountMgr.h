#pragma once

#include <cstdint>
#include <vector>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_27xxx.pb.h"

// The discount shop. Only the first request is here so far.
class DiscountMgr : public SingleInstance::SingleInstance<DiscountMgr> {
public:
    struct ShopItem {
        std::int32_t m_id = 0;
        std::int64_t m_price = 0;
        bool m_bought = false;
    };
    // The current discount shop.
    std::vector<ShopItem> m_items;
    // Some item not bought yet whose price the player's gold reaches.
    bool CheckCanBuy() const;

    void RequestDiscountData() {
        const ProtoNetWorkMessage::c2gs_server_shop_data request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_server_shop_data);
    }
};
