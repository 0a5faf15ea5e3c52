#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ItemStore.h"

class GhostEquipmentDefManager;
class GhostStrengthenDefManager;
class GhostDemonsDefManager;
class WeaponSoulTaskDefManager;
class GhostMonsterDefManager;
class ConstDefineDefManager;

namespace DevServer {

// The ghost and weapon-soul tables the server reads.
struct GhostData {
    GhostData();
    ~GhostData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<GhostEquipmentDefManager> ghosts;
    std::unique_ptr<GhostStrengthenDefManager> strengths;
    std::unique_ptr<GhostDemonsDefManager> demons;
    std::unique_ptr<WeaponSoulTaskDefManager> soulTasks;
    std::unique_ptr<GhostMonsterDefManager> monsters;  // the copy's score by monster
    std::unique_ptr<ConstDefineDefManager> consts;
};

// The ghost equipment (32401 to 32425) and the weapon-soul tasks (19023 to 19030). A new role holds
// one of each of the first three ghost rows, some copy points and entries, and stands on the first
// weapon-soul task. The wheel lands on the sectors in turn; its prize reaches the ghost bag at the
// second stage. Not thread-safe; the game server holds its lock.
class GhostServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    static constexpr int kStartScore = 100, kStartEntries = 3;
    static constexpr int kFailed = 1, kShort = 2;

    GhostServer(const GhostData& data, ItemStore& items) : m_data(data), m_items(items) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);
    // A monster the role killed counts towards a kill task (target "monster,count", monster 0 any),
    // and a ghost copy's monster adds its score.
    void Killed(std::int64_t role, int monsterDataId, const ItemStore::Send& send);
    // Entering the ghost copy: only the copy of the role's own level, for one of its entries. The
    // run's entry and score are told as it ends (LeftCopy), in one record: the client tells the
    // player the score the run earned and the entries left.
    enum class Entry { NotGhostCopy, Granted, OtherLevel, NoEntries };
    Entry EnterCopy(std::int64_t role, int copyId);
    void LeftCopy(std::int64_t role, const ItemStore::Send& send);
    // Seconds of the server's clock, which the entries' recovery counts by.
    void SetClock(std::function<std::int64_t()> nowSec) { m_nowSec = std::move(nowSec); }
    static constexpr int kFullEntriesRow = 193, kRecoverRow = 194;
    // The parts whose worn ghosts open the copy's next level.
    static constexpr int kCopyParts = 10;
    // The weapon-soul task kinds: a talk with the soul, done by its hand-in; kills.
    static constexpr int kTalkTask = 1, kKillTask = 2;
    static constexpr int kSoulTaskReason = 19027;

    struct Worn {
        int ghost = 0;
        int level = 0;
    };
    struct Role {
        std::map<int, Worn> worn;              // by part
        std::vector<std::pair<int, int>> bag;  // ghost id, count, in arrival order
        int copyLevel = 0, score = kStartScore, entries = kStartEntries;
        std::int64_t lastRecover = 0;  // when an entry was last given back, while short of full
        int runCopy = 0;               // the ghost copy the role is in, told when it leaves
        int giftMoney = 0, giftTaken = 0;
        int pendingSector = 0;  // the first stage's sector, 0 when none
        int draws = 0;
        int soulTask = 101, soulState = 0;
        int soulProgress = 0;      // the count reached on the task's target
        bool soulClaimed = false;  // the last task of its soul claimed, the soul waiting to be activated
    };
    Role& Of(std::int64_t role);

private:
    static int Count(const Role& r, int ghost);
    static void Add(Role& r, int ghost, int delta);
    void PushBag(const Role& r, const std::vector<int>& ghosts, const ItemStore::Send& send) const;
    void SendInfo(const Role& r, const ItemStore::Send& send) const;
    void SendCopyInfo(Role& r, const ItemStore::Send& send);
    // Entries given back for the time passed since the last one.
    void Recover(Role& r);
    int ConstInt(int row, int fallback) const;
    void SendSoulTask(const Role& r, const ItemStore::Send& send) const;
    // The role standing on `task` with nothing counted yet.
    void Reach(Role& r, int task) const;
    // The prizes of a copy level's wheel, in sector order: ghost id and count.
    std::vector<std::pair<int, int>> Prizes(int copyLevel) const;

    const GhostData& m_data;
    ItemStore& m_items;
    std::map<std::int64_t, Role> m_roles;
    std::function<std::int64_t()> m_nowSec;
};

}  // namespace DevServer
