/*
 * Builds reward and cost records by resolving an item id to its table row and making a template
 * item from it. The counts stay in the record and are not put into the template. It also registers
 * the hooks through which helper code turns records into plain row-and-count pairs.
 */
#include "items/model/PropData.h"

#include "config/ItemDefManager.h"
#include "core/DebugHelper.h"
#include "helpers/Format.h"
#include "helpers/HelperHooks.h"

PropData::PropData(std::int32_t propId, std::int32_t number, bool binding)
    : PropData(propId, number, 0, binding) {}

// A call with two plain ints lands here too: PropData(5, 3) gives count 0 and binding true,
// because 3 converts to bool.
PropData::PropData(std::int32_t propId, bool binding) : PropData(propId, 0, 0, binding) {}

PropData::PropData(std::int32_t propId, std::int32_t number, std::int32_t number0, bool binding)
    : m_def(ItemDefManagerInstance::instance().GetDataByID(propId)),
      m_number(number),
      m_number0(number0),
      m_binding(binding) {
    if (m_def)
        m_prop = std::make_shared<Item>(m_def->m_id);
    else if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, Format("{0}道具不存在", propId));
}

void PropData::Set(std::int32_t propId, std::int32_t number, bool binding) {
    Set(propId, number, 0, binding);
}

void PropData::Set(std::int32_t propId, std::int32_t number, std::int32_t number0, bool binding) {
    m_def = ItemDefManagerInstance::instance().GetDataByID(propId);
    // Makes a new template and leaves the old one untouched, since copies of this record may still
    // share it.
    if (m_def)
        m_prop = std::make_shared<Item>(m_def->m_id);
    m_number = number;
    m_number0 = number0;
    m_binding = binding;
}

std::int32_t PropData::id() const {
    return m_def ? m_def->m_id : 0;
}

ORRIN_REGISTER {
    HelperHooks::PropCount().Set([](const PropData& prop) { return ItemCount{prop.def(), prop.number()}; });
    HelperHooks::PropCounts().Set([](const std::vector<PropData>& props) {
        std::vector<ItemCount> counts;
        counts.reserve(props.size());
        // Keeps order and duplicates, one output per record; a record without a row passes on a
        // null def.
        for (const PropData& prop : props)
            counts.push_back({prop.def(), prop.number()});
        return counts;
    });
}
