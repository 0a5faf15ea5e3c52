#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"

class MakeStrongDef;

// The make-strong guide's groups: the MakeStrong rows by group key, each group's title taken from
// its first row, in table order.
class StrongInfoManager : public SingleInstance::SingleInstance<StrongInfoManager> {
public:
    StrongInfoManager();

    // Empty for a key without rows.
    const std::vector<const MakeStrongDef*>& GetStrongInfoList(std::int32_t type) const;
    const OrderedMap<std::int32_t, std::string>& GetHead() const { return m_head; }

    OrderedMap<std::int32_t, std::string> m_head;
    OrderedMap<std::int32_t, std::vector<const MakeStrongDef*>> m_data;
    std::int32_t m_seleteIndex = 1;
};
