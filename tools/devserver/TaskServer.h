#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

class TaskDef;
class TaskDefManager;
class MonsterPropertyDefManager;
namespace ProtoNetWorkMessage {
class gs2c_init_task_list;
class gs2c_guild_task;
class resident_task_info;
}  // namespace ProtoNetWorkMessage

namespace DevServer {

// The roles' tasks: a new role is under way with the sample main task; accepts, hand-ins and
// give-ups are answered, and kills of a kill task's species and gatherings for a pick task are
// pushed as their progress.
class TaskServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kFirstTask = 1001;
    static constexpr int kFirstProgress = 3;
    // Refusal codes of the hand-in reply.
    static constexpr int kNotAccepted = -6, kNotDone = -9;
    // The reward could not be given (the bag has no room for it): the task stays to be handed in.
    static constexpr int kRewardRefused = -10;
    // A guild task finished at once for gold, by a role with less gold than its price.
    static constexpr int kNoGold = -11;
    // Task detail kinds with a count: kills of a species, gatherings at an NPC, pieces of
    // equipment collected ("28,item,_,count").
    static constexpr int kKillKind = 2, kPickKind = 4, kEquipCollectKind = 28;

    // What handing a task in gives, as its row lists it for a role of that career and sex: the
    // experience, the coins, the items (the career's own first) and, for a guild task, the
    // contribution and the guild's fund.
    struct Reward {
        std::int64_t exp = 0;
        std::int64_t coins = 0;
        std::vector<std::pair<int, int>> items;
        int contribution = 0;
        int fund = 0;
        // The gold a guild task finished at once costs, taken with the reward.
        std::int64_t gold = 0;
    };
    static constexpr int kContributionItem = 80000016, kFundItem = 80000014;
    static Reward RewardOf(const TaskDef& row, int career, int sex);
    // Gives a reward; false, nothing given, when it cannot be given.
    using Pay = std::function<bool(std::int64_t role, const Reward& reward, const Send& send)>;
    // The career and sex of a role.
    using Who = std::function<std::pair<int, int>(std::int64_t role)>;
    void SetPay(Who who, Pay pay) {
        m_who = std::move(who);
        m_pay = std::move(pay);
    }
    // The first hunt's target reached: the chief's gift, given before the progress that ends the
    // hunt is pushed, so that the guide step this progress starts finds it in the bag.
    using Gift = std::function<void(std::int64_t role, const Send& send)>;
    void SetFirstHuntGift(Gift gift) { m_firstHuntGift = std::move(gift); }
    // The gold price of finishing a guild task at once (none below 1), and the gold a role holds.
    using Price = std::function<int()>;
    using Purse = std::function<std::int64_t(std::int64_t role)>;
    void SetGuildTaskPrice(Price price, Purse purse) {
        m_guildTaskPrice = std::move(price);
        m_purse = std::move(purse);
    }

    TaskServer();
    ~TaskServer();
    // The task and monster tables; without them every task is answered as a talk task.
    bool Load(const std::string& resources, std::string* error);
    // Tables made elsewhere (the tests' own).
    void Use(std::unique_ptr<TaskDefManager> tasks, std::unique_ptr<MonsterPropertyDefManager> monsters);

    // New roles start with `taskId` to take (its previous tasks done) instead of under way with
    // the sample main task; 0 keeps the sample start.
    void StartAt(int taskId) { m_startTask = taskId; }
    // A kill task taken is already `kills` kills on its way (at most its count); 0 by default.
    void KillsAtAccept(int kills) { m_killsAtAccept = kills; }
    // The kills new roles have made of the sample task under way (kFirstProgress unless set).
    void FirstProgress(int kills) { m_firstProgress = kills; }

    // The role's lists as the entry pushes them.
    ProtoNetWorkMessage::gs2c_init_task_list InitList(std::int64_t role);
    // Task rows of this main kind are the guild's tasks.
    static constexpr int kGuildKind = 4;
    // Task rows of this main kind are resident tasks: taken again and again, up to kResidentTimes.
    static constexpr int kResidentKind = 8;
    static constexpr int kResidentTimes = 3;
    // The guild's task list (every guild task of the table) and the resident list (every resident
    // task the role's level has reached, with the times the role has done it) after entry.
    void PushAfterEntry(std::int64_t role, int level, const Send& send);
    ProtoNetWorkMessage::gs2c_guild_task GuildTasks() const;
    // The role has a guild now: its guild's tasks join what it may take (the lists pushed
    // afresh), and the guild's list follows.
    void OfferGuildTasks(std::int64_t role, const Send& send);
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);
    // The role has handed in every resident task `count` times (at most its times), each told.
    void ResidentDone(std::int64_t role, int count, const Send& send);
    // A monster of the given row died by the role's hand.
    void OnKill(std::int64_t role, int monsterDataId, const Send& send);
    // How many of an item the role holds, carried or worn.
    using Held = std::function<int(std::int64_t role, int itemId)>;
    // The role's equipment-collection tasks count the pieces it holds; a count that rose is pushed
    // as the task's progress (a piece collected stays counted when it is later sold or worn out).
    void CountHeld(std::int64_t role, const Held& held, const Send& send);

private:
    struct Role {
        // Id to progress, in accept order.
        std::vector<std::pair<int, int>> accepted;
        std::set<int> completed;
        // Offered at the start, until accepted.
        std::vector<int> takeable;
        // Resident task -> times handed in.
        std::map<int, int> residentDone;
    };
    Role& Of(std::int64_t role);
    bool Resident(int taskId) const;
    ProtoNetWorkMessage::resident_task_info ResidentInfo(const Role& r, int taskId) const;
    // The count a task needs (kill, pick and equipment-collection tasks) and, for a kill task, its
    // species (0 otherwise).
    std::pair<int, int> Need(int taskId) const;
    // The piece an equipment-collection task asks for; 0 for other tasks.
    int CollectedItem(int taskId) const;
    std::vector<int> Next(int taskId) const;
    int GuildTaskPrice() const { return m_guildTaskPrice ? m_guildTaskPrice() : 0; }
    // The price goes with the guild's task list, which the task tab reads it beside.
    void SendGuildTaskPrice(const Send& send) const;

    Who m_who;
    Pay m_pay;
    Gift m_firstHuntGift;
    Price m_guildTaskPrice;
    Purse m_purse;
    int m_startTask = 0;
    int m_killsAtAccept = 0;
    int m_firstProgress = kFirstProgress;
    std::unique_ptr<TaskDefManager> m_tasks;
    std::unique_ptr<MonsterPropertyDefManager> m_monsters;
    std::mutex m_lock;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
