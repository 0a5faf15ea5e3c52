#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "RoleRecords.h"

class Copy_infoDef;
namespace ProtoNetWorkMessage {
class player_copy_cd_info;
}

namespace DevServer {

struct MapEntryData;

// The copies a role plays: its entry records after entry into the world, and inside a copy the
// time left, one kill count per boss entry of the copy's row and the copy's end once every entry
// is reached. A copy the client keeps entry counts for (a row of kind 1) gives the day's free
// entries and those bought that day; past them an entry is refused. The other kinds keep their
// own counts (the tower's attempts, the refine trial's challenges) or none.
class CopyServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    // The roles whose entries, purchases or tower changed since the store last looked.
    RoleMarks& marks() { return m_marks; }
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;

    explicit CopyServer(const MapEntryData& data) : m_data(data) {}

    // The row kind whose entries the day counts.
    static constexpr int kCountedKind = 1;
    // The notice (a system string's row) that floats a refused entry's reason.
    static constexpr int kEntriesSpentLine = 9770;

    // gs2c_all_copy_cd_info: one record per copy row of type 1.
    void PushAfterEntry(std::int64_t role, const Send& send);
    // Whether the role may enter the copy (or finish it at once): an entry left today. With none
    // left, `buy` buys one as 13011 would (the client has confirmed its price); false, with the
    // refusal's floating line, when none is left and none bought.
    bool MayEnter(std::int64_t role, int copyId, bool buy, const Send& send);
    // What one more entry of the copy asks of the role today, weighed before anything is paid:
    // nothing (an entry left, or a copy whose entries are not counted), the price of the one it may
    // buy (an amount of a currency item), or none to be had (`possible` false).
    struct EntryCost {
        bool possible = true;
        int currencyItem = 0;
        std::int64_t amount = 0;
    };
    EntryCost NextEntryCost(std::int64_t role, int copyId);
    // One entry spent without entering (a finish at once); the new counts pushed. A copy whose
    // entries are not counted spends none.
    void Spend(std::int64_t role, int copyId, const Send& send);
    // The entry was granted (13014): the copy the next commit enters.
    void Asked(std::int64_t role, int copyId);
    // The commit of a copy entry: the copy starts with its time left, and a counted copy's entry
    // is counted and its counts pushed. `toldEnd`: its end is
    // pushed once every entry is reached (not where the client takes that push for another end).
    void Entered(std::int64_t role, const Send& send, bool toldEnd = true, std::int64_t nowMs = 0);
    // A tower floor whose time has run out before its targets fell is failed: the failure pushed
    // (13030) once, and its kills no longer clear it. A role no longer on its copy's map (`mapId`)
    // has left the copy.
    void CheckTime(std::int64_t role, int mapId, std::int64_t nowMs, const Send& send);
    // The next copy entered ends `seconds` after its entry (once; later copies keep their rows'
    // limits).
    void CutNextTime(int seconds);
    void OnKill(std::int64_t role, int monsterDataId, const Send& send);
    // The copy under way is won by one kill of `monster` instead of its row's targets (a copy
    // whose boss its entry chooses).
    void Aim(std::int64_t role, int monster);
    // The role left its copy (or the world).
    void Left(std::int64_t role);
    // Takes a double reward's price in gold and gives the copy's reward (item id, count) once
    // more; false, nothing taken, when the role has too little gold or the bag too little room.
    using Double = std::function<bool(std::int64_t role, std::int64_t cost,
                                      const std::vector<std::pair<int, int>>& reward, const Send& send)>;
    void SetDouble(Double pay) { m_double = std::move(pay); }
    // Gives the copy's reward (item id, count) at its end.
    using Reward = std::function<void(std::int64_t role, const std::vector<std::pair<int, int>>& reward,
                                      const Send& send)>;
    void SetReward(Reward give) { m_reward = std::move(give); }
    // Takes a bought entry's price (an amount of the currency item: ingots or bound ingots);
    // false, nothing taken, when the role has too little.
    using Price =
        std::function<bool(std::int64_t role, int currencyItem, std::int64_t amount, const Send& send)>;
    void SetPrice(Price take) { m_price = std::move(take); }
    // The role's VIP level, whose entry of a copy's row says how many entries it may buy a day.
    using VipOf = std::function<int(std::int64_t role)>;
    void SetVipOf(VipOf vipOf) { m_vipOf = std::move(vipOf); }
    // The server clock's seconds: a copy's entries, free and bought, are the day's; set before the
    // server takes frames (without one every count is of one day).
    void SetClock(std::function<std::int64_t()> seconds) { m_clock = std::move(seconds); }
    // Gives the tower's daily gift (item id, count); false, nothing given, when the bag has no room.
    using Gift = std::function<bool(std::int64_t role, const std::vector<std::pair<int, int>>& gift,
                                    const Send& send)>;
    void SetGift(Gift give) { m_gift = std::move(give); }
    // The double reward's answer: its type when given, 0 when refused.
    static constexpr int kDoubleReward = 2;
    // The tower's requests (its state, sweep, daily gift once, attempts bought for a known copy), the brave
    // trial's ranking (nobody ranked yet), the transmigration start (accepted) and the double reward
    // of a copy whose boss fell (once a play, for the row's price); false for any
    // other id. A cleared copy of the tower's map kind raises the role's floor by one.
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
        // Every request not its own passes through here: only one it answers may change it.
        const bool answered = Answer(role, id, body, send);
        if (answered)
            m_marks.Mark(role);
        return answered;
    }

    struct Tower {
        int floor = 1;
        bool giftTaken = false;
    };
    Tower TowerOf(std::int64_t role);

    struct Play {
        int copyId = 0;
        std::vector<int> monsters;
        std::vector<int> needed;
        std::vector<int> killed;
        bool over = false;
        bool doubled = false;
        bool toldEnd = true;
        // When its time runs out (0: never), and whether that fails it (a tower floor).
        std::int64_t endsAtMs = 0;
        bool tower = false;
    };
    // The role's copy under way, if any.
    const Play* Playing(std::int64_t role);

private:
    bool Answer(std::int64_t role, int id, const std::string& body, const Send& send);
    RoleMarks m_marks;
    const MapEntryData& m_data;
    std::mutex m_lock;
    std::map<std::int64_t, int> m_asked;
    std::map<std::int64_t, Play> m_playing;
    std::map<std::int64_t, std::map<int, int>> m_entries;
    std::map<std::int64_t, Tower> m_towers;
    // A cut for the next copy entered (CutNextTime); negative: none.
    int m_nextLimitSeconds = -1;
    Double m_double;
    Reward m_reward;
    Gift m_gift;
    Price m_price;
    VipOf m_vipOf;
    // Entries bought, by role and copy.
    std::map<std::int64_t, std::map<int, int>> m_bought;
    // The day the role's counts above are of; under m_lock.
    std::map<std::int64_t, std::int64_t> m_countsDay;
    std::function<std::int64_t()> m_clock;
    // A new day starts the role's entries and purchases again; under m_lock.
    void RollDay(std::int64_t role);
    // The role's counts of one copy as the client reads them; under m_lock.
    void Counts(std::int64_t role, const Copy_infoDef& row, ProtoNetWorkMessage::player_copy_cd_info* info);
    // Buys one more entry of the row for its price; false, nothing taken, past the VIP level's
    // count or short of the price. Takes m_lock itself.
    bool BuyOne(std::int64_t role, const Copy_infoDef& row, const Send& send);
    // The price of the role's next purchase of the row's entry; false past the VIP level's count
    // or with no price listed. Takes m_lock itself.
    bool NextPrice(std::int64_t role, const Copy_infoDef& row, int& currency, int& amount);
};

}  // namespace DevServer
