#pragma once

#include <atomic>

#include <optional>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace DevServer {

class AccountStore;

// The team requests (23001 to 23034). A team a role creates gets a scripted companion at once,
// so that it has a member to show, kick and hand the lead to; one scripted team stands nearby
// for the join and list requests, and another, older one on another map is in the list of all.
class TeamServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;

    // The scripted companion and the nearby team's leader.
    static constexpr std::int64_t kCompanion = 990001;
    static constexpr std::int64_t kNearbyLeader = 990002;
    static constexpr std::int64_t kNearbyTeam = 880001;
    // The scripted team away from the player: the list of all teams has it, the nearby list not.
    static constexpr std::int64_t kFarLeader = 990003;
    static constexpr std::int64_t kFarTeam = 880002;
    // Answer code of a refused request.
    static constexpr int kRefused = 1;

    // A new role's settings: auto join on (bit 3), as the client starts it.
    static constexpr int kDefaultSettings = 1 << 3;

    explicit TeamServer(AccountStore& store) : m_store(store) {}
    // At entry: the role's settings (23014), so that the team window's toggles start from them.
    void PushAfterEntry(std::int64_t role, const Send& send);
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
        // Every request not its own passes through here: only one it answers may change it.
        const bool answered = Answer(role, id, body, send);
        if (answered)
            ++m_changes;
        return answered;
    }

    // The players a role sees, for the nearby list (23024); the world fills it.
    struct Nearby {
        std::int64_t id = 0;
        std::string name;
        int level = 1, career = 1, sex = 1;
    };
    void SetNearby(std::function<std::vector<Nearby>(std::int64_t role)> nearby) {
        m_nearby = std::move(nearby);
    }
    // A member's fighting capacity (its id, career, level), as its own client reads it; the game
    // server fills it.
    using Power = std::function<int(std::int64_t role, int career, int level)>;
    void SetPower(Power power) { m_power = std::move(power); }
    // A member's level, HP and most HP as the world holds them now (its career and level stand
    // for a member with no body in the world); the game server fills it.
    struct Vitals {
        int level = 1, hp = 1, maxHp = 1;
        bool operator==(const Vitals&) const = default;
    };
    using VitalsOf = std::function<Vitals(std::int64_t role, int career, int level)>;
    void SetVitals(VitalsOf vitals) { m_vitals = std::move(vitals); }
    // Every member's level and HP that moved since its team last heard them, pushed to each member
    // in the world (23017). The game server calls it about once a second: as often as a team bar
    // needs to move, however many blows a fight lands.
    void SyncVitals();
    // Reaches another role's client (an invitation, an application, a team joined); false when
    // the role is not in the world.
    using Tell = std::function<bool(std::int64_t role, int id, const google::protobuf::Message& message)>;
    void SetTell(Tell tell) { m_tell = std::move(tell); }

    struct Member {
        std::int64_t id = 0;
        std::string name;
        int level = 1, career = 1, sex = 1, joinTime = 0;
    };
    struct Team {
        std::int64_t id = 0;
        std::int64_t leader = 0;
        std::vector<Member> members;
        int target = 0;
        int createTs = 0;
    };
    // The role's team, or null.
    const Team* TeamOf(std::int64_t role) const;

    // What it holds across roles, as one record in the store and back (RoleRecords); false for
    // a record it cannot read.
    // Bumped by each call that may change what SaveShared writes: the store looks at the record
    // again only when it moved.
    std::uint64_t changes() const { return m_changes.load(std::memory_order_relaxed); }
    std::string SaveShared();
    bool LoadShared(const std::string& record);

private:
    bool Answer(std::int64_t role, int id, const std::string& body, const Send& send);
    std::atomic<std::uint64_t> m_changes{0};
    // Joining another's team, answering an invitation or an application, the nearby players
    // (TeamServerJoin.cpp).
    bool HandleJoin(std::int64_t role, int id, const std::string& body, const Send& send);
    bool JoinTeamOf(std::int64_t role, std::int64_t leader);
    // An invitation the role holds, answered: accepted, it joins the inviter's team; refused,
    // the inviter is told who turned it down.
    enum class InviteAnswer { NoneWaiting, Refused, Joined, NotJoined };
    InviteAnswer AnswerInvite(std::int64_t role, std::int64_t inviter, bool accept);
    // An application to a team, named by its id or its leader's: a scripted team takes the
    // role at once, a role's own team tells its leader (23032), who decides. 0 when made.
    int Apply(std::int64_t role, std::int64_t teamOrLeader);
    std::function<std::vector<Nearby>(std::int64_t role)> m_nearby;
    Tell m_tell;
    Power m_power;
    VitalsOf m_vitals;
    // What each member's client was last told of each member of its team: (listener, member).
    std::map<std::pair<std::int64_t, std::int64_t>, Vitals> m_toldVitals;
    // The invitations each role holds (by inviter) and the applications each leader holds (the
    // applicant and when), until answered.
    std::map<std::int64_t, std::set<std::int64_t>> m_invites;
    std::map<std::int64_t, std::map<std::int64_t, int>> m_applies;
    // The role's own new team, as the create request makes it.
    void Found(std::int64_t role);
    // The team as its members hold it, to the members other than `role`.
    void TellTeam(std::int64_t role);
    // Every member already in the team hears who joined it (gs2c_add_team_member).
    void TellJoined(const Team& team, const Member& joined);
    Member Self(std::int64_t role);
    void SendInfo(std::int64_t role, const Send& send) const;
    int& SettingsOf(std::int64_t role) {
        return m_settings.try_emplace(role, kDefaultSettings).first->second;
    }

    AccountStore& m_store;
    std::map<std::int64_t, Team> m_teams;    // by role
    std::map<std::int64_t, int> m_settings;  // by role: the settings bit set
    std::int64_t m_nextTeam = 1;
    int m_clock = 1000;
};

}  // namespace DevServer
