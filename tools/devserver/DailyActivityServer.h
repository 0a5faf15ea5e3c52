#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

class ActivityDef;
class ActivityDefManager;
class ActivityPrizeDefManager;
class Daily_goalDef;
class Daily_goalDefManager;
class Liveness_awardDefManager;

namespace DevServer {

// The daily goals, liveness boxes and map activities of each role, on a server clock that a test
// can pin (--clock): a role's liveness is what its day's goal completions are worth, a box opens
// at its threshold once and gives its prize, every daily-tab activity runs from a minute before the clock for
// ten minutes, and entering an activity map brings the feast's gains and the contest, exorcism and trials
// figures. In the treasure hunt's map each chest opened gives the next of the hunt's prizes in turn, and the
// hunt's panel is told the totals found on arrival and each total as it grows. Not thread-safe; the game
// server holds its lock.
class DailyActivityServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr std::int32_t kRefused = 1;

    static DailyActivityServer& Instance();

    bool Load(const std::string& resources, std::string* error);
    // The server's clock: the real one, moved to start at the pinned time when one was given.
    static std::int64_t ClockMs(std::int64_t realMs);
    // Pins the clock to `ms` now; it runs on from there.
    static void SetClockMs(std::int64_t ms, std::int64_t realMs);

    void PushAfterEntry(std::int64_t role, std::int64_t realMs, const Send& send);
    // A box's prize, (item id, count) each, into the role's purse and bag; false, nothing given,
    // when the bag lacks room.
    using Grant = std::function<bool(const std::vector<std::pair<int, int>>& items)>;
    // 27015 and 31005 answered; 31003 only watched (the map entry commits it), then the map
    // activity figures pushed.
    bool Handle(std::int64_t role, int id, const std::string& body, std::int64_t realMs, const Send& send,
                const Grant& grant = {});
    // `times` more completions of a daily goal (held to its daily most), as the play it counts
    // would make them: the goal's new state and the role's liveness pushed. False for no such goal.
    bool GoalDone(std::int64_t role, int goalId, int times, const Send& send);

    // What a role plays that a daily goal counts, each by the id of the goal row that names it.
    enum class Play : std::int32_t {
        DailyTask = 1,
        Copy = 2,
        Escort = 3,
        Bounty = 4,
        BraveTrial = 5,
        Guard = 7,
        MaterialCopy = 9,
        ExpCopy = 10,
        Boss = 11,
        DoubleEscort = 16,
        SignIn = 18,
        Worship = 20,
        Arena = 32,
        Tower = 33,
        Rune = 34,
    };
    // The role did `play` once: its goal gains one completion, held to its daily most. The goal's
    // new state and the role's liveness are pushed only when the count moved.
    void Played(std::int64_t role, Play play, const Send& send);
    // An escort brought home and paid: the escort goal, and the double escort's in its hour.
    void Escorted(std::int64_t role, std::int64_t realMs, const Send& send);
    // A copy of the copy table won (its row's map kind and map): the copy goal and the goal of its
    // kind (the tower, the material and experience copies, the personal boss, the guard copy).
    void CopyWon(std::int64_t role, int copyId, int mapKind, int mapId, const Send& send);
    // The role's liveness today: each goal's completions times its points.
    std::int32_t Liveness(std::int64_t role);

    // The role arrived in the treasure hunt's map: the totals found so far.
    void TreasureEntered(std::int64_t role, const Send& send);
    // A monster felled in the treasure hunt's map: the prize it held, which `gain` puts into the
    // bag, and the prize's new total.
    using Gain = std::function<bool(int itemId, int count)>;
    void TreasureOpened(std::int64_t role, const Gain& gain, const Send& send);

    // The feast's map and activity row: a role standing there earns experience and coin every
    // kFeastStepMs, at the bought multiplier.
    static constexpr int kFeastMap = 2010, kFeastActivity = 801;
    static constexpr std::int64_t kFeastStepMs = 3000;
    // Pays a feast step's experience and coin into the role.
    using PayFeast = std::function<void(std::int64_t exp, std::int64_t coin)>;
    // Called each tick for a role in the world: on the feast's map every step pays and tells the
    // totals (player variants 27 and 28); off it the steps stop.
    void FeastStep(std::int64_t role, bool onFeastMap, int level, std::int64_t realMs, const PayFeast& pay,
                   const Send& send);

    struct Role {
        std::int32_t livenessTaken = 0;
        // Today's completions of each daily goal, by goal.
        std::map<std::int32_t, std::int32_t> goalsDone;
        std::int32_t doubleTimes = 0;
        // The treasure hunt's prizes found, by item, and which prize the next chest holds.
        std::map<std::int32_t, std::int32_t> treasures;
        std::size_t nextTreasure = 0;
        // This feast round's earnings and the round they belong to (its start), and when the
        // next step pays (0 while off the feast's map).
        std::int64_t feastExp = 0, feastCoin = 0, feastNextMs = 0;
        std::int32_t feastRound = -1;
    };
    const Role& Of(std::int64_t role) { return m_roles[role]; }

    // A daily activity's round: opened a minute before the first entry that finds none open, it
    // lasts as long as its table's window ("h,m,h,m"; ten minutes without one), and every entry
    // until its end is told the same end. When one of the table's windows starts within the
    // lead-in on an open day, the round is that window: it is announced ahead and opens at its
    // hour. Seconds of the server clock.
    struct Round {
        std::int32_t start = 0, end = 0;
    };
    Round RoundOf(int activityId, std::int32_t now);
    static constexpr std::int32_t kLeadIn = 600;
    // The current round of the activity of a detail type has ended (true for none opened yet).
    bool Over(int detailType, std::int32_t now) const;
    static constexpr int kGuildBattle = 52;
    // The copy the guard NPC offers.
    static constexpr int kGuardCopy = 22;

private:
    DailyActivityServer();
    ~DailyActivityServer();
    void PushLiveness(const Role& role, const Send& send) const;
    void PushGoal(const Role& role, int goalId, std::int32_t done, const Send& send) const;
    std::int32_t LivenessOf(const Role& role) const;
    // The row's window of today that starts within the lead-in after `now`, if any.
    static std::optional<Round> ComingWindow(const ActivityDef& row, std::int32_t now);
    // The treasure hunt's activity row and its prizes (item, count), from its prize rows.
    const ActivityDef* TreasureHunt() const;
    std::vector<std::pair<std::int32_t, std::int32_t>> TreasurePrizes() const;

    std::unique_ptr<ActivityDefManager> m_activities;
    std::unique_ptr<ActivityPrizeDefManager> m_prizes;
    std::unique_ptr<Daily_goalDefManager> m_goals;
    std::unique_ptr<Liveness_awardDefManager> m_boxes;
    std::map<std::int64_t, Role> m_roles;
    std::map<int, Round> m_rounds;
    inline static std::atomic<std::int64_t> s_shiftMs{0};
};

}  // namespace DevServer
