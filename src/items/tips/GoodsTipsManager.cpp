#include "items/tips/GoodsTipsManager.h"

#include "helpers/GameHelpers.h"
#include "world/player/PlayerData.h"

std::shared_ptr<Item> GoodsTipsManager::CompareRightLeftItem(const std::shared_ptr<Item>& left,
                                                             const std::shared_ptr<Item>& right,
                                                             bool& isRight) const {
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
