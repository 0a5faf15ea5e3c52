#pragma once

#include <optional>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ItemStore.h"

class BoxDefManager;
class ItemDefManager;

namespace DevServer {

// Item use as a real server would answer it, by the item's kind: a potion restores HP or MP by
// its row, an exp ball gives its experience, a rebirth pill its rebirth experience, a chest
// gives its contents; each use takes the
// count used from the stack (16002, or 16008 for the last one). It also keeps each role's quick
// keys. Not thread-safe; the game server holds its lock.
class ItemUse {
public:
    // What a use does to the role outside its bag; the game server keeps HP, MP and experience.
    struct Effects {
        // Adds HP and MP (never past their maxima) and answers the new values.
        std::function<std::pair<int, int>(int hp, int mp)> restore;
        std::function<void(std::int64_t exp)> addExp;
        // The rate an exp ball pays at when received the VIP way (the role's VIP row's
        // m_expball_get); 0 when its level gives none.
        std::function<double()> vipBallRate;
        std::function<void(std::int64_t exp)> addZsExp;
        // A skill-experience pill's proficiency into the skill it trains; false when none takes it.
        // With `apply` false only asks.
        std::function<bool(int itemId, int amount, bool apply)> train;
        // A buff an item gives (its m_param1) put on the role; false when it cannot be.
        std::function<bool(int buffId)> buff;
    };
    // Quick-key index (1, 3, 7 auto-drink; 5, 6, 9 the keys) to the item id chosen.
    using QuickKeys = std::map<int, int>;

    static constexpr int kDrugItem = 5, kChestItem = 7;
    static constexpr int kHpPotion = 5, kMpPotion = 6;
    static constexpr int kExpBallUse = 33;
    // A rebirth pill: its m_param1 of rebirth experience a piece.
    static constexpr int kZsExpUse = 34;
    // A skill-experience pill: its m_param2 of proficiency a piece.
    static constexpr int kSkillPillUse = 30;
    // An item that puts a buff on the role (an experience book): the buff of its m_param1.
    static constexpr int kBuffUse = 1;

    ItemUse();
    ~ItemUse();
    // The item and chest tables from the packed resources; without them every use only takes
    // the count from the stack. With them an item of no use this server knows is refused.
    bool Load(const std::string& resources, std::string* error);

    // Whether `id` is a request answered here (use, quick keys).
    bool Handle(std::int64_t role, int id, const std::string& body, ItemStore& items, const Effects& effects,
                const ItemStore::Send& send);
    const QuickKeys& Keys(std::int64_t role) { return m_keys[role]; }

    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);

private:
    void Use(std::int64_t role, const std::string& body, ItemStore& items, const Effects& effects,
             const ItemStore::Send& send);

    std::unique_ptr<ItemDefManager> m_items;
    std::unique_ptr<BoxDefManager> m_boxes;
    std::map<std::int64_t, QuickKeys> m_keys;
    bool m_loaded = false;
};

}  // namespace DevServer
