#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"

// One reward line of a task: an item (or a pseudo item: 80000005 experience, 80000001 coin) and its count.
class TaskAward {
public:
    static constexpr std::int32_t kExp = 80000005;
    static constexpr std::int32_t kCoin = 80000001;

    TaskAward() = default;
    TaskAward(std::int32_t itemId, std::int32_t itemNumber);
    // Id from part 0 and count from part 1; fewer than three parts give an empty reward.
    explicit TaskAward(const std::vector<std::string>& parts);

    std::int32_t itemId() const { return m_itemId; }
    const std::string& itemRes() const { return m_itemRes; }
    const std::string& itemName() const { return m_itemName; }
    std::int32_t number() const { return m_number; }
    std::int32_t quality() const { return m_quality; }
    const ItemDef* def() const { return m_def; }

    // Table-task rewards: the player's career list first, then the list for all careers, each
    // entry "id,count,_,sex" kept for sex 2 or the player's sex; then experience and coin.
    static void Build(std::int32_t exp, std::int32_t glod, const std::string& value,
                      const std::string& warrior, const std::string& master, const std::string& taoist,
                      std::vector<TaskAward>& list);
    // Weapon-soul rewards: every ";" entry, without filter.
    static void Build(const std::string& award, std::vector<TaskAward>& list);
    // Daily rewards: the experience of the star, from amounts joined by ";" (star 1 first).
    static void Build(const std::string& expStr, std::int32_t reputation, std::vector<TaskAward>& list,
                      std::map<std::int32_t, std::string>& award, std::int32_t star);
    // The experience lines take the amount stored for the star.
    static void UpdateTaskAward(std::vector<TaskAward>& list, std::int32_t star,
                                const std::map<std::int32_t, std::string>& award);

    std::int32_t m_itemId = 0;
    std::string m_itemRes;
    std::string m_itemName;
    std::int32_t m_number = 0;
    std::int32_t m_quality = 0;
    const ItemDef* m_def = nullptr;

private:
    void FillRow();
};
