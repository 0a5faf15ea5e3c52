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
        auto& sprites = extra.m_spriteList.emplace();
        const std::string_view icon = row.m_icon;
        const std::size_t comma = icon.find(',');
        std::int32_t kind = 0;
        if (comma == std::string_view::npos ||
            !TableHelper::TryParseInt32(icon.substr(comma + 1, icon.find(',', comma + 1) - comma - 1),
                                        kind)) {
            // No picture rather than a guessed one.
            reader.NoteBadCell("TitleDef " + std::to_string(row.m_id) + ": m_icon \"" + row.m_icon +
                               "\" is not a name and a kind");
        } else {
            sprites.emplace(kind, std::string(icon.substr(0, comma)));
        }
    }
    m_iconData.Add(row.m_id, std::move(extra));
}
