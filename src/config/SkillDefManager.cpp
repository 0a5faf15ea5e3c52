#include "config/SkillDefManager.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "config/CellSplit.h"
#include "config/TableHelper.h"

SkillDefManager::SkillDefManager() : TableDefManager("SkillDef") {}

SkillDefManager::~SkillDefManager() = default;

// The sound cell is parsed before the row is stored, so a row whose cell fails is not kept (nor its
// sounds: the next row's start where its began).
void SkillDefManager::OnRowRead(const SkillDef& row, TableReader& reader) {
    // Room for two sounds a row, once (a damaged size list asks for no more than the file could hold).
    if (m_sounds.capacity() == 0)
        m_sounds.reserve(std::min(reader.ExpectedRows(), reader.Length() / 8) * 2);
    SkillDefExtra extra;
    const std::size_t first = m_sounds.size();
    if (!row.m_musicID.empty()) {
        extra.m_hasSounds = true;
        // Split in place: no list of parts made for a cell of every row.
        ForEachCellPart(row.m_musicID, ';', [&](std::string_view entry) {
            const std::size_t comma = entry.find(',');
            std::int32_t sex = 0;
            std::int32_t sound = 0;
            if (comma == std::string_view::npos || entry.find(',', comma + 1) != std::string_view::npos ||
                !TableHelper::TryParseInt32(entry.substr(0, comma), sex) ||
                !TableHelper::TryParseInt32(entry.substr(comma + 1), sound)) {
                m_sounds.resize(first);
                reader.Fail("m_musicID \"" + row.m_musicID + "\" of skill " + std::to_string(row.m_id) +
                            " is not a list of sex,sound pairs");
            }
            // A sex named twice takes the later sound.
            for (std::size_t i = first; i < m_sounds.size(); ++i) {
                if (m_sounds[i].sex == sex) {
                    m_sounds[i].sound = sound;
                    return;
                }
            }
            m_sounds.push_back({sex, sound});
        });
    }
    extra.m_sounds = PartList<SkillSound>(m_sounds, first);
    m_pending = extra;
}

void SkillDefManager::OnRowAdded(const SkillDef& row, TableReader& reader) {
    if (m_extraData.size() == 0)
        ReserveExpected(m_extraData, reader);
    m_extraData.InsertOrAssign(row.m_id, m_pending);
    m_pending = {};
}
