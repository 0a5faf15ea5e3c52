#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <google/protobuf/message.h>

class ConstDefineDefManager;
class Daily_taskDefManager;
class MonsterPropertyDefManager;
class VipDefManager;

namespace DevServer {

// The roles' daily kill task: one task a day at a time, its star refreshed up to 10, more tasks
// bought once the day's share is done. Pushed at entry; refreshes, buys, takes, kills and the
// hand-in (with its multiple) change it.
class DailyTaskServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kFullStar = 10;
    // Reply codes of a buy and a take.
    static constexpr int kOk = 1, kNoMoney = 2, kCannotBuy = 3;

    DailyTaskServer();
    ~DailyTaskServer();
    // The daily, constant, VIP and monster tables; without them there is no daily task.
    bool Load(const std::string& resources, std::string* error);
    void Use(std::unique_ptr<Daily_taskDefManager> daily, std::unique_ptr<ConstDefineDefManager> consts,
             std::unique_ptr<VipDefManager> vips, std::unique_ptr<MonsterPropertyDefManager> monsters);

    // A hand-in's reward: the star's experience times the multiple chosen (1 to 3), for the
    // multiple's price in its currency (1 or 3 bound coins, 2 gold; free at 1).
    struct Reward {
        std::int64_t exp = 0;
        int currency = 0;
        std::int64_t cost = 0;
    };
    Reward RewardOf(int star, int multiple) const;
    // Takes the price and gives the experience; false, nothing taken or given, when the role has
    // too little.
    using Pay = std::function<bool(std::int64_t role, const Reward& reward, const Send& send)>;
    void SetPay(Pay pay) { m_pay = std::move(pay); }
    // Takes `count` of an item from the role's bag, with the pushes that say so; false, nothing
    // taken, when the bag holds fewer.
    using TakeItems = std::function<bool(std::int64_t role, int itemId, int count, const Send& send)>;
    void SetTakeItems(TakeItems take) { m_takeItems = std::move(take); }
    // The role's VIP level, whose row allows the day's bought tasks (none without it).
    using VipOf = std::function<int(std::int64_t role)>;
    void SetVipOf(VipOf vipOf) { m_vipOf = std::move(vipOf); }
    // The hand-in's refusal when the price cannot be paid.
    static constexpr int kRewardRefused = -10;

    void PushAfterEntry(std::int64_t role, const Send& send);
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);
    void OnKill(std::int64_t role, int monsterDataId, const Send& send);

    // The role has handed in `count` tasks today, `bought` of them bought (none under way); its
    // state pushed. False without a daily task.
    bool SetHandedIn(std::int64_t role, int count, int bought, const Send& send);

    struct Role {
        int index = 0;  // tasks handed in today
        int star = 1;
        int bought = 0;
        bool accepted = false;
        int progress = 0;
    };
    // The role's state as it stands (a copy), for tests.
    Role StateOf(std::int64_t role);

private:
    int TaskId() const;
    int BaseCount() const;
    int BuyCount(std::int64_t role) const;
    // The price of a star's refresh or of a task bought ("currency,amount" in the task's row),
    // as a reward that gives nothing.
    Reward PriceOf(bool refresh) const;
    // The kill count and species of the star's target.
    std::pair<int, int> Need(int star) const;
    void PushInfo(const Role& r, const Send& send) const;

    // The items a one-key finish costs ("item,count" in the task's row); none when it names none.
    std::pair<int, int> OneKeyPrice() const;

    Pay m_pay;
    TakeItems m_takeItems;
    VipOf m_vipOf;
    std::unique_ptr<Daily_taskDefManager> m_daily;
    std::unique_ptr<ConstDefineDefManager> m_consts;
    std::unique_ptr<VipDefManager> m_vips;
    std::unique_ptr<MonsterPropertyDefManager> m_monsters;
    std::mutex m_lock;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
