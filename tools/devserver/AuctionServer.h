#pragma once

#include <atomic>

#include <functional>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ItemStore.h"
#include "protocol/records.pb.h"

class AuctionDef;
class AuctionDefManager;

namespace ProtoNetWorkMessage {
class auction_info;
}  // namespace ProtoNetWorkMessage

namespace DevServer {

class AccountStore;

// The auction house's table the server reads.
struct AuctionData {
    AuctionData();
    ~AuctionData();
    bool Load(const std::string& resources, std::string* error);
    std::unique_ptr<AuctionDefManager> auctions;
};

// The auction house across roles: listings made from the bag cells the item store holds, priced
// and charged from its own records and tables. A request's price and counts are only checked
// against them, never settled from. Open, search and flip list the house (26002, 26004, 26006);
// up lists (26008, the bag and money pushes, the quota 32436); down returns the pieces (26010);
// buy charges the buyer at the listing's own price, delivers and pays the seller (26012 type 1 to
// the buyer, type 2 to the seller at its next auction request); low price (26014); the quota
// (32434, 32436). A market role holds a few listings from the start, so there is something to buy.
class AuctionServer {
public:
    // Tells the store that another role's play has changed (RoleRecords::Touch).
    void SetTouch(std::function<void(std::int64_t role)> touch) { m_touch = std::move(touch); }
    // What it holds for every role, as one record in the store and back (RoleRecords); false for
    // a record it cannot read.
    // Bumped by each call that may change what SaveShared writes: the store looks at the record
    // again only when it moved.
    std::uint64_t changes() const { return m_changes.load(std::memory_order_relaxed); }
    std::string SaveShared();
    bool LoadShared(const std::string& record);
    static constexpr std::int64_t kMarket = -1;
    static constexpr const char* kMarketName = "Market";
    // The most listing value a role may have on sale.
    static constexpr std::int32_t kQuota = 100000;
    static constexpr int kPageSize = 6;
    // Fee rate in percent, and the total that pays the minimum fee of 1.
    static constexpr int kPercent = 3, kCommissionLimit = 20;
    // Answer codes of a refused listing: no such bag cell or count, a bound item or one without an
    // auction row, a bad price, currency or duration, over the quota, the fees not paid.
    static constexpr int kNoItem = 1, kNotForSale = 2, kBadTerms = 3, kOverQuota = 4, kShort = 5;
    // The money-change reason of auction payments.
    static constexpr int kReason = 26011;

    AuctionServer(const AuctionData& data, ItemStore& items, AccountStore* roles = nullptr)
        : m_data(data), m_items(items), m_roles(roles) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send) {
        // Every request not its own passes through here: only one it answers may change it.
        const bool answered = Answer(role, id, body, send);
        if (answered)
            ++m_changes;
        return answered;
    }

    struct Listing {
        std::int64_t id = 0;
        std::int64_t seller = 0;
        std::string sellerName;
        ProtoNetWorkMessage::item_info item;
        std::int32_t price = 0;
        std::int32_t costType = 2;
        std::int64_t endsMs = 0;
    };
    const std::map<std::int64_t, Listing>& Listings() {
        ++m_changes;
        return Seeded();
    }
    // The fee of a listing of `total`: 1 up to the limit, else the rate rounded up.
    static std::int64_t Fee(std::int64_t total);
    // The role's listing value on sale (unit price times pieces, both currencies).
    std::int64_t OnSale(std::int64_t role);

private:
    bool Answer(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);
    std::atomic<std::uint64_t> m_changes{0};
    std::function<void(std::int64_t role)> m_touch;
    const std::map<std::int64_t, Listing>& Seeded();
    const AuctionDef* Row(int itemId) const;
    void Fill(const Listing& l, ProtoNetWorkMessage::auction_info& out) const;
    void Up(std::int64_t role, const std::string& body, const ItemStore::Send& send);
    void Buy(std::int64_t role, const std::string& body, const ItemStore::Send& send);
    void Down(std::int64_t role, const std::string& body, const ItemStore::Send& send);
    // The seller's value on sale, as the quota push carries it.
    void PushQuota(std::int64_t role, const ItemStore::Send& send);
    void Flush(std::int64_t role, const ItemStore::Send& send);
    std::vector<const Listing*> Search(std::int64_t role, int type, int detail, int quality, int sort);
    static std::int64_t NowMs();
    static int MoneyOf(std::int32_t costType);

    const AuctionData& m_data;
    ItemStore& m_items;
    AccountStore* m_roles = nullptr;
    std::map<std::int64_t, Listing> m_listings;
    bool m_seeded = false;
    std::int64_t m_nextId = 5001;
    // Sale notices waiting for the seller's next auction request.
    struct Sale {
        std::int64_t id = 0;
        std::int32_t num = 0;
    };
    std::map<std::int64_t, std::vector<Sale>> m_notices;
};

}  // namespace DevServer
