#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/model/Item.h"

namespace ProtoNetWorkMessage {
class auction_info;
class item_info;
}  // namespace ProtoNetWorkMessage

// One listing of the auction house, as the server sent it. Cost type 2 is gold, 3 coin.
class Auction_Info {
public:
    static constexpr std::int32_t kGold = 2;
    static constexpr std::int32_t kCoin = 3;

    Auction_Info() = default;
    explicit Auction_Info(const ProtoNetWorkMessage::auction_info& info);
    Auction_Info(std::int64_t id, std::string ownerName, std::int32_t price, std::int32_t totalPrice,
                 std::int32_t expire, const ProtoNetWorkMessage::item_info& item, std::int32_t costType);

    std::int64_t ID() const { return m_id; }
    void set_ID(std::int64_t v) { m_id = v; }
    const std::string& OwnerName() const { return m_owner_name; }
    void set_OwnerName(std::string v) { m_owner_name = std::move(v); }
    std::int32_t Price() const { return m_price; }
    void set_Price(std::int32_t v) { m_price = v; }
    std::int32_t TotalPrice() const { return m_total_price; }
    void set_TotalPrice(std::int32_t v) { m_total_price = v; }
    std::int32_t Expire() const { return m_expire; }
    void set_Expire(std::int32_t v) { m_expire = v; }
    std::int32_t CostType() const { return m_costType; }
    void set_CostType(std::int32_t v) { m_costType = v; }
    const std::shared_ptr<Item>& AuctionItem() const { return m_item; }
    void set_AuctionItem(std::shared_ptr<Item> v) { m_item = std::move(v); }

    std::int64_t m_id = 0;
    // The seller's own text; never shown without escaping.
    std::string m_owner_name;
    std::int32_t m_price = 0;
    // As the server states it; the client never works it out.
    std::int32_t m_total_price = 0;
    // Seconds left.
    std::int32_t m_expire = 0;
    std::int32_t m_costType = 0;
    // Its count is the listing's piece count.
    std::shared_ptr<Item> m_item;
};
