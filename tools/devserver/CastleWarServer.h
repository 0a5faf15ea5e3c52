#pragma once

#include <array>
#include <atomic>

#include <optional>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

namespace DevServer {

class GuildServer;

// The castle war of the guilds, on its own clock: each round opens applications, then the war is
// fought, then the castle rests until the next round. When a war ends the strongest guild among
// the holder and the applicants (level, then members) holds the castle, its leader the host; the
// guilds that applied and lost are the losing side. The sides claim their rewards once a round,
// the holder's daily reward once a day. The new castle war shows the same holder and applicants;
// it is fought in its activity row's hours, and its end gives the castle to the strongest side.
// Not thread-safe; the game server holds its lock.
class CastleWarServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // Gives a reward's items; false, nothing given, when the bag lacks room.
    using Grant = std::function<bool(std::int64_t role, const std::vector<std::pair<int, int>>& items,
                                     const Send& send)>;

    // The round's phases, from the round's start.
    static constexpr std::int64_t kApplyMs = 20 * 60 * 1000;
    static constexpr std::int64_t kWarMs = 10 * 60 * 1000;
    static constexpr std::int64_t kRoundMs = 60 * 60 * 1000;
    // Siege states as the client reads them.
    enum State { kClosed = 0, kApplying = 1, kFighting = 2 };
    // Application refusals: not the guild's leader, applied already (or holding the castle),
    // outside the application time, no guild.
    static constexpr int kNotLeader = 1;
    static constexpr int kApplied = 5;
    static constexpr int kNotNow = 7;
    static constexpr int kNoGuild = 2;
    // A claim refused: nothing to claim, or no room.
    static constexpr int kNoClaim = 1;
    // New castle war refusals (the client's texts 303000010 to 303000014).
    static constexpr int kNewNoGuild = 1;
    static constexpr int kNewNotLeader = 2;
    static constexpr int kNewApplied = 3;
    static constexpr int kNewNotNow = 4;

    // The rounds count from `startMs`; the castle starts held by the first sample guild, and
    // the next sample guilds have applied.
    CastleWarServer(const GuildServer& guilds, std::int64_t startMs);

    // Takes a worship's price (kind 1 coins, 2 gold) and gives its experience; false, nothing
    // taken, when the role has too little.
    using Worship = std::function<bool(std::int64_t role, int kind, std::int64_t cost, std::int64_t exp,
                                       const Send& send)>;
    // Worship answers (the client's texts): done, worshipped already today, short of gold.
    static constexpr int kWorshipped = 1, kWorshipDone = 2, kWorshipShort = 3;
    // A refusal the client shows nothing for: it checks the coin price itself (and no castle is held).
    static constexpr int kWorshipRefused = 6;

    // 29041, 29043, 29045, 29047, 32050, 32052, the castle lord's worship (32075, 32077) and a look
    // at a sample lord (28003); false for any other id.
    bool Handle(std::int64_t role, int id, const std::string& body, std::int64_t nowMs, const Send& send) {
        // Every request not its own passes through here: only one it answers may change it.
        const bool answered = Answer(role, id, body, nowMs, send);
        if (answered)
            ++m_changes;
        return answered;
    }
    // Moves the clock: a war that has ended gives the castle its holder. True when the siege state
    // changed since the last call (the roles in the world are then told, 29052).
    bool Advance(std::int64_t nowMs);
    // The round's war fought at once, as the end of its fighting time would have it: decided by
    // the sides' strength, the round after it begun ("castle-war").
    void FightNow(std::int64_t nowMs);
    State StateAt(std::int64_t nowMs) const;
    State state() const { return m_state; }
    void SetGrant(Grant grant) { m_grant = std::move(grant); }
    void SetWorship(Worship worship) { m_worship = std::move(worship); }
    // The push of a state change.
    void PushState(const Send& send) const;

    // The new castle war keeps its activity row's hours: `days` its weekdays from Sunday 0
    // ("3;6", the first two count), `times` "start hour,minute,end hour,minute". Without four
    // whole numbers of hours it never opens.
    void SetNewWarRow(std::string_view days, std::string_view times);
    // A new castle war's start and end, seconds of the server clock.
    struct Window {
        std::int64_t start = 0, end = 0;
    };
    // The war the clock is in, or the next or the last one, in the local time the client reckons
    // by: the first war three days after the server's opening (`openSec`), then the row's
    // weekdays of the current week; nothing for a row without hours.
    std::optional<Window> NewWarWindow(std::int64_t clockSec, std::int64_t openSec) const;
    bool NewWarRunning(std::int64_t clockSec, std::int64_t openSec) const;
    // What the clock's move did to the new castle war. At its end the strongest side (level,
    // then members, the holder before an equal) holds the castle.
    enum class NewWar { Same, Opened, Ended };
    NewWar AdvanceNewWar(std::int64_t clockSec, std::int64_t openSec);
    // 1 when the role's guild won the last new castle war, as its result tells it; else 0.
    int NewWarWon(std::int64_t role) const;
    // The new castle war's rewards, as its window previews them: the winner's leader and members,
    // the loser's leader and members.
    using Items = std::vector<std::pair<int, int>>;
    void SetNewWarRewards(std::array<Items, 4> rewards) { m_newWarRewards = std::move(rewards); }
    // What the last new castle war gives a role that fought it: its side's and place's reward;
    // nothing outside a guild.
    const Items& NewWarReward(std::int64_t role) const;

    std::int64_t hostGuild() const { return m_host; }
    // A sample guild's leader has no role here: as the castle's lord he is seen under an id of his
    // own, beyond every role's and every board player's.
    static constexpr std::int64_t kFirstSampleLord = 920000000;
    struct Lord {
        std::int64_t id = 0;  // 0: the castle has no lord
        std::string name;
        std::int32_t level = 0;
        std::int32_t career = 1, sex = 1;
    };
    // The castle's lord: the holding guild's leader.
    Lord CurrentLord() const;
    const std::vector<std::int64_t>& applicants() const { return m_applicants; }

    // What it holds across roles, as one record in the store and back (RoleRecords); false for
    // a record it cannot read.
    // Bumped by each call that may change what SaveShared writes: the store looks at the record
    // again only when it moved.
    std::uint64_t changes() const { return m_changes.load(std::memory_order_relaxed); }
    std::string SaveShared();
    bool LoadShared(const std::string& record);
    // The war in its map: three statues, each held by a guild (the castle's holder starts with
    // the first); a statue felled goes to the felling role's guild, with kTakeScore. Every
    // kScoreStepMs each holder scores kHoldScore a statue, up to the winning score.
    // The sample's castle-war activity; the client asks for the war's map by its kind, 27.
    static constexpr int kActivityId = 2701, kActivityKind = 27;
    static constexpr int kStatues[3] = {210002, 210003, 210004};
    static constexpr int kTakeScore = 20, kHoldScore = 10, kWonScore = 1000;
    static constexpr std::int64_t kScoreStepMs = 5000;
    // The statues' holders (29049) and the scores (29051), for a role arriving in the war's map.
    void SendWarInfo(std::int32_t endTime, const Send& send) const;
    // A monster felled by `role`: a statue changes hands, and the map is told its new holder (29050)
    // and the scores; false for any other monster or a role outside a guild.
    bool StatueFell(std::int64_t role, int monsterDataId, const Send& toMap);
    // The holders' scores move on with the clock while someone is in the war; true when they moved
    // (the map is then told, 29051).
    bool ScoreStep(std::int64_t nowMs, bool anyoneThere, const Send& toMap);
    // The role's guild's score set (the "castle-war-score" control); false outside a guild.
    bool SetScore(std::int64_t role, std::int32_t score, const Send& toMap);
    // The winning score reached: the war is over, its map told (13022); statues and scores then
    // stand as the war left them.
    bool warOver() const { return m_warOver; }

private:
    bool Answer(std::int64_t role, int id, const std::string& body, std::int64_t nowMs, const Send& send);
    std::atomic<std::uint64_t> m_changes{0};
    struct Claims {
        int round = 0;
        std::set<int> taken;
        std::int64_t dailyDay = -1;
    };
    struct Worships {
        std::int64_t day = -1;
        int today[3] = {0, 0, 0};  // by kind
        int total[3] = {0, 0, 0};
    };
    bool HandleWorship(std::int64_t role, int id, const std::string& body, std::int64_t nowMs,
                       const Send& send);
    // Decides the wars whose fighting time has passed.
    void Decide(std::int64_t nowMs);
    // One war fought: the strongest side holds the castle, the others lost; the winner.
    std::int64_t Fight(std::int64_t nowMs);
    std::vector<int> m_newWarDays, m_newWarHours;
    std::array<Items, 4> m_newWarRewards;
    bool m_newWarRunning = false;
    std::int64_t m_newWarWinner = 0;
    // 1 the holding side, 2 the losing side, 0 neither.
    int SideOf(std::int64_t role) const;
    // 0 not for the role, 1 claimable, 2 claimed.
    int AwardState(std::int64_t role, int type, std::int64_t nowMs) const;
    void SendHost(std::int64_t role, std::int64_t nowMs, const Send& send) const;
    void SendNewInfo(std::int64_t role, const Send& send) const;

    const GuildServer& m_guilds;
    std::int64_t m_startMs;
    State m_state = kApplying;
    std::int64_t m_host = 0;
    std::vector<std::int64_t> m_applicants;
    std::map<std::int64_t, std::int64_t> m_applyTime;  // by guild, seconds
    std::set<std::int64_t> m_losers;                   // guilds of the last war
    int m_warsFought = 0;
    std::vector<std::pair<std::int32_t, std::string>> m_history;  // (seconds, guild name)
    std::map<std::int64_t, Claims> m_claims;                      // by role
    std::map<std::int64_t, Worships> m_worships;                  // by role
    Grant m_grant;
    Worship m_worship;
    void SendScores(const Send& send) const;
    // Ends the war once a guild holds the winning score.
    void CheckWon(const Send& toMap);
    bool m_warOver = false;
    std::int64_t m_holders[3] = {0, 0, 0};          // guild ids, 0 for none
    std::map<std::int64_t, std::int32_t> m_scores;  // by guild
    std::int64_t m_lastStepMs = -1;
};

}  // namespace DevServer
