#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "items/model/Item.h"
#include "items/store/EquipPart.h"

class PlayerData;
namespace ProtoNetWorkMessage {
class gs2c_player_property;
class gs2c_sync_equip_event;
}  // namespace ProtoNetWorkMessage

// One worn-equipment slot.
class EquipMent {
public:
    EquipMent() = default;
    explicit EquipMent(const ProtoNetWorkMessage::item_info& info) : m_Item(std::make_shared<Item>(info)) {}

    // Moves the bag item of slot k onto this part; a piece worn before lands in that bag cell.
    void EquipPutON(std::int32_t k);
    // Moves the worn piece into bag slot k.
    void EquipGetOFF(std::int32_t k);

    bool IsCanIncrease() const;
    bool IsCanStartUp() const;
    bool IsCanInlay() const;
    std::int32_t GetMaxHole() const;

    // The item worn there, or none.
    std::shared_ptr<Item> m_Item;
};

// The player's worn equipment: one slot per part, at the part's index.
class EquipMents {
public:
    static constexpr std::size_t SlotCount = 15;

    explicit EquipMents(PlayerData* playerData = nullptr) : m_PlayerData(playerData) {}
    EquipMents(const EquipMents&) = delete;
    EquipMents& operator=(const EquipMents&) = delete;

    // The slot of a part; none outside the fifteen.
    EquipMent* GetEquipMent(EquipPart part);
    const EquipMent* GetEquipMent(EquipPart part) const;
    std::shared_ptr<Item> GetEquipMentItem(EquipPart part) const;
    // The item worn on the part of an item-table code (the left hand for 8 and 9), or none.
    std::shared_ptr<Item> GetEquipMentItem(std::int32_t code) const;
    // The part a new item of that code goes to; Length for a code without a part. `changeID` is
    // the uuid of the worn piece chosen to be replaced, or 0.
    EquipPart GetEquipMent(std::int32_t code, std::int64_t changeID) const;
    std::shared_ptr<Item> GetEquipMentItemByID(std::int64_t ID) const;
    bool GetFightUp(const Item& item) const;

    // The worn pieces at login; parts the record does not name keep what they held.
    void Init(const ProtoNetWorkMessage::gs2c_player_property& message);
    // A put-on or take-off the server reports for the player.
    void SetEquipMent(const ProtoNetWorkMessage::gs2c_sync_equip_event& message);
    void CheakIsNeedChangeModel(std::int32_t part);
    void ChangeClotheMesh(const Item* item);
    void ChangeWeaponMesh(const Item* item);

    // These upgrades have no check of their own: they never ask for a dot.
    bool HavCanIncreaseEquip() const { return false; }
    bool HavCanInlay() const { return false; }
    bool HavCanUpMedal() const { return false; }
    bool HavCanUpStart() const { return false; }
    // False while the spirit-stone function is locked; else one of the four rune slots (weapon,
    // necklace, ring, bracelet) can be upgraded.
    bool HavCanIncreaseRunestone() const;

    // The part code the items of a part carry; 0 outside the fifteen.
    static std::int32_t CodeOfPart(EquipPart part);

    std::array<EquipMent, SlotCount> m_equips;
    EquipPart m_CurrentPart = EquipPart::Head;

private:
    PlayerData* m_PlayerData = nullptr;
};
