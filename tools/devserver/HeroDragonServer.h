#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <google/protobuf/message.h>

class ConstDefineDefManager;
class HeroDefManager;

namespace DevServer {

class ItemStore;
class World;

// The tables the hero answers read: the heroes and the revive constants.
struct HeroDragonData {
    HeroDragonData();
    ~HeroDragonData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<HeroDefManager> heroes;
    std::unique_ptr<ConstDefineDefManager> consts;
};

// Each role's god dragon, heroes and achievement medals for the run. The dragon starts with no
// ball and three wishes; a role holds every hero of the table, none activated. Calling a hero into
// combat and reviving one each use a revive (free ones first, then the constant row's prices in
// ingots); a hero in combat is a pet of object type 2 beside its master. Not thread-safe; the game
// server holds its lock.
class HeroDragonServer {
public:
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kHeroObjType = 2;
    static constexpr int kStartWishes = 3;
    static constexpr int kWishGain = 40;
    static constexpr int kRowProgress = 100;

    HeroDragonServer(const HeroDragonData& data, World& world, ItemStore& items)
        : m_data(data), m_world(world), m_items(items) {}

    // 32267, 32269, 32271, 17013, 32125, 32071 and 32073.
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send, std::int64_t nowMs);

    struct Dragon {
        std::int32_t level = 0, pray = 0, count = kStartWishes, time = 0;
    };
    struct Role {
        Dragon dragon;
        // Hero id to its state (0 inactive, 1 resting, 2 in combat, 3 dead).
        std::map<std::int32_t, std::int32_t> heroes;
        std::map<std::int32_t, std::int64_t> pets;
        std::int32_t revivesUsed = 0;
        bool made = false;
    };
    Role& Of(std::int64_t role);

private:
    void SendDragon(const Role& r, const Send& send) const;
    // type 1: every hero; otherwise only the one named.
    void SendHeroes(const Role& r, int type, std::int32_t only, const Send& send) const;
    void HeroAction(std::int64_t role, const std::string& body, const Send& send);
    // The price of the next revive; 0 while free ones are left.
    std::int32_t RevivePrice(const Role& r) const;

    const HeroDragonData& m_data;
    World& m_world;
    ItemStore& m_items;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
