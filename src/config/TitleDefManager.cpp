#include "config/TitleDefManager.h"

#include <string_view>

#include "config/TableHelper.h"
#include "platform/Log.h"

TitleDefManager::TitleDefManager() : TableDefManager("TitleDef") {}

TitleDefManager::~TitleDefManager() = default;

void TitleDefManager::OnRowAdded(const TitleDef& row, TableReader& reader) {
    // Room for a record a row, made before the first, as for the rows themselves.
    if (m_iconData.size() == 0)
        ReserveExpected(m_iconData, reader);
    TitleDefExtra extra;
    if (!row.m_icon.empty()) {
        // "name,kind"; anything after a second comma is not read.
        extra.m_hasIcon = true;
        const std::string_view icon = row.m_icon;
        const std::size_t comma = icon.find(',');
        if (comma == std::string_view::npos ||
            !TableHelper::TryParseInt32(icon.substr(comma + 1, icon.find(',', comma + 1) - comma - 1),
                                        extra.m_kind)) {
            // No picture rather than a guessed one.
            reader.NoteBadCell("TitleDef " + std::to_string(row.m_id) + ": m_icon \"" + row.m_icon +
                               "\" is not a name and a kind");
        } else {
            extra.m_name = icon.substr(0, comma);
            extra.m_hasSprite = true;
        }
    }
    m_iconData.Add(row.m_id, extra);
}
