#pragma once

#include <optional>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ItemStore.h"

class ShopDefManager;
class ShopDef;
namespace ProtoNetWorkMessage {
class shop_item;
}

namespace DevServer {

// The mall: the goods lists per mall type (21002 -> 21003), the shop row that sells a missing item
// (17031 -> 17032) and purchases (21006, no answer but the money and bag pushes). Goods, prices,
// currencies and limits come from the shop table; a purchase only names a row and a count, which
// is checked against the row's most per purchase and the role's limit.
class MallServer {
public:
    static constexpr int kDayMall = 1;
    // The player variants that carry the day goods' bought counts start after this index.
    static constexpr int kDayBoughtVariant = 30;
    static constexpr int kReasonBuy = 1;
    // The most one purchase may ask for when the row names none.
    static constexpr int kMaxBuy = 99;

    static MallServer& Instance();
    MallServer();
    ~MallServer();
    // The shop table; without it the mall answers empty lists and sells nothing.
    bool Load(const std::string& resources, std::string* error);
    // The guild mall's goods are priced in guild contribution, which the guilds keep: `devote`
    // spends it (true when the role had enough and it was taken); without it they are not sold.
    static constexpr int kDevotePrice = 7;
    using SpendDevote =
        std::function<bool(std::int64_t role, std::int64_t amount, int reason, const ItemStore::Send& send)>;
    bool Handle(std::int64_t role, int id, const std::string& body, ItemStore& items,
                const ItemStore::Send& send, const SpendDevote& devote = {});

    // What one unit of the row costs: its sale price when set, else its list price.
    static std::int64_t UnitPrice(const ShopDef& row);
    int Bought(std::int64_t role, int shopId) const;

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);

private:
    void List(std::int64_t role, int shopType, const ItemStore::Send& send) const;
    void Fill(std::int64_t role, const ShopDef& row, ProtoNetWorkMessage::shop_item& out) const;
    bool Buy(std::int64_t role, const std::string& body, ItemStore& items, const ItemStore::Send& send,
             const SpendDevote& devote);

    std::unique_ptr<ShopDefManager> m_shops;
    bool m_loaded = false;
    // (role, shop row) -> pieces bought.
    std::map<std::pair<std::int64_t, int>, int> m_bought;
};

}  // namespace DevServer
