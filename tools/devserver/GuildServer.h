#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "protocol/block_12xxx.pb.h"
#include "protocol/block_29xxx.pb.h"

namespace DevServer {

class AccountStore;

// The guilds of the run: a few sample guilds to list, the ones roles found, and each role's
// membership with its donations and contribution. Lists come in pages of 10; a role that founds a
// guild leads it; donations follow the donation table's rows. Not thread-safe; the game server
// holds its lock.
class GuildServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kPageSize = 10;
    static constexpr int kSampleGuilds = 12;

    explicit GuildServer(AccountStore& store);

    // Takes a gold cost from a role and says so; false, nothing taken, when it has less.
    using Charge = std::function<bool(std::int64_t role, std::int64_t cost, const Send& send)>;

    // The guild purgatory's attempts a day, and its fight-up steps (cost in gold, plus in per cent)
    // as the sample purgatory table lists them.
    static constexpr std::int32_t kPurgatoryAttempts = 2;
    struct FightUp {
        std::int32_t cost;
        std::int32_t plus;
    };
    static constexpr FightUp kFightUps[] = {{100, 10}, {200, 20}, {500, 30}};

    // 29001, 29003, 29005, 29007, 29020, the warehouse content (29060), the copies (29023), the guild
    // boss purchases (32215, 32217) and the purgatory's counts and fight-ups (29075, 29077).
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);
    // At entry: the role's camp (the sample guilds' camp 1 for a role that has none, since a role
    // without a camp has no guild functions) and the guild it belongs to.
    void FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property) const;
    // The guild's people and its growth: applications (29009, 29011, 29013), roles and the
    // leadership (29015, 29017), the announcement (29019), the copies (29025, 29027, 29029), the
    // level-up (29031), invitations (29070, 29073) and the warehouse's exchange limit (29036). A refused
    // request is answered with what stands, so that the client shows the state it had.
    bool HandleMembers(std::int64_t role, int id, const std::string& body, const Send& send);
    bool IsMember(std::int64_t role) const { return m_members.count(role) != 0; }
    void SetCharge(Charge charge) { m_charge = std::move(charge); }

private:
    struct Guild {
        std::int64_t id = 0;
        std::string name;
        std::int32_t level = 1;
        std::int64_t leaderId = 0;
        std::string leaderName;
        std::int32_t camp = 1;
        std::int32_t fund = 0;
        std::vector<std::int64_t> members;
    };
    struct Membership {
        std::int64_t guild = 0;
        std::int32_t role = 6;
        std::int32_t devote = 0;
        std::int32_t totalDevote = 0;
        std::int32_t donations = 0;
        std::int32_t purgatoryLeft = kPurgatoryAttempts;
        std::int32_t fightUps = 0;  // steps bought for the next run
    };

    ProtoNetWorkMessage::league_info Info(const Guild& guild, const Membership& member) const;
    // What the members' file keeps beside a guild: its applicants, announcement and copy states.
    struct People {
        std::vector<std::int64_t> applicants;
        std::string announcement;
        std::map<std::int32_t, std::int32_t> copies;  // LeagueDef id -> 0 shut, 1 open
        std::int32_t exchangeLevel = 1;               // the warehouse's exchange limit
    };
    bool Join(std::int64_t role, Guild& guild, std::int32_t rank);
    void Leave(std::int64_t role);
    std::map<std::int64_t, People> m_people;  // by guild

    AccountStore& m_store;
    std::map<std::int64_t, Guild> m_guilds;
    std::map<std::int64_t, Membership> m_members;
    std::int64_t m_nextId = 1;
    Charge m_charge;
};

}  // namespace DevServer
