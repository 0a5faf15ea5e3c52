#pragma once

// Item types of the item table's m_type; there is no 14. ALL_ITEM is only a window tab.
enum class eItemType : int {
    NONE = 0,
    NORMAL_ITEM = 1,
    GEM_ITEM = 2,
    EQUIP_ITEM = 3,
    EXPEND_ITEM = 4,
    DRUG_ITEM = 5,
    TASK_ITEM = 6,
    CHEST_ITEM = 7,
    COIN_ITEM = 8,
    HONOR_ITEM = 9,
    VALUE_ITEM = 10,
    SUMMON_ITEM = 11,
    WING_SUIT = 12,
    BA_EQUIP = 13,
    LunHui_EQUIP = 15,
    ALL_ITEM = 16,
};
