#include "config/SkillDefManager.h"

#include <string>

#include "config/CellSplit.h"
#include "config/TableHelper.h"

SkillDefManager::SkillDefManager() : TableDefManager("SkillDef") {}

SkillDefManager::~SkillDefManager() = default;

// The sound cell is parsed before the row is stored, so a row whose cell fails is not kept.
void SkillDefManager::OnRowRead(const SkillDef& row, TableReader& reader) {
    SkillDefExtra extra;
    if (!row.m_musicID.empty()) {
        auto& sounds = extra.m_soundsList.emplace();
        for (const std::string_view entry : SplitCell(row.m_musicID, ';')) {
            const auto parts = SplitCell(entry, ',');
            std::int32_t sex = 0;
            std::int32_t sound = 0;
            if (parts.size() != 2 || !TableHelper::TryParseInt32(parts[0], sex) ||
                !TableHelper::TryParseInt32(parts[1], sound)) {
                reader.Fail("m_musicID \"" + row.m_musicID + "\" of skill " + std::to_string(row.m_id) +
                            " is not a list of sex,sound pairs");
            }
            // A sex named twice takes the later sound.
            sounds[sex] = sound;
        }
    }
    m_pending = std::move(extra);
}

void SkillDefManager::OnRowAdded(const SkillDef& row, TableReader&) {
    m_extraData.InsertOrAssign(row.m_id, std::move(m_pending));
    m_pending = {};
}
