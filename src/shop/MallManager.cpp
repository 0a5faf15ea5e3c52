#include "shop/MallManager.h"

#include "app/net/MapServer.h"
#include "protocol/block_21xxx.pb.h"

void MallManager::SendGetShop(std::int32_t shopType) {
    ProtoNetWorkMessage::c2gs_get_shop_items req;
    req.set_shop_type(shopType);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_shop_items);
}
