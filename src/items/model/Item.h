#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One gem hole of a piece of equipment.
struct ItemStone {
    std::int32_t hole_id = 0;
    std::int32_t type = 0;
    std::int32_t stone_data_id = 0;
    std::int32_t bind = 0;
};

// The item instance. Only what the core framework and the shared helpers read is here so far;
// the items subsystem completes it.
class Item {
public:
    Item() = default;
    // An item of the row `id`; only the id without a row.
    explicit Item(std::int32_t id);
    virtual ~Item() = default;

    // The lowest VIP level allowed to use the item; 0 without a row.
    std::int32_t vipLimitLevel() const;
    std::int32_t GetItemType() const { return ItemType; }

    // Replaces the lucky value (does not add).
    void UpdateLuckyValue(int value) { m_lucky = value; }

    int m_lucky = 0;
    // The strengthen level as its decimal text.
    std::string StrongLevel = "0";
    int GodCastLevel = 0;

    std::int64_t ID = 0;
    // -1 for the empty item.
    std::int32_t ItemID = -1;
    std::int32_t number = 0;
    std::int32_t Overlaycnt = 1;
    std::int32_t PackagePos = -1;
    std::string Name;
    std::int32_t SellValue = 0;
    bool CanSell() const { return SellValue != 0; }
    // eItemType; 3 is equipment.
    std::int32_t ItemType = 0;
    // eItemUseType; 33 is an experience ball.
    std::int32_t UseType = 0;
    std::int32_t Param1 = 0;
    std::int32_t Param2 = 0;
    std::int32_t LuckValue = 0;
    std::int32_t Quality = 0;
    // Star count and star quality of a piece of equipment.
    std::int32_t EquipStart = 0;
    std::int32_t EquipQuality = 0;
    std::int32_t Equipment = 0;
    std::int32_t Level = 0;
    std::int32_t detailtype = 0;
    std::int32_t Bind = 0;
    // The gem holes, by hole number.
    std::vector<ItemStone> m_stones;

    // Replaces the hole of the same number, or adds it.
    void AnalysisItemStone(const ItemStone& stone) {
        for (ItemStone& hole : m_stones)
            if (hole.hole_id == stone.hole_id) {
                hole = stone;
                return;
            }
        m_stones.push_back(stone);
    }
};
