#include "config/SkillDefManager.h"

#include <string>
#include <string_view>

#include "config/CellSplit.h"
#include "config/TableHelper.h"

SkillDefManager::SkillDefManager() : TableDefManager("SkillDef") {}

SkillDefManager::~SkillDefManager() = default;

// The sound cell is parsed before the row is stored, so a row whose cell fails is not kept.
void SkillDefManager::OnRowRead(const SkillDef& row, TableReader& reader) {
    SkillDefExtra extra;
    if (!row.m_musicID.empty()) {
        auto& sounds = extra.m_soundsList.emplace();
        // Split in place: no list of parts made for a cell of every row.
        ForEachCellPart(row.m_musicID, ';', [&](std::string_view entry) {
            const std::size_t comma = entry.find(',');
            std::int32_t sex = 0;
            std::int32_t sound = 0;
            if (comma == std::string_view::npos || entry.find(',', comma + 1) != std::string_view::npos ||
                !TableHelper::TryParseInt32(entry.substr(0, comma), sex) ||
                !TableHelper::TryParseInt32(entry.substr(comma + 1), sound)) {
                reader.Fail("m_musicID \"" + row.m_musicID + "\" of skill " + std::to_string(row.m_id) +
                            " is not a list of sex,sound pairs");
            }
            // A sex named twice takes the later sound.
            sounds.insert_or_assign(sex, sound);
        });
    }
    m_pending = std::move(extra);
}

void SkillDefManager::OnRowAdded(const SkillDef& row, TableReader& reader) {
    if (m_extraData.size() == 0)
        ReserveExpected(m_extraData, reader);
    m_extraData.InsertOrAssign(row.m_id, std::move(m_pending));
    m_pending = {};
}
