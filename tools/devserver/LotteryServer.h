#pragma once

#include <optional>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ItemStore.h"

namespace ProtoNetWorkMessage {
class operate_activity;
class operate_activity_data;
class gs2c_recharge_turutable_record;
}  // namespace ProtoNetWorkMessage

namespace DevServer {

// The treasure lottery's draws (27055, 27057): a draw of 1, 10 or 20 is paid with that many keys
// when the bag holds them, else with ingots, earns kCreditPerDraw credit points a draw and leaves
// its prizes in the lottery warehouse, which the item store lists (27059). Prizes come round a
// fixed pool in turn, so tests know them.
// The special dragon lottery's draws (32308) leave 1, 10 or 20 prizes of the chosen library in the
// special-lottery house, its goods in turn (the first kFreeDraws one-draws of a role free, the
// rest priced as the activity says), and its
// take-outs (32310) move house slots to the bag.
// The lucky bag is an operate activity of kind 214 (kLuckyBag): twelve bags round a ring and five
// prizes for the draws made. Its two phases: 32351 names the bag the draw lands on (round the ring
// in a fixed stride, so tests know them), 32353 confirms the pending draw, takes its price (a
// role's first draw free, later ones kLuckPrice ingots, as the activity names it) and pays that
// bag's items; the progress follows.
// The card flip keeps one board of twelve cards per role and activity (32312): one card turned
// for kCardOne ingots, every face-down card for kCardAll, a new board for kCardRenewal, and a new
// board by itself kCardRenewSeconds after the last. After a flip or a renewal the board is pushed
// again, since the client does not ask while its copy is current. Card kCardDouble pays double.
// The gold draw is an operate activity of kind 102 whose stages are reached by the ingots the role
// has recharged; each stage lands on a fixed sector, one stage waits at a time, and only that one
// can be claimed, for the one prize its sector holds (the operate server takes the claims). 32258
// lists the wins of a fixed table. Not thread-safe; the game server holds its lock.
class LotteryServer {
public:
    static constexpr std::int32_t kGoldDraw = 9010;
    struct GoldDrawStage {
        std::int32_t prize, from, sector;
    };
    static constexpr GoldDrawStage kGoldDrawStages[3] = {{1, 100, 4}, {2, 300, 7}, {3, 600, 2}};
    using Taken = std::set<std::pair<std::int32_t, std::int32_t>>;
    // The stages, ten prizes each, into the activity.
    static void GoldDrawStages(ProtoNetWorkMessage::operate_activity& act);
    // The role's progress by the ingots it recharged: the stages drawn, then the first one waiting.
    static void GoldDrawProgress(const Taken& taken, std::int64_t paid,
                                 ProtoNetWorkMessage::operate_activity_data& record);
    static bool GoldDrawClaimable(const Taken& taken, std::int64_t paid, std::int32_t prize);
    // The prize on the sector a stage lands on (item, count), or (0, 0) for no such stage.
    static std::pair<int, int> GoldDrawPrize(std::int32_t prize);

    static constexpr int kIngotOne = 100;
    // The credit points a treasure draw earns, each of the 1, 10 or 20.
    static constexpr int kCreditPerDraw = 10;
    static constexpr int kKey = 20020001;
    static constexpr int kWarehouse = 200;
    static constexpr int kBadKind = 1, kNoGold = 6, kFull = 7;
    // The sample special lottery's prices of 1, 10 and 20 draws, its free one-draws, its house.
    static constexpr int kSpecialPrices[3] = {50, 450, 880};
    static constexpr int kFreeDraws = 3;
    static constexpr int kSpecialHouse = 200;
    // The special lottery's three libraries, nine goods each, as the activity shows them: a draw
    // of a library gives its own goods only.
    static constexpr int kSpecialLibraries[3][9] = {
        {2100101, 2100102, 2100901, 2100902, 40000006, 40000007, 10001, 10002, 40000034},
        {50000000, 50010001, 50020001, 47300001, 47300002, 54000003, 47100009, 46000000, 8080902},
        {10010001, 10010002, 10010003, 10010004, 10010050, 10020050, 10010060, 10090001, 10090002}};
    static constexpr int kBagFull = 1;
    static constexpr std::int32_t kLuckyBag = 9014;
    static constexpr int kLuckPrice = 50;
    // First phase: 1 short of ingots, 2 the bag is full. Second phase: 1 no draw pending (the
    // client's "the activity has ended"), 2 short of ingots, 3 the bag is full.
    static constexpr int kPreLuckNoGold = 1, kPreLuckBagFull = 2;
    static constexpr int kLuckNothingPending = 1, kLuckNoGold = 2, kLuckBagFull = 3;
    // The ring, the draw prizes and the price into the activity.
    static void LuckyBag(ProtoNetWorkMessage::operate_activity& act);
    // The role's progress: its next draw free while it has drawn none, its draws, its claims.
    void LuckyBagProgress(std::int64_t role, const Taken& taken,
                          ProtoNetWorkMessage::operate_activity_data& record) const;
    // A draw prize (position 13 up) the role's draws have reached.
    bool LuckyBagReached(std::int64_t role, std::int32_t prize) const;

    static constexpr int kCardOne = 20, kCardAll = 200, kCardRenewal = 50;
    static constexpr int kCardRenewSeconds = 3600;
    static constexpr int kCards = 12, kCardDouble = 7;
    // Award codes: 1 short of ingots, 2 the bag is full, 3 no such face-down card.
    static constexpr int kCardNoGold = 1, kCardBagFull = 2, kCardBadIndex = 3;

    static LotteryServer& Instance();

    // Seconds of the server clock; tests set their own.
    std::function<std::int64_t()> m_clock;

    bool Handle(std::int64_t role, int id, const std::string& body, ItemStore& items,
                const ItemStore::Send& send);
    // The treasure draws a role has made, each one a hunt of the dragon-hunt activity.
    int Hunts(std::int64_t role) const {
        const auto it = m_hunts.find(role);
        return it == m_hunts.end() ? 0 : it->second;
    }
    // A role just made has drawn nothing (an in-memory store hands its ids out again).
    void Forget(std::int64_t role) {
        m_specialDraws.erase(role);
        m_luckDraws.erase(role);
        m_hunts.erase(role);
        m_pendingLuck.erase(role);
        std::erase_if(m_boards, [role](const auto& entry) { return entry.first.first == role; });
    }

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    // What it holds across roles, as one record in the store and back (RoleRecords); false for
    // a record it cannot read.
    std::string SaveShared();
    bool LoadShared(const std::string& record);

private:
    static ProtoNetWorkMessage::gs2c_recharge_turutable_record GoldDrawRecords();
    bool Special(std::int64_t role, const std::string& body, ItemStore& items, const ItemStore::Send& send);
    void Luck(std::int64_t role, int id, ItemStore& items, const ItemStore::Send& send);
    struct Card {
        int item = 0;
        int num = 1;
        int state = 0;
    };
    struct Board {
        std::vector<Card> cards;
        std::int64_t renewsAt = 0;
    };
    bool Cards(std::int64_t role, int id, const std::string& body, ItemStore& items,
               const ItemStore::Send& send);
    // The role's current board of the activity, renewed when its time has passed.
    Board& BoardOf(std::int64_t role, int activity);
    void Deal(Board& board);
    void PushBoard(int activity, const Board& board, const ItemStore::Send& send);
    std::int64_t Now() const;
    int m_next = 0;
    std::map<std::int64_t, int> m_specialDraws;
    std::map<std::int64_t, int> m_luckDraws;
    std::map<std::int64_t, int> m_hunts;
    // The prize id of each role's first phase not yet confirmed.
    std::map<std::int64_t, int> m_pendingLuck;
    std::map<std::pair<std::int64_t, int>, Board> m_boards;
    int m_dealt = 0;
};

}  // namespace DevServer
