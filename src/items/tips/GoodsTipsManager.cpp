/*
 * Compares items with the worn equipment and offers two of these comparisons to other code through
 * ItemHooks. Both lookups read the player's worn pieces and treat codes 8 and 9 as left and right
 * pairs, ranked by CompareRightLeftItem. They differ when one hand is empty: one returns nothing,
 * the other returns the piece that is worn.
 */
#include "items/tips/GoodsTipsManager.h"

#include "helpers/GameHelpers.h"
#include "items/ItemHooks.h"
#include "world/player/PlayerData.h"

std::shared_ptr<Item> GoodsTipsManager::CompareRightLeftItem(const std::shared_ptr<Item>& left,
                                                             const std::shared_ptr<Item>& right,
                                                             bool& isRight) const {
    // With use levels 50 and 50 and rebirth levels 2 left and 1 right, the right piece is
    // returned. If either piece is null the result is left, which may itself be null, so callers
    // sort out empty hands first.
    isRight = right && left &&
              (right->UseLevel() < left->UseLevel() ||
               (right->UseLevel() == left->UseLevel() && right->ZsLevel() < left->ZsLevel()));
    return isRight ? right : left;
}

std::shared_ptr<Item> GoodsTipsManager::NewItemCheckCompare(const Item& CurrentItem) const {
    const EquipMents& worn = GameHelpers::playerData().m_equips;
    const std::int32_t code = CurrentItem.Equipment();
    if (code == 8 || code == 9) {
        const auto left = worn.GetEquipMentItem(code == 8 ? EquipPart::LeftBracelet : EquipPart::LeftRing);
        const auto right = worn.GetEquipMentItem(code == 8 ? EquipPart::RightBracelet : EquipPart::RightRing);
        if (!left || !right)
            return nullptr;
        bool isRight = false;
        return CompareRightLeftItem(left, right, isRight);
    }
    return worn.GetEquipMentItem(code);
}

std::shared_ptr<Item> GoodsTipsManager::CheckCompareItem(const Item& CurrentItem, bool& isRight) const {
    // Stays true for unpaired parts and when only the right hand is filled.
    isRight = true;
    const EquipMents& worn = GameHelpers::playerData().m_equips;
    const std::int32_t code = CurrentItem.Equipment();
    if (code != 8 && code != 9)
        return worn.GetEquipMentItem(code);
    const auto left = worn.GetEquipMentItem(code == 8 ? EquipPart::LeftBracelet : EquipPart::LeftRing);
    const auto right = worn.GetEquipMentItem(code == 8 ? EquipPart::RightBracelet : EquipPart::RightRing);
    if (!left && !right)
        return nullptr;
    if (!left)
        return right;
    if (!right) {
        isRight = false;
        return left;
    }
    return CompareRightLeftItem(left, right, isRight);
}

void GoodsTipsManager::NeedChuanCheng(const Item& CurrentItem, const Item& oldItem) {
    // Old level 5 and new level 0 give true; a new level of 1 gives false. The flag is overwritten
    // on each call.
    isChuanCheng = oldItem.iStrongLevel() > 0 && CurrentItem.iStrongLevel() == 0;
}

ORRIN_REGISTER {
    ItemHooks::WornToCompare().Set(
        [](const Item& item) { return GoodsTipsManager::instance().NewItemCheckCompare(item); });
    ItemHooks::WornIsWeaker().Set([](const std::shared_ptr<Item>& item, const std::shared_ptr<Item>& worn) {
        bool wornIsWeaker = false;
        // The item goes in as left and the worn piece as right, so the flag means the worn one is
        // weaker; a tie or a null leaves it false.
        GoodsTipsManager::instance().CompareRightLeftItem(item, worn, wornIsWeaker);
        return wornIsWeaker;
    });
}
