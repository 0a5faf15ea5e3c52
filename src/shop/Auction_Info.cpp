/*
 * Builds a listing from the server's message by delegating to the constructor that takes the
 * single fields.
 */
#include "shop/Auction_Info.h"

#include "protocol/block_26xxx.pb.h"

Auction_Info::Auction_Info(const ProtoNetWorkMessage::auction_info& info)
    : Auction_Info(info.id(), info.owner_name(), info.price(), info.total_price(), info.expire(), info.item(),
                   info.cost_type()) {}

// Both construction paths end here, and each listing gets a newly made Item rather than sharing
// one with another listing.
Auction_Info::Auction_Info(std::int64_t id, std::string ownerName, std::int32_t price,
                           std::int32_t totalPrice, std::int32_t expire,
                           const ProtoNetWorkMessage::item_info& item, std::int32_t costType)
    : m_id(id),
      m_owner_name(std::move(ownerName)),
      m_price(price),
      m_total_price(totalPrice),
      m_expire(expire),
      m_costType(costType),
      m_item(std::make_shared<Item>(item)) {}
