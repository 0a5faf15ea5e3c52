#include "config/Strength_costDefManager.h"

#include <string>
#include <string_view>

#include "config/TableHelper.h"

namespace {

std::int32_t StrictInt(std::string_view piece, std::string_view entry, TableReader& reader) {
    std::int32_t value = 0;
    if (!TableHelper::TryParseInt32(piece, value))
        reader.Fail("m_value entry \"" + std::string(entry) + "\" is not an attribute and a value");
    return value;
}

}  // namespace

void Strength_costDefManager::OnRowRead(const Strength_costDef& row, TableReader& reader) {
    StrengthCostDefEx ex;
    const std::string_view cell = row.m_value;
    for (std::size_t start = 0;;) {
        const std::size_t end = cell.find(';', start);
        const std::string_view entry = cell.substr(start, end == std::string_view::npos ? end : end - start);
        const std::size_t comma = entry.find(',');
        const std::int32_t attribute = StrictInt(entry.substr(0, comma), entry, reader);
        // The first entry of an attribute wins; a later one is not read further.
        if (!ex.m_values.contains(attribute)) {
            if (comma == std::string_view::npos)
                StrictInt({}, entry, reader);
            const std::string_view rest = entry.substr(comma + 1);
            ex.m_values.Add(attribute, StrictInt(rest.substr(0, rest.find(',')), entry, reader));
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    m_read = std::move(ex);
}

void Strength_costDefManager::OnRowAdded(const Strength_costDef& row, TableReader&) {
    m_dataExt.Add(row.m_iD, std::move(m_read));
}
