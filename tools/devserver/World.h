#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "IdSet.h"
#include "UnitIds.h"
#include "WorldData.h"

namespace google::protobuf {
class Message;
}

namespace DevServer {

inline constexpr double kWirePerUnit = 100000.0;
int ToWire(double world);
double FromWire(int wire);

// The running world: every map with its NPCs, monsters and players. Monsters wander around their
// spawn points; each player is told of what comes into and leaves its view and of every move and
// stop of what it sees, stamped with the server's milliseconds. The caller owns the clock: Tick
// is called every 100 ms of server time, and every call takes the time it runs at. Not
// thread-safe; the game server holds its lock around every call.
class World {
public:
    // How a message reaches one player.
    using Sink = std::function<void(int id, const google::protobuf::Message& message)>;
    // The same, for a message already serialized: what goes to many viewers is serialized once.
    using BodySink = std::function<void(int id, const std::string& body)>;

    struct Options {
        double viewRadius = 30;
        double playerSpeed = 6;  // world units per second
        // A reported position further from the last one than the player could have walked in
        // the time between (plus this much) is refused.
        double moveSlack = 3;
        std::uint32_t seed = 1;
        int idleMinMs = 1500;
        int idleMaxMs = 4000;
    };

    struct PlayerLook {
        std::int64_t id = 0;
        std::string name;
        int level = 1;
        int career = 1;
        int sex = 1;
        // The VIP level and the worn title over the player's head, as others see it.
        int vip = 0;
        int title = 0;
        // The worn weapon (item id, strengthen level) and clothes (item id) others see it wear.
        int weapon = 0;
        int weaponStrong = 0;
        int coat = 0;
        // The name of the player's guild, the line under its name; empty outside a guild.
        std::string guild;
        // The PK value that colours its name, and the PK mode it fights in.
        int pk = 0;
        int pkState = 0;
        // The wing row it wears and the wing look shown instead (0: the row's own).
        int wing = 0;
        int wingView = 0;
        // The fashions it wears (fashion id, part, show type): its wing, clothes, weapon as others see them.
        struct Fashion {
            int id = 0;
            int part = 0;
            int show = 0;
            bool operator==(const Fashion&) const = default;
        };
        std::vector<Fashion> fashions;
    };

    struct Unit {
        std::int64_t id = 0;
        UnitKind kind = UnitKind::Monster;
        int dataId = 0;
        Ground pos;
        Ground target;
        bool moving = false;
        double speed = 1;  // world units per second
        std::int64_t arriveMs = 0;
        // Monsters and scripted players: where they wander around.
        Ground home;
        double radius = 0;
        std::int64_t nextMoveMs = 0;
        int hp = 1;
        int maxHp = 1;
        // GameDefaultSet status bits the look messages carry (128 dead).
        int charstate = 0;
        // Escort carriages: the player they follow and that player's name.
        std::int64_t owner = 0;
        std::string ownerName;
        // Players.
        PlayerLook look;
        Sink sink;      // empty for scripted players
        BodySink body;  // may be empty: `sink` then takes every message
        std::int64_t lastReportMs = 0;
        IdSet seen;
        // Players with a client: their place among the viewers of their map, for `seenBy`.
        int viewSlot = -1;
        // The viewer places of the players whose `seen` holds this unit, one bit each: what a
        // crowd's tick asks most (does this viewer see that unit?) answered from the unit it is
        // looking at, not from a table of the viewer's.
        std::vector<std::uint64_t> seenBy;
        bool SeenBy(int slot) const {
            const auto word = static_cast<std::size_t>(slot) >> 6;
            return slot >= 0 && word < seenBy.size() && ((seenBy[word] >> (slot & 63)) & 1);
        }
    };

    World(const WorldData& data, Options options);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Options& options() const { return m_options; }
    // The HP an NPC's look carries, by its table id (a mine's is the ore it has left); without
    // it every NPC shows 1.
    void SetNpcHp(std::function<int(int npcDataId)> hp) { m_npcHp = std::move(hp); }
    const WorldData& data() const { return m_data; }

    // Onto `mapId` at `at`; false for a map the world does not have.
    bool AddPlayer(const PlayerLook& look, int mapId, Ground at, Sink sink, std::int64_t nowMs,
                   BodySink body = {});
    // Leaves the map; those who saw the player are told at once.
    void RemovePlayer(std::int64_t id);
    bool HasPlayer(std::int64_t id) const { return FindPlayer(id) != nullptr; }
    std::optional<Ground> PlayerPosition(std::int64_t id) const;
    // Where a player entering `mapId` at `at` stands so that no other player's name (and with
    // `npcs`, no NPC's) lies over its own: `at` itself when no one else stands within four steps of
    // it, else the nearest free point on rings around it. `id` (the one entering) does not count.
    Ground FreeSpot(int mapId, Ground at, std::int64_t id, bool npcs = false) const;
    int PlayerMap(std::int64_t id) const;
    // Where the NPC unit `npcId` of data id `npcDataId` stands, when it is on the player's map within
    // `within` of the player (height ignored).
    std::optional<Ground> NpcBeside(std::int64_t playerId, std::int64_t npcId, int npcDataId,
                                    double within) const;

    // The player's own reports. False when the report was refused: the player is then put back
    // where the server has it (a sync message).
    bool PlayerMove(std::int64_t id, Ground from, Ground to, std::int64_t nowMs);
    bool PlayerStop(std::int64_t id, Ground at, std::int64_t nowMs);

    // The portal the player stands in at `nowMs` (within its radius, with the slack a move report
    // is given), or null.
    const PortalSpot* PortalAt(std::int64_t id, std::int64_t nowMs) const;

    // A player without a client that wanders around `at` (so a client sees another player).
    std::int64_t AddScriptedPlayer(int mapId, const std::string& name, Ground at, std::int64_t nowMs);
    // One more monster wandering around `at`; 0 for an unknown map or monster. A monster that
    // falls `once` (a copy's boss) does not come back.
    std::int64_t SpawnMonster(int mapId, int monsterId, Ground at, double radius, std::int64_t nowMs,
                              bool once = false);

    void Tick(std::int64_t nowMs);
    // What the world did since its last Tick began (a slow tick's account): the wall time of the
    // tick's phases and what they sent.
    struct TickCounts {
        double followMs = 0, wanderMs = 0, movesMs = 0, viewsMs = 0;
        std::size_t moved = 0, stopped = 0, looks = 0, gone = 0, viewsGrown = 0, respawns = 0;
    };
    const TickCounts& tickCounts() const { return m_counts; }
    // On: every wandering monster and scripted player stops where it is (its viewers hear the stop)
    // until it is turned off (WorldHold.cpp).
    void Hold(bool on, std::int64_t nowMs);
    // A monster dies (HP 0, the dead bit) or comes back (full HP, no bits): the players that see
    // it hear both through single-property updates. False for an unknown monster.
    bool SetMonsterDead(std::int64_t id, bool dead);
    // Puts a player somewhere else on its map: it and those who see it hear the teleport.
    bool Teleport(std::int64_t id, Ground at);
    // A pet of a player, at the player's feet: the player hears its record (14020), it and
    // those who see the player its look (first appearance); 0 for an unknown player. Heroes are
    // pets of object type 2.
    std::int64_t AddPet(std::int64_t masterId, int dataId, int objType = 1);
    // The pet is gone for good (14016) for its master and those who see the master.
    bool RemovePet(std::int64_t petId);
    // An escort carriage (a monster row of type 17) beside the player, following it; its look
    // names the owner. 0 for an unknown player or row.
    std::int64_t AddCarriage(std::int64_t ownerId, int dataId, std::int64_t nowMs);

    // Combat's reach into the world (WorldCombat.cpp): a live unit by id, a message to the unit's
    // viewers (and to itself when it is a player with a client), a monster walking somewhere, a
    // dead monster leaving its viewers' sight and coming back at its spawn point, a new drop id.
    Unit* MonsterUnit(std::int64_t id);
    int MonsterMap(std::int64_t id);
    Unit* PlayerUnit(std::int64_t id) { return FindPlayer(id); }
    // Whether the player stands, where it last told, in a safe area of its map.
    bool InSafeArea(std::int64_t id) const;
    void ToViewers(std::int64_t unitId, int id, const google::protobuf::Message& message, bool toSelf = true);
    // The player's status bits as others see them: its looks carry them, and those who see it now
    // hear each change (12011). Its own client is told by the caller.
    void SetPlayerState(std::int64_t id, int bits);
    // The VIP level and worn title the player's looks carry; those who see it now hear a new VIP
    // level (12011; the worn title is told where it changes). Its own client is told by the caller.
    void SetPlayerMarks(std::int64_t id, int vip, int title);
    // The weapon and clothes the player's looks carry; those who see it now hear each change
    // (17006). Its own client is told by the caller.
    void SetPlayerGear(std::int64_t id, int weapon, int weaponStrong, int coat);
    // The guild name the player's looks carry, for those who see it from now on.
    void SetPlayerGuild(std::int64_t id, const std::string& guild);
    // The PK value and mode, and the wing and wing look, the player's looks carry; those who see it
    // now hear each change (12011). Its own client is told by the caller.
    void SetPlayerPk(std::int64_t id, int pk, int pkState);
    void SetPlayerWing(std::int64_t id, int wing, int wingView);
    void SetPlayerFashions(std::int64_t id, std::vector<PlayerLook::Fashion> fashions);
    static constexpr int kClothesPart = 1, kWeaponPart = 5;
    void WalkMonster(std::int64_t id, Ground to, std::int64_t nowMs);
    // Knocks every living monster of the player's map standing within `ring` of `from` (and
    // `also`, wherever it stands) `by` units further away from `from`, where it then stands: the
    // pushed ids and their points, for the push message the caller sends.
    std::vector<std::pair<std::int64_t, Ground>> PushMonsters(std::int64_t playerId, Ground from, double ring,
                                                              double by, std::int64_t also);
    void Vanish(std::int64_t id);
    void Respawn(std::int64_t id, std::int64_t nowMs);
    // A player aimed at a monster that is dead or gone: it is told so, as its viewers were told
    // (a body it still sees is dead; anything else leaves its sight), so that it picks another
    // target. A player of that id on its map is left alone.
    void TellTargetFallen(std::int64_t viewerId, std::int64_t targetId);
    std::int64_t NewDropId() { return MakeUnitId(UnitKind::Drop, m_nextSerial++); }

    // For tests and the status control.
    const std::vector<Unit>* Monsters(int mapId) const;
    const Unit* FindPlayer(std::int64_t id) const;
    std::size_t PlayerCount() const;
    std::size_t MonsterCount() const;

private:
    struct MapState {
        int id = 0;
        std::vector<Unit> npcs;
        std::vector<Unit> monsters;
        std::vector<Unit> players;
        std::vector<Unit> traps;
        // The monsters of the config's group spawns (more than one to a point), crowd rounds
        // included.
        std::size_t groupMonsters = 0;
        // Viewer places given back by players that left, taken again first.
        std::vector<int> freeViewSlots;
        int viewSlots = 0;
    };

    Unit* FindPlayer(std::int64_t id);
    Unit* FindMonster(std::int64_t id, MapState** map);
    MapState* MapOf(std::int64_t playerId);
    // One property of the player told to those who see it (12011).
    void TellWatchers(std::int64_t id, int type, std::int64_t value);
    // Where each monster and player stands in its map's lists: with hundreds of players, every
    // look-up by id walking the lists made each tick and report cost the world's size.
    struct Slot {
        MapState* map = nullptr;
        std::uint32_t index = 0;
    };
    std::unordered_map<std::int64_t, Slot> m_monsterSlots;
    std::unordered_map<std::int64_t, Slot> m_playerSlots;
    void IndexPlayers(MapState& map, std::size_t from);
    // Adds a monster to the map's list and its slot to the index.
    Unit& AddMonsterUnit(MapState& map, Unit unit);
    void Populate(MapState& map, const MapInfo& info);
    // Spawns the map's groups once more for as long as its players with a client outnumber
    // their monsters, so that a crowd finds something to fight; a few players change nothing.
    void FillForCrowd(MapState& map, std::int64_t nowMs);
    Unit MakeMonster(const MonsterType& type, Ground home, double radius, std::int64_t nowMs);
    void Wander(Unit& unit, std::int64_t nowMs, double seconds, std::vector<const Unit*>& moved,
                std::vector<const Unit*>& stopped);
    void Look(const Unit& viewer, const Unit& unit) const;
    // A unit's move (or stop) as its viewers hear it.
    std::pair<int, std::unique_ptr<google::protobuf::Message>> MoveMessage(const Unit& unit, bool move,
                                                                           std::int64_t nowMs) const;
    // One message for many viewers, serialized once for those that take bytes.
    class Fanout {
    public:
        Fanout(int id, const google::protobuf::Message& message) : m_id(id), m_message(message) {}
        void To(const Unit& viewer);

    private:
        int m_id;
        const google::protobuf::Message& m_message;
        std::string m_body;
        bool m_serialized = false;
    };
    void SendSync(const Unit& player) const;
    void UpdateView(MapState& map, Unit& viewer);
    // The viewer's `seen` and the unit's `seenBy` change together, here only.
    static void See(Unit& viewer, Unit& unit);
    static bool Unsee(Unit& viewer, Unit& unit);
    // A monster of `map` or a player on it, by id; null for anything else.
    Unit* UnitOn(MapState& map, std::int64_t id);
    // Tells everyone on the map who sees `unit` (other than itself) of its move or stop.
    void Broadcast(MapState& map, const Unit& unit, bool move, std::int64_t nowMs);
    bool InView(const Unit& viewer, const Unit& unit) const;
    // Carriages left behind roll after their owners (WorldCarriage.cpp).
    void FollowOwners(std::int64_t nowMs);

    const WorldData& m_data;
    Options m_options;
    std::mt19937 m_random;
    std::map<int, MapState> m_maps;
    // The monsters that do not come back once fallen.
    std::set<std::int64_t> m_once;
    std::int64_t m_nextSerial = 1;
    struct Pet {
        std::int64_t id = 0;
        std::int64_t master = 0;
        int dataId = 0;
        int objType = 1;
        Ground pos;
        Ground target;
        bool moving = false;
        std::int64_t departMs = 0;
        std::int64_t arriveMs = 0;
    };
    std::vector<Pet> m_pets;
    // Pets walk after their masters, a step behind, and stop beside them (WorldPets.cpp).
    void FollowMasters(std::int64_t nowMs);
    // A master that has come onto a map (a map change, a new entry) finds its pets at its feet.
    void BringPets(std::int64_t masterId);
    void SendPetLook(const Pet& pet, bool first);
    // Where a player stands now, walking on from its last report.
    static Ground ReckonedAt(const Unit& unit, std::int64_t nowMs);
    // The master and every player that sees it.
    void ToMasterAndViewers(std::int64_t masterId, int id, const google::protobuf::Message& message);
    std::int64_t m_lastTickMs = -1;
    bool m_hold = false;
    std::function<int(int)> m_npcHp;
    std::vector<std::int64_t> m_gone;
    std::vector<const Unit*> m_moved;
    std::vector<const Unit*> m_stopped;
    // Looks are counted where they are sent, by const members too.
    mutable TickCounts m_counts;
};

}  // namespace DevServer
