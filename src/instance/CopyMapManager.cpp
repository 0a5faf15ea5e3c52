#include "instance/CopyMapManager.h"

#include "config/tables/Instances.h"

const CopyMapItem* CopyMapManager::Get(std::int32_t id) {
    const Copy_infoDef* row = Copy_infoDefManagerInstance::instance().GetDataByID(id);
    if (!row)
        return nullptr;
    CopyMapItem& item = m_items[id];
    item.m_id = id;
    item.m_def = row;
    return &item;
}
