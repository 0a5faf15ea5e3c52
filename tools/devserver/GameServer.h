#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ArenaServer.h"
#include "ArrowCalls.h"
#include "CastleWarServer.h"
#include "CharacterServer.h"
#include "ChatServer.h"
#include "Combat.h"
#include "CopyServer.h"
#include "DrawPrayServer.h"
#include "EscortServer.h"
#include "FrameServer.h"
#include "FriendServer.h"
#include "GuildServer.h"
#include "HotUpdateServer.h"
#include "LoginServer.h"
#include "MailServer.h"
#include "MineRounds.h"
#include "NpcServer.h"
#include "PayServer.h"
#include "PickUps.h"
#include "Realm.h"
#include "RechargeAwardServer.h"
#include "RoleFacts.h"
#include "RoleRecords.h"
#include "RoleRevive.h"
#include "RoleVitals.h"
#include "TeamServer.h"
#include "World.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/records.pb.h"

namespace ProtoNetWorkMessage {
class brave_damage;
}

namespace DevServer {

class FrameLog;

// Game-login refusal: the sign is not one the login server gave for this user and a listed server.
inline constexpr int kGameLoginBadSign = 1;
// Role deletion refusal: not a role of the logged-in account.
inline constexpr int kDeleteNotYours = 1;

// The game server: game login with the sign checked, the account's roles, role creation, choice
// and deletion, entry onto a map, the world on its own clock, heartbeats and reconnects.
class GameServer {
public:
    struct Options {
        World::Options world;
        int tickMs = 100;
        // A tick longer than this writes where its time went, one line to `log` (0: never).
        double slowTickMs = 0;
        // The ticker asks for a real-time priority, so that no other work on its core (the
        // kernel's network deliveries, the server's own reading) takes its turn mid-tick.
        bool steadyTick = false;
        std::function<void(const std::string& line)> log;
    };

    GameServer(Realm& realm, Options options, Observer observer, FrameLog* log);
    ~GameServer();
    // The play records of the store read back into the feature servers, before Start; false
    // (with the reason) for records this server would read wrong.
    bool RestoreRecords(std::string* error);
    const RoleRecords& records() const { return m_records; }
    bool Start(int port);
    void Stop();
    FrameServer& frames() { return *m_frames; }

    void SetAnswerHeartbeats(bool on) { m_answerHeartbeats = on; }
    // How the game login is met instead of its answer: a frame of length -1, random bytes, or the
    // connection closed (off: answered).
    enum class LoginFault { Off, Length, Random, Close };
    static bool ParseLoginFault(const std::string& text, LoginFault& fault);
    void SetLoginFault(LoginFault fault) { m_loginFault = fault; }
    void SetReconnectCode(int code) { m_reconnectCode = code; }
    // A non-zero code answers every role creation with it; 0: the rules decide.
    // Role creations answered with `code` instead of the rules: the next `count`, or all of them.
    void SetCreateCode(int code, int count = -1) {
        m_createCodeLeft = count;
        m_createCode = code;
    }
    // Every enter answered with this rolestate instead of entering; -1: the rules decide.
    void SetRoleState(int state) { m_roleState = state; }
    bool Kick(int type);
    // Lowers the latest client's role's HP; at 0 the role is dead. False without such a role.
    bool Hurt(int amount);
    // "onhook-away": the latest client's role on hook since `seconds` ago (its next login reports it).
    bool OnhookAway(int level, std::int64_t seconds);
    // "castle-war": the castle war of the round fought and decided now; the roles told its state.
    void FightCastleWar();
    // The latest client's guild scores `score` in the castle war's map, its players told; false
    // without a guild.
    bool CastleWarScore(int score);
    // "mine-round": the latest client's mining round has run its time.
    bool MineRoundWaited();
    // The channel's notification of a paid order: the order's role is credited once, on its
    // connection. False for an unknown or credited order, or a role not in the world.
    bool PayNotify(std::int64_t orderId);
    void SetPayAutoNotify(bool on) { m_pay.SetAutoNotify(on); }
    void SetPayDirectBuy(bool on) { m_pay.SetDirectBuy(on); }
    // The next `count` order replies (negative: all) go out `ms` late, to the role's connection of
    // then; a role no longer in the world loses its reply.
    void SetPayReplyDelay(int ms, int count) { m_pay.SetReplyDelay(ms, count); }
    // The 'ba' suit of the latest client's role (BaSuitServer::Describe); empty without one.
    std::string BaSuitState();
    // "runes=slot:type=id,... four=part:position=id,..." of the latest client's role; empty without one.
    std::string FourImagesState();
    // A monster's blow killed the role: it is dead for revives and moves.
    void CombatDeath(std::int64_t playerId);
    // Map changes: the next gs2c_change_map is not sent (the role still moves); the next
    // first-phase reply is sent twice; a gs2c_change_map pushed unasked (0 map: the latest
    // client's); a fly-shoe reply pushed to the latest client as if it had asked to go to `mapId`
    // (its commit is then honoured).
    void WithholdNextChangeMap() { m_withholdChangeMap = true; }
    // Requests of this id are taken and never answered (0: none), as a server that lost them.
    void IgnoreRequests(int id) { m_ignoredRequest = id; }
    void DuplicateNextFirstPhase() { m_duplicateFirstPhase = true; }
    bool PushChangeMap(int mapId, int line);
    bool PushTransfer(int mapId);
    // On the map of the latest client's player (else the first map), near it.
    std::int64_t AddScriptedPlayer(const std::string& name);
    // 0 map: the latest client's map.
    std::int64_t SpawnMonster(int monsterId, double x, double z, int mapId);
    // A field boss killed this way dies for the boss lists too.
    bool SetMonsterDead(std::int64_t id, bool dead);
    // Experience for the latest client's role, with the level-ups (and what they bring) it earns.
    // False without such a role.
    bool GiveExp(std::int64_t exp);
    // Experience into the latest client's role's exp balls, as a kill's fills them (its client
    // hears the fill); false without such a role or a ball that took any.
    bool FillBalls(std::int64_t exp);
    // The latest client's role has been online `seconds` more today (the online gift's count).
    bool AddOnlineTime(std::int32_t seconds);
    // The latest client's role spends `ingots` of its gold (its client told); false without such a
    // role or with less gold.
    bool SpendIngots(std::int64_t ingots);
    // The latest client's role, outside a guild, in that camp (its client told); false otherwise.
    bool ChooseCamp(int camp);
    // The role (0: the latest client's) has this PK value (its name's colour, told to it and to
    // those who see it).
    bool SetPkValue(int value, std::int64_t playerId = 0);
    // The latest client's role's guild holds `fund`; false without a guild.
    bool GuildFund(int fund);
    // `count` monsters of the row killed by the latest client's role: those standing on its map
    // fall (seen to die, gone, back later), and its tasks, copy and daily task count every one.
    // No experience or drops. False without such a role or row.
    bool Slay(int monsterDataId, int count);
    // Items into the latest client's role's bag, with the pushes a gain sends; false without room.
    bool Give(int itemId, int count);
    // Items out of the latest client's role's bag, with the pushes a use sends; false when it holds
    // fewer.
    bool Take(int itemId, int count);
    // The latest client's role has handed in `count` of the day's daily tasks, `bought` of them
    // bought.
    // The latest client's role has handed in its resident tasks `count` times. False without one.
    bool ResidentTasksDone(int count);
    // The latest client's role completes a daily goal `times` more times, as its play would.
    bool DailyGoalDone(int goalId, int times);
    // "guard-done": the latest client's role has played the guard's copy all its free entries today
    // and claimed what the guard held; the new counts and the guard's report pushed. False without
    // a role in the world.
    bool GuardDone();
    bool DailyTasksDone(int count, int bought);
    // "age-role": the latest client's role made `days` days earlier, as if they had passed. False
    // without one.
    bool AgeRole(int days);
    // "next-day": the server's clock moves on to the next day's first second, as midnight would
    // come, and the next tick tells every role what the new day changes. False once the clock
    // stands a year ahead of the real one.
    bool NextDay();
    // The latest client's role's runes of a slot at these levels (type 1 up), the list pushed.
    bool RuneLevels(int slot, const std::vector<int>& levels);
    // The monsters of a row on a map.
    std::vector<std::int64_t> MonsterIds(int mapId, int monsterDataId, bool standing = false);
    void HoldMonsters(bool on);
    // The copy-time control: the next copy entered ends `seconds` after its entry.
    void CutCopyTime(int seconds);
    // The player of `id`, or of the latest client when 0, put at (x, z).
    bool Teleport(std::int64_t id, double x, double z);
    // A pet for the player of `masterId` (0: the latest client's); its id, or 0.
    std::int64_t AddPet(std::int64_t masterId, int dataId);
    std::int64_t AddCarriage(std::int64_t ownerId, int dataId);
    // The player's running escort (0: the latest client's) has reached its end: the prize waits.
    bool EscortArrive(std::int64_t playerId);
    // A copy finished at once from its NPC: the token its row asks for, the gold of a double
    // reward, the reward; the answer's code.
    int OneKeyFinish(std::int64_t playerId, int type, int copyId, const ItemStore::Send& send);
    // The monster row of the carriages escorts put into the world.
    static constexpr int kEscortCarriage = 20005;
    bool RemovePet(std::int64_t petId);
    std::string Status();

    // Runs one tick at once (tests drive the clock themselves with tickMs 0).
    void TickNow(std::int64_t nowMs);

    static std::int64_t NowMs();
    MineRounds& mines() { return m_mines; }
    // A role's ingots and revive tickets, from the item store.
    RevivePurse Purse(std::int64_t playerId);
    // Sets them: the ingots, and that many tickets in the bag.
    void SetPurse(std::int64_t playerId, const RevivePurse& purse);
    // The role's quick keys as its client last set them.
    ItemUse::QuickKeys QuickKeys(std::int64_t playerId);

private:
    friend struct FrameFeed;
    // The purse (ItemStore's) a price's currency item is paid from; 0 for none.
    static int PurseOfCurrency(int currencyItem);
    // The guard experience a foe of the guard copy is worth at the role's level.
    std::int64_t GuardRewardExp(std::int64_t playerId) const;
    struct Session {
        std::int64_t userId = 0;
        int serverId = 0;
        std::int64_t playerId = 0;  // entered
        bool inWorld = false;
        // A passage asked for and not yet committed (portal, fly shoes, NPC transport, leaving a
        // copy): the map and the arrival point.
        std::optional<std::pair<int, Ground>> passage;
        int line = 1;
        // Inside a copy: the map and point it was entered from, where a logout leaves the role.
        std::optional<std::pair<int, Ground>> cameFrom{};
        // The guild copy whose map the passage leads to (0: none).
        int leagueCopy = 0;
        // The system channel's greeting goes once a connection, at its first arrival.
        bool greeted = false;
    };
    struct KeyHolder {
        std::int64_t userId = 0;
        int serverId = 0;
        std::int64_t playerId = 0;
    };

    void OnFrame(int conn, int id, const std::string& body);
    // Registers each feature's record pair (GameServerRecords.cpp).
    void KeepRecords();
    // Notes what the request changed of the role's play (and of the shared state), for the store.
    void FlushRecords(int conn, std::int64_t playerId, int id);
    // Writes what the round's requests changed (the frame server's round end).
    void WriteRecords();
    // The role a connection has entered (0 before its entry).
    std::int64_t PlayerOn(int conn);
    void OnConnection(int conn, bool opened);
    // Sends to the role's client when it is in the world; false when it is not.
    bool TellInWorld(std::int64_t playerId, int id, const google::protobuf::Message& message);
    void Run();
    // A field boss's death is news for everyone in the world, not just for its killer.
    void BossDeath(int monsterDataId);
    // The ancient bosses' monsters at their spot: a change of life is told to everyone.
    void CheckAncients();
    // The boss home's map, and when each of its fallen bosses is back (server ms).
    static constexpr int kBossHomeMap = 2007;
    std::map<int, std::int64_t> m_bossHomeBack;
    // gs2c_boss_home_info: every boss of the boss home with the seconds until it is back (0: it stands).
    void SendBossHomeInfo(int conn);
    template <class M>
    void Reply(int conn, int id, const M& message);
    void RoleList(const Session& session,
                  google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::user_player_data>* list);
    void Enter(int conn, Session& session, std::int64_t playerId);
    void Recover(int conn, Session& session, const std::string& body);
    // Each role's revives in place with gold and forced ones paid since its entry or its last
    // revive in town (under m_lock): the window's next price is read at those counts.
    std::map<std::int64_t, std::pair<int, int>> m_revivesPaid;
    // Item use and the quick keys: HP and MP from the role's vitals, experience through the fights.
    bool UseItem(std::int64_t playerId, int id, const std::string& body, const ItemStore::Send& send);
    // What the guild warehouse, the castle worship, the mines and the copies' double reward take
    // from and give to a role's bag and purse (GameServerPurse.cpp).
    void WirePurses();
    // A transfer reel's two uses: the first (type 0) answers where it leads, the commit (type 1)
    // spends one and moves the role there. False for a use that is not a reel's.
    bool ReelUse(int conn, Session& session, const std::string& body);
    // A summon arrow used: its guild's members in the world are called (GameServerArrow.cpp).
    // False for a use that is not an arrow's.
    bool ArrowUse(int conn, Session& session, const std::string& body);
    // The random transfer stone used: one spent, the role moved to another of its map's standing
    // places (GameServerStone.cpp). False for a use that is not the stone's.
    bool StoneUse(int conn, Session& session, const std::string& body);
    // A summon item used: its boss stands beside the user and every player is told (GameServerSummon.cpp).
    bool SummonUse(int conn, Session& session, const std::string& body);
    // The summoned boss fell: every player is told that none stands.
    void SummonFell();
    // The summoned boss standing, told to one player (at its entry).
    void TellSummon(const ItemStore::Send& send) const;
    struct SummonedBoss {
        int monster = 0, map = 0;
        Ground at;
        std::int64_t unit = 0, untilMs = 0;
    };
    // The boss a summon item called, while it stands.
    std::optional<SummonedBoss> m_summoned;
    // The time a summoned boss is told to stay.
    static constexpr std::int64_t kSummonSeconds = 1800;
    // A called member's answer: the move to the caller, or why not.
    void ArrowAnswer(int conn, Session& session, const std::string& body);
    ArrowCalls m_arrows;
    void JoinWorld(int conn, Session& session);
    void LeaveWorld(Session& session);
    // The commit of a passage: the role moves, the confirmation goes out, the new map's units follow.
    void Commit(int conn, Session& session);
    // The second phase of a map change without its first: told, nothing moves.
    void RefusePassage(int conn);
    void SendChangeMap(int conn, int mapId, int line);
    // A first-phase reply, twice when asked for.
    template <class M>
    void FirstPhase(int conn, int id, const M& message);
    // Copy and map-activity entries (MapEntry.cpp): false when the id is neither.
    bool PreEnterMap(int conn, Session& session, int id, const std::string& body);
    // The new castle war's transport envoys: a start beside one, its channel, and the move when it
    // completes (32055, 32057, 32058).
    bool CastleTransport(std::int64_t playerId, int id, const std::string& body, const ItemStore::Send& send);
    struct Transport {
        std::int64_t npcId = 0;
        std::int64_t startMs = 0;
    };
    std::map<std::int64_t, Transport> m_transports;
    // The arena and its mirror fight (ArenaServer.cpp): false when the id is none of its.
    bool ArenaFight(int conn, Session& session, int id, const std::string& body);
    void FinishArena(int conn, std::int64_t role, bool won);
    // The arena fight's length in seconds, as the copy panel counts it down (0: no limit).
    std::int64_t ArenaSeconds() const;
    void TrainSkill(std::int64_t playerId, const std::string& body, const ItemStore::Send& send);
    void BuyFeastMultiplier(std::int64_t playerId, const std::string& body, const ItemStore::Send& send);
    // The roles in the world, for the chat (GameServerChat.cpp).
    std::vector<ChatServer::Peer> ChatPeers();
    // A loudspeaker line costs one loudspeaker from the bag; false (refused, with its reason
    // floated) when the bag holds none. Lines of other channels pass free.
    bool PaysForTheLine(std::int64_t playerId, int id, const std::string& body, const ItemStore::Send& send);
    void SendDuePayReplies();
    int LatestPlayerMap();
    std::int64_t LatestPlayerId();

    Realm& m_realm;
    Options m_options;
    Observer m_observer;
    std::atomic<bool> m_answerHeartbeats{true};
    std::atomic<LoginFault> m_loginFault{LoginFault::Off};
    // The game login met with the fault set; false when it is off.
    bool BreakLogin(int conn);
    std::atomic<int> m_reconnectCode{0};
    std::atomic<int> m_createCode{0};
    std::atomic<int> m_createCodeLeft{-1};
    std::atomic<int> m_roleState{-1};
    std::atomic<bool> m_withholdChangeMap{false};
    std::atomic<int> m_ignoredRequest{0};
    std::atomic<bool> m_duplicateFirstPhase{false};
    MineRounds m_mines;

    std::recursive_mutex m_lock;  // sessions, keys and the world
    // The echoes that go back after the next tick: the connection, the time (under m_lock).
    std::vector<std::pair<int, std::int64_t>> m_echoes;
    // The ticks run so far and their cost (under m_lock).
    std::int64_t m_ticks = 0;
    std::int64_t m_tickTotalUs = 0;
    std::int64_t m_tickMaxUs = 0;
    // Ticks longer than a client's frame (33 ms): whether the worst one stood alone.
    std::int64_t m_ticksOverFrame = 0;
    // When the server started, for the uptime a slow tick's line gives.
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    // The server clock's day at the last tick (-1 before the first), under m_lock: a new day is
    // told to every role in the world.
    std::int64_t m_tickDay = -1;
    // The privilege card whose title ("开通至尊特权卡获得") lasts as long as it runs.
    static constexpr int kSupremeCard = 3, kSupremeTitle = 20;
    // When the teams last heard their members' HP (under m_lock): once a second at most.
    static constexpr std::int64_t kTeamSyncMs = 1000;
    std::int64_t m_teamSyncMs = 0;
    // What those who see a role read of it (under m_lock, with the team sync): its shield as combat
    // holds it, VIP above level 0 and the lead of a team, as GameDefaultSet bits.
    void ShowStatusBits();
    // The weapon and clothes the role wears, into the look others see.
    void WornGear(std::int64_t playerId, World::PlayerLook& look);
    // The roles that spent ingots since the last tick, under m_lock.
    std::set<std::int64_t> m_spent;
    RoleVitals m_vitals;
    std::map<int, Session> m_sessions;
    std::map<std::int64_t, KeyHolder> m_keys;
    // Roles whose connection was lost while in the world: a reconnect puts them back.
    std::set<std::int64_t> m_resumable;
    // A role whose connection dropped inside a copy: the copy's map and point, and where it was
    // entered from, so that a resumed session goes on inside it.
    struct CopyStay {
        std::pair<int, Ground> at, cameFrom;
    };
    std::map<std::int64_t, CopyStay> m_droppedInCopy;
    void KeepCopyStay(const Session& session);
    // Combat power: each role's entry record (its level's attributes without worn pieces) and the
    // power last sent; a request that moves it is followed by the fight update (GameServerFight.cpp).
    std::map<std::int64_t, ProtoNetWorkMessage::gs2c_player_property> m_fightBase;
    std::map<std::int64_t, int> m_sentFight;
    // The fighter's level at entry: a level gained since brings that level's attributes.
    std::map<std::int64_t, int> m_fightBaseLevel;
    void KeepFightBase(const ProtoNetWorkMessage::gs2c_player_property& entry);
    ProtoNetWorkMessage::gs2c_player_property FightRecord(std::int64_t playerId);
    void PushFightIfMoved(int conn, std::int64_t playerId);
    // A role's fighting capacity as its own client reads it; for one never entered (a scripted
    // member, a rival), what a role of its career and level has wearing nothing.
    int PowerOf(std::int64_t playerId, int career, int level);
    int BarePower(int career, int level) const;
    // What the activities count of the role, from its state now; `withPower` adds its combat power.
    RoleFacts Facts(std::int64_t playerId, bool withPower = false);
    // The reach target's progress pushes for a level or spending that moved.
    void PushReachIfMoved(int conn, std::int64_t playerId);
    // One tick under the lock; the slow-tick line when it ran over the threshold, else empty.
    std::string Tick(std::int64_t nowMs);
    // The role's equipment-collection tasks count what it now carries and wears.
    void CountCollections(int conn, std::int64_t playerId);
    // The transmigration copy's start and its waves brought out beside the role (GameServerFight.cpp).
    void StartTransmigration(int conn, const Session& session);
    void BringOut(std::int64_t playerId, const TransmigrationRounds::Wave& wave);
    // The targets of the copy just entered that its map does not already hold.
    void BringOutBosses(std::int64_t playerId, const CopyServer::Play& play);
    World m_world;
    Combat m_combat;
    AutoPlayServer m_autoPlay;
    PickUps m_pickUps{m_combat, m_world, m_realm.items};
    ForgeServer m_forge{m_realm.forge, m_realm.items};
    StarSmritiServer m_starSmriti{m_realm.starSmriti, m_realm.items};
    ReforgeServer m_reforge{m_realm.reforge, m_realm.items};
    GemComposeServer m_gems{m_realm.gems, m_realm.items};
    WingServer m_wings{m_realm.wings, m_realm.items};
    TeamServer m_team{m_realm.store};
    HotUpdateServer m_hotUpdate{m_realm.store, m_realm.items};
    RuneServer m_runes{m_realm.runes, m_realm.items, &m_realm.store};
    FourImagesServer m_fourImages{m_realm.fourImages, m_realm.items};
    CharacterServer m_character{m_realm.store, m_realm.items};
    TitleFashionServer m_titleFashion{m_realm.titleFashion, m_world};
    ActivityServer m_activities{m_realm.activities};
    HeroDragonServer m_heroDragon{m_realm.heroDragon, m_world, m_realm.items, m_treasureRings};
    BaSuitServer m_baSuit{m_realm.baSuit, m_realm.items};
    SamsaraServer m_samsara{m_realm.samsara, m_realm.items, m_realm.store};
    SoulServer m_souls{m_realm.souls, m_realm.items};
    GhostServer m_ghosts{m_realm.ghosts, m_realm.items};
    TreasureRingServer m_treasureRings{m_realm.treasureRings, m_realm.items};
    PayServer m_pay{*m_realm.vip.levels};
    RechargeAwardServer m_rechargeAwards{m_pay, m_realm.items, m_realm.vip, m_realm.activities,
                                         &m_realm.store};
    NpcServer m_npcs;
    DrawPrayServer m_drawPray;
    EscortServer m_escort;
    AuctionServer m_auction{m_realm.auction, m_realm.items, &m_realm.store};
    ChatServer m_chat;
    MagicRefineServer m_magicRefine{m_realm.magicRefine, m_realm.items};
    VipServer m_vip{m_realm.vip, m_realm.items, m_pay};
    CopyServer m_copyRoad{m_realm.mapEntry};
    MailServer m_mail{m_realm.items};
    GuildServer m_guilds{m_realm.store};
    CastleWarServer m_castle{m_guilds, NowMs()};
    // Sends to every role in the world.
    void Broadcast(int id, const google::protobuf::Message& message);
    // To every role in the castle war's map; whether any stands there.
    void ToCastleWarMap(int id, const google::protobuf::Message& message);
    bool AnyoneInCastleWar() const;
    // The new castle war's end, told to those in its map.
    void EndNewCastleWar();
    // The activity rows' detail type of the new castle war.
    static constexpr int kNewCastleWarKind = 47;
    // The first of the four constants' rows of its rewards.
    static constexpr int kNewCastleWarRewardRow = 37;
    // The damage each role has done in the brave trial's map, its ranking (under m_lock).
    std::map<std::int64_t, std::int64_t> m_braveDamage;
    // The server day m_braveDamage is of: each day's trial ranks from no damage.
    std::int64_t m_braveDay = -1;
    std::map<std::int64_t, std::int64_t>& BraveDamage();
    ProtoNetWorkMessage::brave_damage BraveEntry(std::int64_t playerId);
    FriendServer m_friends{m_realm.store, m_realm.data.Map(m_realm.data.DefaultMap())};
    ArenaServer m_arena;
    RoleRecords m_records{m_realm.store};

    std::unique_ptr<FrameServer> m_frames;
    std::thread m_ticker;
    std::mutex m_tickLock;
    std::condition_variable m_tickWake;
    bool m_stop = false;
};

}  // namespace DevServer
