#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

namespace ProtoNetWorkMessage {
class gs2c_get_active_award;
}

class ActivityDefManager;
class ActivityPrizeDefManager;
class SignInActivityDefManager;
class ActivityPrizeDef;

namespace DevServer {

// The tables the activity answers read.
struct ActivityData {
    ActivityData();
    ~ActivityData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<ActivityDefManager> activities;
    std::unique_ptr<ActivityPrizeDefManager> prizes;
    std::unique_ptr<SignInActivityDefManager> signIns;
    // How many days before the run the server opened (--open-days).
    int openDays = 5;
    // The gift codes the server issued: each gives the gift-code activity's prizes, once a role.
    std::vector<std::string> giftCodes{"ORRIN2027"};
};

// The table-driven activities of each role for the run. The server opened three days before the
// run; every reward activity of the table runs from a day ago for a week; a role has logged in on
// two days, which is what the login gifts are judged by, and signs in on day 1 of the month.
// Not thread-safe; the game server holds its lock.
class ActivityServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kLoginDays = 2;
    // Claim refused: not reached, taken already, or no such prize.
    static constexpr int kRefused = 1;

    explicit ActivityServer(const ActivityData& data) : m_data(data) {}
    // The server's opening as the world's variants tell it, seconds since 1970.
    std::int32_t OpenServerTime(std::int64_t nowMs) const;
    // Puts a claim's items in the role's bag (money into its purse), all or none; false when the
    // bag cannot take them.
    using Grant = std::function<bool(std::int64_t role, const std::vector<std::pair<int, int>>& items,
                                     const Send& send)>;
    void SetGrant(Grant grant) { m_grant = std::move(grant); }
    // The figure a role's prizes of an activity kind (its detail type) are judged by: the level for
    // the level gift and for a bought growth fund; none while the role cannot claim that kind.
    using Measure = std::function<std::optional<std::int32_t>(std::int64_t role, int detailType)>;
    void SetMeasure(Measure measure) { m_measure = std::move(measure); }
    // The role's career (1 warrior, 2 mage, 3 taoist): a prize row's list for it comes with the
    // items for every career, as the page shows them.
    void SetCareer(std::function<int(std::int64_t role)> career) { m_career = std::move(career); }
    // A bought prize's price: takes `gold` from the role only when `items` fit its bag.
    using Charge = std::function<bool(std::int64_t role, std::int64_t gold,
                                      const std::vector<std::pair<int, int>>& items, const Send& send)>;
    void SetCharge(Charge charge) { m_charge = std::move(charge); }
    // The roles a ranking activity kind (its detail type) ranks, first place first, each with its
    // name; empty for a kind nobody is ranked by.
    struct Ranked {
        std::int64_t role = 0;
        std::string name;
    };
    using Ranking = std::function<std::vector<Ranked>(int detailType)>;
    void SetRanking(Ranking ranking) { m_ranking = std::move(ranking); }
    // The real clock (ms) a claim is judged at; the frame log's by default.
    void SetClock(std::function<std::int64_t()> nowMs) { m_nowMs = std::move(nowMs); }

    // The entry sequence: world variants (the open time first), player variants, the open push,
    // daily goals, run-time rows and prizes, exchange counts, titles and the title
    // each title activity's first prize is for.
    void PushAfterEntry(std::int64_t role, std::int64_t nowMs, const Send& send);
    // A gift code's answers, each a floating line: given, no such code, taken already, no room.
    static constexpr int kCodeGiven = 400036, kCodeUnknown = 400037, kCodeUsed = 400038, kCodeNoRoom = 10071;
    // 27004, 27008, 27015, 28007 and the gift code (32008).
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);
    // The server's day as the clock now stands: the sign-in moves on to the next slot once today's
    // is signed (after day 28, a new cycle), told with 27006 when something changed.
    void NewDay(std::int64_t role, std::int64_t nowMs, const Send& send);
    // The role left the world: its time online stops counting.
    void Left(std::int64_t role, std::int64_t nowMs);
    // The role's seconds online today as the clock now stands.
    std::int32_t OnlineSeconds(std::int64_t role, std::int64_t nowMs);
    // A control's shortcut: the role has been online `seconds` more today, told with variant 51.
    void AddOnline(std::int64_t role, std::int32_t seconds, std::int64_t nowMs, const Send& send);

    struct Role {
        // Taken prizes by activity id, bit i for prize index i.
        std::map<std::int32_t, std::int32_t> taken;
        std::int32_t signedDays = 0;
        std::int32_t signOrder = 1;
        // Days signed in the cycle, the serial rewards given (bit n for n days), and the server day
        // the slot was last moved on (-1 before the first entry).
        std::int32_t serialDays = 0;
        std::int32_t serialTaken = 0;
        std::int64_t signDay = -1;
        std::int32_t livenessTaken = 0;
        // Seconds online on the server day `onlineDay` before the running session, and the
        // server clock (ms) the running session was last counted from (-1 while away).
        std::int64_t onlineDay = -1;
        std::int32_t onlineSeconds = 0;
        std::int64_t onlineFromMs = -1;
    };
    const Role& Of(std::int64_t role) { return m_roles[role]; }

private:
    // The seven-day award of `day` (activity 38): answered, and its taken days pushed once booked.
    void ClaimSevenDays(std::int64_t roleId, Role& role, std::int32_t day,
                        ProtoNetWorkMessage::gs2c_get_active_award& reply, const Send& send);
    // A gift code typed on the gift-code page: its activity's prizes, or the floating line why not.
    void RedeemCode(std::int64_t roleId, Role& role, const std::string& code, const Send& send);
    // Whether the role reached prize `index` of the activity row `id`.
    bool Reached(std::int64_t roleId, std::int32_t id, std::int32_t index) const;
    // The role's place in the ranking of the activity row `id` (1 for the first), 0 when unranked.
    std::int32_t Place(std::int64_t roleId, std::int32_t id) const;
    // The player variant that tells the taken prizes of the activity row `id`, when its kind has one.
    std::optional<int> TakenVariant(std::int32_t id) const;
    // The prize of an activity's `index`th award, or null.
    const ActivityPrizeDef* Prize(std::int32_t id, std::int32_t index) const;
    bool Give(std::int64_t roleId, std::string_view items, const Send& send);
    // A bought prize's price taken (true for a prize that is free).
    bool Paid(std::int64_t roleId, std::int32_t id, std::int32_t index, const Send& send);
    // A prize row's items for the role: every career's, then its own career's.
    bool GivePrize(std::int64_t roleId, const ActivityPrizeDef& prize, const Send& send);
    // The running session counted into the day's seconds; at a new server day the count and the
    // online prizes taken start again (true when a day the role was counting on ended and the
    // server holds an online gift).
    void CountOnline(Role& role, std::int64_t clockMs);
    bool TurnOnlineDay(Role& role, std::int64_t clockMs);
    // A day signed: counted, and the serial reward of the count given and told.
    void Signed(std::int64_t roleId, Role& role, const Send& send);

    const ActivityData& m_data;
    Grant m_grant;
    Measure m_measure;
    Charge m_charge;
    Ranking m_ranking;
    std::function<std::int64_t()> m_nowMs;
    std::function<int(std::int64_t)> m_career;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
