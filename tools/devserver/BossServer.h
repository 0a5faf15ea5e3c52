#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

class WorldBossDefManager;
class WorldBossoldDefManager;
class CallBossDefManager;

namespace DevServer {

// The field and ancient bosses of the world: every field boss stands alive on line 1 until a test
// kills it, every ancient boss at its first random position; the personal boss copies are all
// ready. The lists go out after the world entry, as a real server pushes them.
class BossServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    // A killed field boss is back this long after its death.
    static constexpr std::int64_t kRespawnSeconds = 600;
    // The elite monsters (monster type 25): each is told with the second it is back, when the
    // world brings a killed monster back.
    static constexpr std::int32_t kEliteMonster = 25;

    static BossServer& Instance();

    bool Load(const std::string& resources, std::string* error);
    // 13032, 13060, 13063 (the elite monsters), 13067 and 21017.
    void PushAfterEntry(std::int64_t nowSeconds, const Send& send);
    // 13056 -> 13057.
    bool Handle(int id, const std::string& body, const Send& send);
    // The boss dies: 13033 with its respawn, and 13068; an elite monster: 13064.
    void Kill(std::int32_t bossId, std::int64_t nowSeconds, const Send& send);
    bool Alive(std::int32_t bossId);
    // The ancient bosses whose monster is this row.
    std::vector<std::int32_t> AncientsOf(std::int32_t monsterDataId);
    // An ancient boss fell (alive false) or stands again: its state told with 13061, once a change.
    void AncientState(std::int32_t ancientId, bool alive, const Send& send);
    // The ancient bosses now told dead.
    std::vector<std::int32_t> DeadAncients();
    // Where a field boss stands (its map and point); false for a monster that is none.
    bool FieldSpot(std::int32_t bossId, int& map, double& x, double& z);
    // A summon item's row (CallBossDef): the map it is used on (0 any), the boss it calls and its
    // prices; false for an item that calls none.
    struct CallBoss {
        int map = 0, monster = 0, gold = 0, bindGold = 0;
    };
    bool CallBossOf(int itemId, CallBoss& out);

private:
    BossServer();
    ~BossServer();

    std::mutex m_lock;
    std::unique_ptr<WorldBossDefManager> m_bosses;
    std::unique_ptr<WorldBossoldDefManager> m_oldBosses;
    std::unique_ptr<CallBossDefManager> m_callBosses;
    // Field boss id -> its respawn second; absent while alive.
    std::map<std::int32_t, std::int64_t> m_dead;
    // Elite monster id -> the second it is back (0: it stands).
    std::map<std::int32_t, std::int64_t> m_elites;
    std::set<std::int32_t> m_deadAncients;
};

}  // namespace DevServer
