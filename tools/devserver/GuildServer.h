#pragma once

#include <atomic>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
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
    // What it holds for every role, as one record in the store and back (RoleRecords); false for
    // a record it cannot read.
    // Bumped by each call that may change what SaveShared writes: the store looks at the record
    // again only when it moved.
    std::uint64_t changes() const { return m_changes.load(std::memory_order_relaxed); }
    std::string SaveShared();
    bool LoadShared(const std::string& record);
    // The boss rate's refusals, each read by the client as its own text: a rival that cannot be
    // slowed, ingots short, no guild of the role's own.
    static constexpr std::int32_t kBossNotRival = 1, kBossShort = 2, kBossNoGuild = 3;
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
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send) {
        // Every request not its own passes through here: only one it answers may change it.
        const bool answered = Answer(role, id, body, send);
        if (answered)
            ++m_changes;
        return answered;
    }
    // At entry: the role's camp and the guild it belongs to.
    void FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property) const;
    // The camps (1 and 2; a role without a camp has no guild functions, so a new one stands in the
    // first). A guild keeps its founder's camp and its members stand in it; a guild of another camp
    // is neither applied to nor joined, and its leader's invitation is refused.
    static constexpr std::int32_t kFirstCamp = 1, kSecondCamp = 2;
    std::int32_t CampOf(std::int64_t role) const;
    // A role outside a guild takes its camp (c2gs_choose_camp); told to its client. False, nothing
    // changed, for a role in a guild or a camp that is none.
    bool ChooseCamp(std::int64_t role, std::int32_t camp, const Send& send);
    // A camp refusal's floating line to the player: its reason, a language id.
    static constexpr int kOtherCampApply = 70152, kOtherCampInvite = 9640004;
    // The guild's people and its growth: applications (29009, 29011, 29013), roles and the
    // leadership (29015, 29017), the announcement (29019), the copies (29025, 29027, 29029), the
    // level-up (29031), invitations (29070, 29073) and the warehouse's exchange limit (29036). A refused
    // request is answered with what stands, so that the client shows the state it had.
    bool HandleMembers(std::int64_t role, int id, const std::string& body, const Send& send);
    bool IsMember(std::int64_t role) const { return m_members.count(role) != 0; }
    // A guild task handed in: the member's contribution and its guild's fund grow; nothing for a
    // role without a guild.
    void TaskDone(std::int64_t role, std::int32_t contribution, std::int32_t fund);
    // Spends a member's contribution (the guild mall's price) and tells the client its new figure;
    // false, and nothing spent, for a role without a guild or with too little.
    static constexpr int kDevoteMoney = 7;
    bool SpendDevote(std::int64_t role, std::int64_t amount, int reason, const Send& send);

    // What other guild features show of a guild.
    struct GuildView {
        std::int64_t id = 0;
        std::string name;
        std::int32_t level = 1;
        std::int64_t leaderId = 0;
        std::string leaderName;
        std::int32_t members = 0;
        std::int32_t maxMembers = 30;
    };
    // Every guild, in id order (the sample guilds first).
    std::vector<GuildView> Guilds() const;
    // The guild of that id, or one of id 0 when there is none.
    GuildView Find(std::int64_t guild) const;
    // The role's guild id, 0 outside a guild.
    std::int64_t GuildIdOf(std::int64_t role) const;
    bool Leads(std::int64_t role) const;
    void SetCharge(Charge charge) { m_charge = std::move(charge); }
    // A donation of a type (c2gs_devote_league) paid for: the fund and the contribution it gives.
    // Nothing, nothing taken, when the type has no row or the role cannot pay its price (the
    // hook tells the player why). Without a hook the sample rows' gains are given unpaid.
    struct Donated {
        std::int32_t fund = 0;
        std::int32_t devote = 0;
    };
    using Donate =
        std::function<std::optional<Donated>(std::int64_t role, std::int32_t type, const Send& send)>;
    void SetDonate(Donate donate) { m_donate = std::move(donate); }
    // Gives items (id, count) to a role and says so; false, nothing given, when the bag lacks room.
    using Grant = std::function<bool(std::int64_t role, const std::vector<std::pair<int, int>>& items,
                                     const Send& send)>;
    void SetGrant(Grant grant) { m_grant = std::move(grant); }
    // A guild copy's states: shut (a leader may open it), open, its boss killed.
    static constexpr std::int32_t kCopyShut = 0, kCopyOpen = 1, kCopyKilled = 2;
    // The state of guild copy `copyId` in the role's guild (shut without a guild).
    std::int32_t CopyState(std::int64_t role, std::int32_t copyId) const;
    // The role has arrived in its guild's copy: the copy's boss stands beside it; its kill is the
    // copy's end.
    void LeagueCopyEntered(std::int64_t role, std::int32_t copyId, std::vector<std::pair<int, int>> reward);
    // The role's guild holds `fund` (a test's shortcut past the donations); false without a guild.
    bool SetFund(std::int64_t role, std::int32_t fund);
    // Puts `count` monsters of a row beside the role, on its map.
    using Spawn = std::function<void(std::int64_t role, int monsterDataId, int count)>;
    void SetSpawn(Spawn spawn) { m_spawn = std::move(spawn); }

    // Takes the whole stack in a bag slot for the guild warehouse and names it (item id, count);
    // nothing, nothing taken, for an empty slot or a bound item.
    using Deposit =
        std::function<std::optional<std::pair<int, int>>(std::int64_t role, int slot, const Send& send)>;
    void SetDeposit(Deposit deposit) { m_deposit = std::move(deposit); }
    // Sends to another role's client while it is in the world; false when it is not.
    using Tell = std::function<bool(std::int64_t role, int id, const google::protobuf::Message& message)>;
    void SetTell(Tell tell) { m_tell = std::move(tell); }
    // A role's guild changed (founded, joined, left, kicked out, dissolved): its client and those
    // who see it are told the new guild id, 0 outside a guild.
    using Moved = std::function<void(std::int64_t role, std::int64_t guild)>;
    void SetMoved(Moved moved) { m_moved = std::move(moved); }
    // A member's fighting capacity (its id, career and level as the store holds them), as its own
    // client reads it: the member list shows it, and the guild's is its members' sum.
    using Power = std::function<int(std::int64_t role, int career, int level)>;
    void SetPower(Power power) { m_power = std::move(power); }
    // gs2c_league_invite's codes: sent, no such role, the role has a guild, the inviter may not
    // invite, the role is not in the world to read it.
    static constexpr int kInviteSent = 0, kInviteNoRole = 1, kInviteTaken = 2, kInviteNotAllowed = 3,
                         kInviteAway = 4, kInviteOtherCamp = 5;
    // The guild warehouse: kinds of item it holds at most; the answers (the client's texts).
    static constexpr std::size_t kWarehouseKinds = 100;
    static constexpr int kStored = 0, kNotStorable = 1, kWarehouseFull = 2, kStoreNoGuild = 3;
    static constexpr int kTaken = 0, kNotInWarehouse = 1, kBagFull = 2;
    // Ranks that may throw items out of the warehouse: the leader and the deputies.
    static constexpr std::int32_t kWarehouseKeeperRank = 2;

    // Red packets: the amount that makes one packet, and what one packet gives.
    static constexpr std::int32_t kRedPacketPrice = 1000;
    static constexpr int kRedPacketItem = 80000011;
    static constexpr int kRedPacketItemCount = 100;
    // The donation type that sends the guild a red packet, and the amount it carries.
    static constexpr std::int32_t kRedPacketDonation = 3;
    static constexpr std::int32_t kRedPacketMoney = 2000;
    // Red packet refusals: none left, no room.
    static constexpr int kNoRedPacket = 1;
    static constexpr int kNoRoom = 2;

    // The guild purgatory's copy and its layers (boss, then minions), as the sample tables list
    // them; a run lasts its time at most.
    static constexpr int kPurgatoryCopy = 5301;
    static constexpr std::int64_t kPurgatoryMs = 1200 * 1000;
    struct Layer {
        int boss;
        int minion;
        int minions;
        int award;  // count of the layer's award item
    };
    static constexpr int kPurgatoryAwardItem = 80000012;
    static constexpr Layer kLayers[] = {{20101, 20003, 6, 100},
                                        {20102, 20003, 8, 200},
                                        {20103, 20003, 10, 300},
                                        {20104, 20003, 12, 400},
                                        {20105, 20003, 15, 500}};
    // A copy entered (after its commit): the purgatory's starts a run on its first wave.
    void CopyEntered(std::int64_t role, int copyId, std::int64_t nowMs, const Send& send);
    // A monster the role killed; a wave cleared brings the next one, the last one the award.
    void Killed(std::int64_t role, int monsterDataId, std::int64_t nowMs, const Send& send);
    // The role died, left the copy or ran out of time: a run under way fails.
    void RunLost(std::int64_t role, const Send& send);
    // The run's time has run out (checked at each kill and by the game's ticks).
    void CheckRunTime(std::int64_t role, std::int64_t nowMs, const Send& send);
    bool InPurgatory(std::int64_t role) const { return m_runs.count(role) != 0; }

    // The sample guild maps: the guild boss's and the guild battlefield's.
    static constexpr int kGuildBossMap = 2005;
    // The battlefield's layers, one map each, the next layer's map the id after.
    static constexpr int kGuildBattleMap = 2017, kGuildBattleLastMap = 2018;
    // The role arrived on a map: the guild boss's and the battlefield's boards follow.
    void Arrived(std::int64_t role, int mapId, const Send& send);
    // The battlefield's layers as the sample layer table lists them: the layer's map, the guild
    // score that lets a guild on into it, and what a player's and a monster's kill there earns.
    struct BattleLayer {
        int map;
        std::int32_t need;
        std::int32_t playerPoints;
        std::int32_t monsterPoints;
    };
    static constexpr BattleLayer kBattleLayers[] = {{2017, 0, 10, 5}, {2018, 200, 20, 10}};
    // A guild's battlefield score, and a role's own: kills on a layer earn them.
    std::int32_t BattleScore(std::int64_t guild) const;
    std::int32_t PlayerBattleScore(std::int64_t role) const;
    // Why the role may not be sent on from its battlefield layer `mapId` (a language id: the battle
    // over, the last layer, or the guild's score short of the next layer's need, `need` then set); 0 when it
    // may, or when `mapId` is no layer. -1: the next layer has no row.
    static constexpr int kLastLayer = 1011151, kScoreShort = 1011491, kBattleOver = 1011476;
    int NextLayerRefusal(std::int64_t role, int mapId, std::int32_t* need, bool battleOver = false) const;

private:
    bool Answer(std::int64_t role, int id, const std::string& body, const Send& send);
    std::atomic<std::uint64_t> m_changes{0};
    struct Guild {
        std::int64_t id = 0;
        std::string name;
        std::int32_t level = 1;
        std::int64_t leaderId = 0;
        std::string leaderName;
        std::int32_t camp = 1;
        std::int32_t fund = 0;
        std::vector<std::int64_t> members;
        std::vector<ProtoNetWorkMessage::league_redpacket_record> redPackets;  // the last 20
        // The sample guilds' members, who never log in here.
        std::int32_t absent = 0;
    };
    struct Membership {
        std::int64_t guild = 0;
        std::int32_t role = 6;
        std::int32_t devote = 0;
        std::int32_t totalDevote = 0;
        std::int32_t donations = 0;
        std::int32_t purgatoryLeft = kPurgatoryAttempts;
        std::int32_t fightUps = 0;    // steps bought for the next run
        std::int32_t redPackets = 0;  // packets the role may take
    };
    struct Run {
        int wave = 1;
        std::vector<int> killed;  // by monster row: boss, minions
        std::int64_t startMs = 0;
    };
    // Members shown in a guild's row of the finder: those who joined here and those away.
    static constexpr std::int32_t kMaxMembers = 30;
    static std::int32_t Shown(const Guild& guild);
    // The finder's recommended list (type 2) out of all the guilds.
    static constexpr std::size_t kRecommended = 5;
    static std::vector<const Guild*> Recommended(std::vector<const Guild*> guilds);
    void StartWave(std::int64_t role, Run& run, const Send& send);
    // The guild warehouse's four requests (29060, 29062, 29065, 29068); false for any other id.
    bool Warehouse(std::int64_t role, int id, const std::string& body, const Send& send);
    bool RedPacket(std::int64_t role, int id, const std::string& body, const Send& send);
    // The role's guild gets a red packet from it: the record to the role, the packets to each member.
    void SendRedPacket(std::int64_t role, std::int64_t nowMs, const Send& send);

    ProtoNetWorkMessage::league_info Info(const Guild& guild, const Membership& member) const;
    // What the members' file keeps beside a guild: its applicants, announcement and copy states.
    struct People {
        std::vector<std::int64_t> applicants;
        std::string announcement;
        std::map<std::int32_t, std::int32_t> copies;  // LeagueDef id -> 0 shut, 1 open
        std::int32_t exchangeLevel = 1;               // the warehouse's exchange limit
        std::map<int, int> warehouse;                 // item id -> count
    };
    bool Join(std::int64_t role, Guild& guild, std::int32_t rank);
    // The role taken into the guild by its leader's or its own consent: the guild, the word that
    // it was taken and the joining's notice go to its client, wherever the decision was made.
    void Welcome(std::int64_t role, const Guild& guild, const Send& send);
    // A role's application told to the guild's leader and deputies who are in the world.
    void TellApplication(const Guild& guild, std::int64_t applicant);
    void Leave(std::int64_t role);
    // A message to every member of the guild in the world but `except` (the one whose request it
    // answers, who hears it as the reply).
    void TellMembers(const Guild& guild, std::int64_t except, int id,
                     const google::protobuf::Message& message);
    std::map<std::int64_t, People> m_people;  // by guild

    AccountStore& m_store;
    std::map<std::int64_t, Guild> m_guilds;
    std::map<std::int64_t, Membership> m_members;
    // The camps roles chose outside a guild (kFirstCamp when none is kept).
    std::map<std::int64_t, std::int32_t> m_camps;
    std::int64_t m_nextId = 1;
    Charge m_charge;
    Donate m_donate;
    // The server boss race: each guild's rate moved by speed-ups and slows, in percent.
    std::map<std::int64_t, std::int32_t> m_bossRateShift;
    // A guild's rate on the server boss's board as the viewer's guild sees it (its own first).
    std::int32_t BossRate(std::int64_t guild, std::int64_t viewer) const;
    // A speed-up's or a slow's step, told to the role.
    void ShiftBossRate(std::int64_t guild, std::int64_t viewer, int step, const Send& send);
    // The race's prices in ingots, its step and floor in percent, and the own guild's rate, as the
    // constants table's rows 110 to 112 give them to the client.
    static constexpr std::int64_t kBossSpeedUpPrice = 20, kBossSlowPrice = 50;
    static constexpr std::int32_t kBossRateStep = 10, kBossRateMin = 50, kOwnBossRate = 90;
    Grant m_grant;
    Spawn m_spawn;
    Deposit m_deposit;
    Tell m_tell;
    Moved m_moved;
    Power m_power;
    int PowerOf(std::int64_t role) const;
    // Invitations waiting for the invited role's answer: invited role -> guild -> inviter.
    std::map<std::int64_t, std::map<std::int64_t, std::int64_t>> m_invites;
    std::map<std::int64_t, Run> m_runs;
    // Battlefield scores by guild and by role; the layer each role stands on.
    std::map<std::int64_t, std::int32_t> m_battleScores, m_playerBattleScores;
    std::map<std::int64_t, int> m_onLayer;
    // The guild copy each role has entered and not yet beaten, with the reward its page shows.
    struct LeagueCopyRun {
        std::int32_t copyId = 0;
        std::vector<std::pair<int, int>> reward;
    };
    std::map<std::int64_t, LeagueCopyRun> m_inLeagueCopy;
    // The copy's boss killed: the copy is beaten for the guild, told to the role.
    void LeagueCopyKill(std::int64_t role, int monsterDataId, std::int64_t nowMs, const Send& send);
    static const BattleLayer* LayerOf(int mapId);
    // A kill on a layer: the role's and its guild's score grow, told to the guild's members there.
    void BattleKill(std::int64_t role, std::int32_t points, const Send& send);
};

}  // namespace DevServer
