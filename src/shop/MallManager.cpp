#include "shop/MallManager.h"

#include "app/net/MapServer.h"
#include "protocol/block_21xxx.pb.h"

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
