#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "protocol/records.pb.h"

class ItemDefManager;
class ItemDef;
class EquipmentDefManager;
class StrengthStar_costDefManager;
namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

// Each role's packages (bag, warehouse, the two lottery houses) and worn equipment, by slot, kept
// for the run. It answers the bag and equipment requests as a real server would: every change goes
// out as the pushes the client applies (16002, 16005, 16007, 16008, 17006, 17008). Not
// thread-safe; the game server holds its lock around every call.
class ItemStore {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    struct Frame {
        int id = 0;
        std::string body;
    };

    static constexpr int kBag = 1, kWarehouse = 2, kBagQuiet = 6, kGoldEggHouse = 8, kSpecialLotteryHouse = 9;
    static constexpr int kGridNum = 50;
    static constexpr int kWarehouseNum = 50;
    static constexpr int kMaxGrids = 100;
    static constexpr int kOpenStep = 5;
    // What a new role carries: potions in the bag and a wooden sword worn.
    static constexpr int kStartPotion = 50000000;
    static constexpr int kStartPotionCount = 20;
    static constexpr int kStartWeapon = 10010001;
    // The chief's gift for a new role's first hunt, which the guide's new-goods step offers to open.
    static constexpr int kNewPlayerGift = 70000013;
    // The piece new roles wear as their weapon (--start-weapon); kStartWeapon unless set, none for 0.
    int m_startWeapon = kStartWeapon;
    // The bound coin new roles hold (--start-bind-coins).
    std::int64_t m_startBindCoins = 0;
    // The ingots new roles hold (--start-ingots).
    std::int64_t m_startIngots = kStartIngots;
    // More stacks new roles carry, each in the next free bag cell (--start-items): item id, count.
    std::vector<std::pair<int, int>> m_startItems;
    // Money types, as the money-change push and the property message name them.
    static constexpr int kCoins = 1, kIngots = 2, kBindCoins = 3, kBindIngots = 4;
    // Credit points, the mall's price type 8: the client hears them as player property 39.
    static constexpr int kCredit = 8;
    static constexpr int kCreditProperty = 39;
    static constexpr std::int64_t kStartCoins = 10000;
    static constexpr std::int64_t kStartIngots = 1000;
    // The revive ticket, spent from the bag by a revive with a ticket.
    static constexpr int kReviveTicket = 46000000;

    ItemStore();
    ~ItemStore();
    // The item table from the packed resources; without it every item is one unstackable piece.
    bool Load(const std::string& resources, std::string* error);

    // The worn pieces, money, grid_num and warehouse_num of the role (made on first sight).
    void FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property);
    // At entry: the four package lists (types 1, 2, 8, 9).
    void PushPackages(std::int64_t role, const Send& send);
    // Whether `id` is a bag or equipment request; its answers go out through `send`.
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);

    // Adds `count` of an item to the role's bag: stacks first, then free cells. The frames to send
    // (16002 for stacks, 16007 for new cells); none, and nothing stored, when the bag lacks room.
    std::vector<Frame> Add(std::int64_t role, int itemId, int count);
    // A piece of its own instance id, for a feature that puts it into a bag cell itself.
    ProtoNetWorkMessage::item_info NewPiece(int itemId, int index) { return Make(itemId, 1, index); }
    // Whether the bag takes `count` more of the item (its stacks, then free cells).
    bool HasRoom(std::int64_t role, int itemId, int count);
    // Whether the bag takes all of these (item id, count) gains together.
    bool HasRoomForAll(std::int64_t role, const std::vector<std::pair<int, int>>& gains);
    // The same, its pushes sent at once; false when the bag lacks room.
    bool Gain(std::int64_t role, int itemId, int count, const Send& send);

    struct Packages {
        std::map<int, ProtoNetWorkMessage::item_info> bag, warehouse, eggHouse, lotteryHouse;
        std::map<int, ProtoNetWorkMessage::item_info> worn;  // by part
        // The lottery's prizes waiting to be taken, in warehouse order.
        std::vector<ProtoNetWorkMessage::item_info> lotteryWarehouse;
        int grids = kGridNum;
        int boxes = kWarehouseNum;
        // By money type.
        std::map<int, std::int64_t> money{
            {kCoins, kStartCoins}, {kIngots, kStartIngots}, {kBindCoins, 0}, {kBindIngots, 0}};
        // Ingots spent, by the server clock's day (days since 1970).
        std::map<std::int64_t, std::int64_t> ingotsSpent;
    };
    // The role's store, made with the starting items on first sight.
    Packages& Of(std::int64_t role);
    // The total count of an item in the role's bag.
    int BagCount(std::int64_t role, int itemId);
    // Takes `count` of an item out of the bag, last stacks first, with the pushes that say so
    // (16002, 16008); false, nothing taken, when the bag holds fewer.
    bool Take(std::int64_t role, int itemId, int count, const Send& send);
    // Takes the whole stack in one bag cell, with the push that says so; false for an empty cell.
    bool TakeSlot(std::int64_t role, int slot, const Send& send);
    // Takes `count` pieces of the stack in one bag cell (the cell empties when none are left),
    // with the push that says so; false, nothing taken, when the cell holds fewer.
    bool TakeFromSlot(std::int64_t role, int slot, int count, const Send& send);

    std::int64_t Money(std::int64_t role, int type);
    void SetMoney(std::int64_t role, int type, std::int64_t value);
    // Takes `cost` of a money type and says so (16015 with `reason`); false, nothing taken, when
    // the role has less.
    bool Charge(std::int64_t role, int type, std::int64_t cost, int reason, const Send& send);
    // Gives `amount` (held below 2^31) and says so; nothing for 0 or less.
    void Pay(std::int64_t role, int type, std::int64_t amount, int reason, const Send& send);
    // A prize of (item id, count) gains: money items into their purse (or to their keeper), the rest
    // into the bag, each with its push; false, nothing given, when the bag lacks room for the goods
    // or a money item has nowhere to go (named on the server's error output).
    bool Grant(std::int64_t role, const std::vector<std::pair<int, int>>& gains, int reason,
               const Send& send);
    // Whether the bag takes a prize's goods (its money needs no room).
    bool HasRoomForGrant(std::int64_t role, const std::vector<std::pair<int, int>>& gains);
    // A money item whose value another part of the server keeps (a treasure's material, honour,
    // experience): a grant pays its count through `keep`, which tells the role.
    using Keeper = std::function<void(std::int64_t role, int count, int reason, const Send& send)>;
    void KeepMoney(int itemId, Keeper keep) { m_keepers[itemId] = std::move(keep); }
    // The first money item of a prize that nothing here holds, named; empty when all are held.
    std::string Unheld(const std::vector<std::pair<int, int>>& gains) const;
    // Every ingot the role has spent.
    std::int64_t IngotsSpent(std::int64_t role);
    // The server clock's seconds that spending is dated by; set before the server takes frames.
    void SetClock(std::function<std::int64_t()> seconds) { m_clock = std::move(seconds); }
    std::int64_t ClockSeconds() const;
    // Runs after each charge of ingots with the role and the charge's send, for what counts the
    // spending; set before the server takes frames.
    void SetSpendHook(std::function<void(std::int64_t role, const Send& send)> hook) {
        m_spendHook = std::move(hook);
    }

    // A prize into the role's lottery warehouse, as a draw leaves it there.
    void AddLotteryPrize(std::int64_t role, int itemId, int count);
    // A prize into the role's special-lottery house (package 9, `limit` slots) with its push;
    // false when the house is full.
    bool AddSpecialLotteryPrize(std::int64_t role, int itemId, int count, int limit, const Send& send);
    // Moves the listed house slots into the bag while it has room, with the pushes; the slots
    // moved, in order (slots the house does not hold are skipped).
    std::vector<int> TakeOutOfSpecialLotteryHouse(std::int64_t role, const std::vector<int>& slots,
                                                  const Send& send);

    // The base attributes (property id to value) of the role's worn pieces, summed.
    std::map<int, int> WornBase(std::int64_t role);

    // The item's row; none without the table or for an unknown id.
    const ItemDef* Definition(int itemId) const { return Def(itemId); }

    // Who wears: the role's career, sex and level now, which a piece's row may ask for.
    struct Wearer {
        int career = 0;
        int sex = 0;
        int level = 1;
    };
    void SetWearer(std::function<std::optional<Wearer>(std::int64_t role)> wearer) {
        m_wearer = std::move(wearer);
    }
    // The bag's further cells are opened five at a time beyond the first 50, each step at an ingot
    // price or free from a level (the global row's lists, one entry a step; none past their end).
    struct BagStepPrice {
        std::int64_t ingots = 0;
        int freeLevel = 0;
    };
    void SetBagStepPrice(std::function<std::optional<BagStepPrice>(int step)> price) {
        m_bagStepPrice = std::move(price);
    }
    // A bag unlock refused: every cell open ("背包格子已全部开启"), too few ingots ("元宝不足").
    static constexpr int kBagAllOpenText = 800017, kBagNoIngotsText = 70120;
    // A wear refused is told to the player as a floating line with its reason (a language id):
    // not a piece to wear, not for that part, the career, the sex, the level.
    static constexpr int kNotWearable = 9640001, kWrongPart = 9640002, kWrongCareer = 70080,
                         kWrongSex = 100101001, kLevelTooLow = 9640003;
    // The reason a wear of the bag slot's piece on `part` is refused; 0 when it may be worn.
    int WearRefusal(std::int64_t role, int slot, int part);

private:
    // The lottery warehouse's requests (27059, 27062, 27063).
    bool HandleLottery(Packages& p, int id, const std::string& body, const Send& send);
    static void ListLottery(const Packages& p, const Send& send);
    const ItemDef* Def(int itemId) const;
    // A prize's gains less its money items.
    std::vector<std::pair<int, int>> Goods(const std::vector<std::pair<int, int>>& gains);
    int Stack(int itemId) const;
    ProtoNetWorkMessage::item_info Make(int itemId, int count, int index);
    // The lowest free cell below `limit`, or -1.
    static int FreeCell(const std::map<int, ProtoNetWorkMessage::item_info>& package, int limit);
    static void List(const std::map<int, ProtoNetWorkMessage::item_info>& package, int type,
                     const Send& send);
    static void Delete(const std::vector<int>& slots, int type, const Send& send);
    static void Count(int slot, int type, int count, const Send& send);
    static void Added(const ProtoNetWorkMessage::item_info& item, int type, const Send& send);
    static void MoneyChanged(int type, std::int64_t value, int reason, const Send& send);

    std::unique_ptr<ItemDefManager> m_defs;
    std::unique_ptr<EquipmentDefManager> m_equipment;
    // The cap a new piece starts at: the one the star-up table first raises from.
    int m_startStarsLimit = 0;
    bool m_loaded = false;
    std::function<std::int64_t()> m_clock;
    std::function<void(std::int64_t role, const Send& send)> m_spendHook;
    std::function<std::optional<Wearer>(std::int64_t role)> m_wearer;
    std::function<std::optional<BagStepPrice>(int step)> m_bagStepPrice;
    std::map<std::int64_t, Packages> m_roles;
    std::map<int, Keeper> m_keepers;
    std::int64_t m_nextUid = 1000001;
};

}  // namespace DevServer
