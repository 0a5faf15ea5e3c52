/*
 * Builds one tower floor from three tables: the tower row gives its number and daily rewards, its
 * copy row the boss list and item rewards, and the monster table the names. The constructor does
 * the parsing and stops early where a row is missing, so the getters below fall back to 0 or an
 * empty string.
 */
#include "instance/EndlessPurgatoryData.h"

#include <string_view>

#include "config/MonsterPropertyDefManager.h"
#include "config/tables/Instances.h"
#include "core/DebugHelper.h"
#include "helpers/GameHelpers.h"
#include "instance/CopyMap.h"

namespace {

constexpr int kNoMonster = 1011385;

// "id,count;id,count": entries of fewer than two parts are skipped.
void ReadProps(std::string_view cell, std::vector<PropData>& out) {
    for (std::string_view entry : CopyLists::Split(cell, ';')) {
        const auto parts = CopyLists::Split(entry, ',');
        if (parts.size() > 1)
            out.emplace_back(CopyLists::Lenient(parts[0]), CopyLists::Lenient(parts[1]), false);
    }
}

}  // namespace

EndlessPurgatoryData::EndlessPurgatoryData(const Kilo_towerDef* def) : m_def(def) {
    if (!def)
        return;
    m_purgatoryLayer = def->m_layer;
    m_fighting = def->m_fighting;
    ReadProps(def->m_dailyReward, m_props);
    m_copy = Copy_infoDefManagerInstance::instance().GetDataByID(def->m_copyId);
    if (!m_copy)
        return;
    std::int32_t k = 0;
    for (std::string_view entry : CopyLists::Split(m_copy->m_boss_id, ';')) {
        // The key advances even for entries skipped below, so each target keeps its place in the
        // boss list, which is what kill counts are matched by. If the middle one of three entries
        // is malformed, the keys are 0 and 2.
        const std::int32_t key = k++;
        const auto parts = CopyLists::Split(entry, ',');
        if (parts.size() != 2)
            continue;
        const MonsterPropertyDef* monster =
            MonsterPropertyDefManagerInstance::instance().GetDataByID(CopyLists::Lenient(parts[0]));
        if (!monster) {
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(DebugTypeEnum::OtherLog, GameHelpers::Language(kNoMonster));
            continue;
        }
        m_dic->emplace(key, TargetMonster(monster->m_name, CopyLists::Lenient(parts[1])));
        // Only the first entry can become the boss; if it was skipped, m_boss stays null even when
        // later targets exist.
        if (key == 0)
            m_boss = monster;
    }
    ReadProps(m_copy->m_items, m_prop);
}

std::int32_t EndlessPurgatoryData::mapId() const {
    return m_def ? m_def->m_copyId : 0;
}

std::string EndlessPurgatoryData::bossName() const {
    return m_boss ? std::string(m_boss->m_name) : std::string();
}

std::int32_t EndlessPurgatoryData::bossLevel() const {
    return m_boss ? m_boss->m_level : 0;
}

std::string EndlessPurgatoryData::sprite() const {
    return m_boss ? std::string(m_boss->m_head) : std::string();
}

std::string EndlessPurgatoryData::kilo_towerTexture() const {
    return m_def ? std::string(m_def->m_resource) : std::string();
}
