/*
 * Picks the comparison sprite for an equipment cell: the up arrow is set first, and the switch
 * replaces it only when the item is equal or worse.
 */
#include "shop/ShopEquipMark.h"

#include "items/model/Item.h"
#include "items/windows/ItemCellRules.h"
#include "platform/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace ShopEquipMark {

void ShowWornMark(Engine::UI::Sprite& mark, const Item& item) {
    ItemCellRules::OpenUpArrow(mark);
    switch (ItemCellRules::CompareWithWorn(item)) {
        case ItemCellRules::WornCompare::Equal:
            mark.set_spriteName("");
            break;
        case ItemCellRules::WornCompare::Worse:
            mark.set_spriteName(ItemCellRules::kDownArrow);
            break;
        // Any other result keeps the arrow from OpenUpArrow.
        default:
            break;
    }
    mark.sceneObject()->set_active(true);
}

}  // namespace ShopEquipMark
