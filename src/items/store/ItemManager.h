#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/OrderedMap.h"
#include "items/model/Item.h"
#include "items/store/EquipPart.h"

class ConstDefineDef;
class WingEquipmentDef;
class BaEquipmentDef;
class SamsaraEquipmentDef;
class FourPowerDef;
namespace ProtoNetWorkMessage {
class gs2c_bag_items;
}

using ItemPtr = std::shared_ptr<Item>;
// A package: slot index to item, walked in the order the entries took their places.
using PackageMap = OrderedMap<std::int32_t, ItemPtr>;
using ChangeList = google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::change_value>;

// The player's packages outside the worn equipment: the bag, the warehouse and the two lottery
// houses, each by slot, as the server reports them. Item events carry the item as a
// std::shared_ptr<Item> and slots as std::int32_t.
class ItemManager {
public:
    ItemManager();

    // Package types of the bag and item messages.
    static constexpr std::int32_t kBag = 1, kWarehouse = 2, kBagQuiet = 6, kGoldEggHouse = 8,
                                  kSpecialLotteryHouse = 9;

    void PackageListInit(const ProtoNetWorkMessage::gs2c_bag_items& msg);
    // Stores into the item's slot. A new slot is refused when the bag holds MAX_PACKAGE entries
    // (an occupied slot is rewritten in place), and so is a negative slot; answers whether stored.
    bool AddItem(ItemPtr item, bool flag = false);
    bool AddWhouseItem(ItemPtr item);
    bool AddGoldEgghouseItem(ItemPtr item);
    bool AddSpecialLotteryItem(ItemPtr item);
    void RemoveItem(std::int32_t slot);
    void RemoveWhouseItem(std::int32_t slot);
    void RemoveGoldEgghouseItem(std::int32_t slot);
    void RemoveSpecialLotteryItem(std::int32_t slot);
    void ChangeItem(std::int32_t slot, const ChangeList& changes);
    void ChangeItemFromWharehouse(std::int32_t slot, const ChangeList& changes);
    void ChangeItemInWarehouse(std::int32_t slot, const ChangeList& changes);
    void ChangeItemFromEgghouse(std::int32_t slot, const ChangeList& changes);
    void ChangeItemFromLotteryhouse(std::int32_t slot, const ChangeList& changes);
    // The auto-decompose of an equipment item that has just entered the bag, by its quality's
    // switch; answers whether it was sent.
    static bool ResolveItem(const Item& item);
    // The better-equipment offer for an item that has just entered the bag: opens the new-item
    // prompt when it beats the worn piece (or none is worn). Answers whether the item is wanted;
    // `prompt` false skips the prompt and only decides.
    static bool OfferBetterEquipment(const ItemPtr& item, bool prompt = true);
    void Sort();
    static std::int32_t ComperPackegPos(const Item& t0, const Item& t1);

    // Properties.
    const PackageMap& PackageItems() const { return m_items; }
    const PackageMap& WarehouseItems() const { return m_warehouseItems; }
    const PackageMap& Gold_EgghouseItems() const { return m_gold_egghouseItems; }
    const PackageMap& m_SpecialLotteryItems() const { return m_specialLottery_houseItems; }
    std::int32_t ItemCount() const { return static_cast<std::int32_t>(m_items.size()); }
    std::int32_t MAX_EggBox();
    std::int32_t MAX_lotteryBox();
    std::int32_t CurGridNum() const { return m_curGridNum; }
    void set_CurGridNum(std::int32_t v) { m_curGridNum = v; }
    std::int32_t CurBoxNum() const { return m_curBoxNum; }
    void set_CurBoxNum(std::int32_t v) { m_curBoxNum = v; }
    std::int32_t ChangedGoldBar() const { return m_changedGoldbar; }
    std::int32_t ChangedGoldBrick() const { return m_changedGoldbrick; }
    void set_ChangedGoldBar(std::int32_t v) { m_changedGoldbar = v; }
    void set_ChangedGoldBrick(std::int32_t v) { m_changedGoldbrick = v; }

    // Queries.
    ItemPtr GetItem(std::int32_t slot) const;
    ItemPtr GetWarehouseItem(std::int32_t slot) const;
    ItemPtr GetDicItem(std::int32_t index) const;
    bool ContainsBoxHaveItem(std::int32_t slot) const { return m_items.ContainsKey(slot); }
    ItemPtr GetPackageItemByID(std::int64_t uuid) const;
    ItemPtr GetPackageItemByConID(std::int32_t id) const;
    // The wallet for the four money ids, else the bag's count; 64-bit so that stacks never wrap.
    std::int64_t GetPackageIDItemNum(std::int32_t itemId) const;
    std::int64_t GetPackageIDItemNum(std::int32_t itemId, std::int32_t bind) const;
    std::vector<ItemPtr> GetPackageIDItem(std::int32_t itemId) const;
    std::vector<ItemPtr> GetPackageTypeItem(eItemType type) const;
    std::vector<ItemPtr> GetPackageTypeItem(eItemType type, std::int32_t detailType) const;
    std::vector<ItemPtr> GetPackageTypeItem(eItemType type, std::int32_t detailType,
                                            eItemUseType useType) const;
    // Every item of neither type.
    std::vector<ItemPtr> GetPackageTypeItem(eItemType type1, eItemType type2) const;
    // Every item of none of the five types.
    std::vector<ItemPtr> GetPackageTypeItem(eItemType type1, eItemType type2, eItemType type3,
                                            eItemType type4, eItemType type5) const;
    std::vector<ItemPtr> GetPackageCareerSkillItem(std::int32_t career) const;
    std::vector<ItemPtr> GetPackageCareerItem(std::int32_t career) const;
    std::vector<ItemPtr> GetPackageQualityItem(std::int32_t quality) const;
    std::vector<ItemPtr> GetPackageQuickItem() const;
    std::vector<ItemPtr> GetPackageItemsByType(eItemType type, std::int32_t level) const;
    std::vector<ItemPtr> GetPackageTypeEquip(eItemType type, std::int32_t career, std::int32_t sex,
                                             std::int32_t level, std::int32_t quality) const;
    std::vector<ItemPtr> GetBagEquipMentCanEquip(EquipPart part) const;
    std::vector<ItemPtr> GetBagBaEquipMentCanEquip(std::int32_t part) const;
    std::vector<ItemPtr> GetBagSamsaraEquipMentCanEquip(std::int32_t part) const;
    std::vector<ItemPtr> GetPackageGreaterQualityItem(std::int32_t quality) const;
    std::vector<std::int32_t> GetPackageFourPowerItem() const;
    std::vector<ItemPtr> GetPackageFourPowerCanResolveItems();
    // The manager's own list, emptied and refilled by the next call.
    const std::vector<ItemPtr>& GetPackageBaEquipItemList();
    const std::vector<ItemPtr>& GetPackageLunHuiEquipItemList();
    const std::vector<ItemPtr>& GetGoldEggHouseItemListRefresh();
    const std::vector<ItemPtr>& GetSpecialLotteryHouseItemListRefresh();
    bool BagHaveEquipmentCanEquip(EquipPart part) const;
    bool BagHaveBaEquipCanEquip(std::int32_t type, std::int32_t part) const;
    bool BagHaveSamsaraEquipCanEquip(std::int32_t part) const;
    bool CheckCanShowAdd(std::int32_t place);
    // The item-table part code of the items that fit a worn part; 0 outside the fifteen.
    static std::int32_t GetEquipPart(EquipPart part);

    std::vector<ItemPtr> m_goldEggList;
    std::vector<ItemPtr> m_specialLotteryList;

private:
    template <class Pred>
    std::vector<ItemPtr> BagWhere(Pred pred, std::size_t reserve = 0) const;
    static void ReplacePackage(PackageMap& package, const ProtoNetWorkMessage::gs2c_bag_items& msg, bool bag);
    std::vector<ItemPtr> HouseOrder(const PackageMap& house) const;

    PackageMap m_items{128};
    PackageMap m_warehouseItems{128};
    PackageMap m_gold_egghouseItems{128};
    PackageMap m_specialLottery_houseItems{128};
    std::int32_t m_curGridNum = 0;
    std::int32_t m_changedGoldbar = 0;
    std::int32_t m_changedGoldbrick = 0;
    std::int32_t m_curBoxNum = 0;
    const ConstDefineDef* _eggDef = nullptr;
    const ConstDefineDef* _lotteryDef = nullptr;
    const WingEquipmentDef* _wingequDef = nullptr;
    std::vector<ItemPtr> lis;
    std::vector<ItemPtr> lunHuilis;
    const FourPowerDef* m_poDef = nullptr;
};
