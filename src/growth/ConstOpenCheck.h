#pragma once

#include <algorithm>
#include <exception>
#include <string>

#include "config/tables/GlobalTunables.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"

namespace Growth {

// A feature opened by a constant row "merges;days": "0;30" opens on server day 30, "1;3" on the
// third day after the first merge. A missing or malformed row keeps the feature closed.
inline bool OpenByConstRow(int rowId) {
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(rowId);
    if (!row)
        return false;
    std::string open = row->m_value_list;
    std::replace(open.begin(), open.end(), ';', ',');
    try {
        return GameHelpers::CheckSystemisOpen(open);
    } catch (const std::exception& e) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog,
                                  "ConstDefine " + std::to_string(rowId) + ": " + e.what());
        return false;
    }
}

}  // namespace Growth
