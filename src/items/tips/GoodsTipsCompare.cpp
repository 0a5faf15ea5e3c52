/*
 * Picks the worn piece to show beside an item, reports whether it is the right-hand one, and
 * records whether strengthening would be left behind. Codes 8 and 9 cover paired parts; other
 * codes are looked up directly. CompareRightLeftItem ranks the pair only when both hands are
 * filled.
 */
#include "helpers/GameHelpers.h"
#include "items/tips/GoodsTipsManager.h"
#include "world/player/PlayerData.h"

std::shared_ptr<Item> GoodsTipsManager::CheckCompareItem(const Item& CurrentItem, bool& isRight) const {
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
    isChuanCheng = oldItem.iStrongLevel() > 0 && CurrentItem.iStrongLevel() == 0;
}
