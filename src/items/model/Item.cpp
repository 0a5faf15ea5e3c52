#include "items/model/Item.h"

#include "config/ItemDefManager.h"

Item::Item(std::int32_t id) : ItemID(id) {
    const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(id);
    if (!row)
        return;
    Name = row->m_name;
    Overlaycnt = row->m_overlaycnt;
    SellValue = row->m_sellprice;
    ItemType = row->m_type;
    UseType = row->m_usetype;
    Param1 = row->m_param1;
    Param2 = row->m_param2;
    Quality = row->m_quality;
    Equipment = row->m_equipment;
    Level = row->m_level;
    detailtype = row->m_detailtype;
}

std::int32_t Item::vipLimitLevel() const {
    const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(ItemID);
    return row ? row->m_vipLimit : 0;
}
