#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

class ConstDefineDefManager;
class DragonAttributeDefManager;
class DragonSkillDefManager;
class HeroDefManager;
class MedalDefManager;

namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

class ItemStore;
class TreasureRingServer;
class World;

// The tables the answers read: the heroes and the revive constants, the dragon's rows and skills,
// and the medal items' level rows.
struct HeroDragonData {
    HeroDragonData();
    ~HeroDragonData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<HeroDefManager> heroes;
    std::unique_ptr<ConstDefineDefManager> consts;
    std::unique_ptr<DragonAttributeDefManager> dragonRows;
    std::unique_ptr<DragonSkillDefManager> dragonSkills;
    std::unique_ptr<MedalDefManager> medals;
    // The dragon balls a new role holds lit (7: all, the summon offered).
    int startBalls = 0;
};

// Each role's god dragon, heroes and medal for the run. The dragon starts with no ball and three
// wishes; wishes follow the dragon rows' progress (100 a row without rows) and the summon teaches
// the first skill. A role holds every hero of the table, none activated, and the first medal row; a
// medal level-up spends the row's honour (kept by the treasure server, the gold book's material) and
// moves to its next row. Calling a
// hero into combat and reviving one each use a revive (free ones first, then the constant row's prices in
// ingots); a hero in combat is a pet of object type 2 beside its master. Not thread-safe; the game
// server holds its lock.
class HeroDragonServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kHeroObjType = 2;
    static constexpr int kStartWishes = 3;
    static constexpr int kWishGain = 40;
    static constexpr int kRowProgress = 100;
    // Medal level-up answers besides 0: an unreadable request, no next level, honour short.
    static constexpr int kMedalBadRequest = 1, kMedalTop = 2, kMedalNoHonour = 3;

    HeroDragonServer(const HeroDragonData& data, World& world, ItemStore& items,
                     TreasureRingServer& treasures)
        : m_data(data), m_world(world), m_items(items), m_treasures(treasures) {}

    // Whether a role has recharged today: a wish then moves the advanced way.
    void SetRechargedToday(std::function<bool(std::int64_t)> rechargedToday) {
        m_rechargedToday = std::move(rechargedToday);
    }
    // 32267, 32269, 32271, 17013, 32125, 32071 and 32073.
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send, std::int64_t nowMs);

    struct Dragon {
        std::int32_t level = 0, pray = 0, count = kStartWishes, time = 0;
        // (skill id, level)
        std::vector<std::pair<std::int32_t, std::int32_t>> skills;
    };
    struct Role {
        Dragon dragon;
        // Hero id to its state (0 inactive, 1 resting, 2 in combat, 3 dead).
        std::map<std::int32_t, std::int32_t> heroes;
        std::map<std::int32_t, std::int64_t> pets;
        std::int32_t revivesUsed = 0;
        std::int32_t medal = 0;
        // The achievement medal the role wears (0: none), sent with every entry.
        std::int32_t wornMedal = 0;
        bool made = false;
    };
    Role& Of(std::int64_t role);
    // The entry's record carries the worn achievement medal.
    void FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property);

private:
    void SendDragon(const Role& r, const Send& send) const;
    // type 1: every hero; otherwise only the one named.
    void SendHeroes(const Role& r, int type, std::int32_t only, const Send& send) const;
    void HeroAction(std::int64_t role, const std::string& body, const Send& send);
    void Wish(std::int64_t role, Dragon& d) const;
    void MedalLevelUp(std::int64_t role, const std::string& body, const Send& send);
    // The price of the next revive; 0 while free ones are left.
    std::int32_t RevivePrice(const Role& r) const;

    const HeroDragonData& m_data;
    World& m_world;
    ItemStore& m_items;
    TreasureRingServer& m_treasures;
    std::function<bool(std::int64_t)> m_rechargedToday;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
