/*
 * Keeps the player's camp rank and the progress towards the next one. Camp, rank, honour and feats
 * arrive either together in one property message or as single changes of the own unit. SetMilitary
 * turns camp and level into table rows and attribute values, and the two progress getters read
 * those rows together with the current feats whenever they are called.
 */
#include "guild/CampManager.h"

#include <cstdint>

#include "config/TableHelper.h"
#include "config/tables/GuildTeamChat.h"
#include "core/WrapInt.h"
#include "platform/FieldCodec.h"
#include "protocol/block_12xxx.pb.h"
#include "world/player/PlayerHooks.h"
#include "world/units/UnitHooks.h"

void CampManager::SetMilitary(std::int32_t level) {
    // Cleared first, so that a level without a matching row leaves zeros and not the former rank's
    // values.
    m_attribute = {};
    m_level = level;
    const auto& table = Military_rankDefManagerInstance::instance();
    // Each camp's ranks follow the one before it, twelve to a camp; a rank past the ids has no row.
    const auto rank = [&](std::int64_t step) -> const Military_rankDef* {
        // Summed in 64 bits so that an extreme level cannot overflow before the range check. Camp
        // 3 at level 5 gives 5 + 0 + 2 * 12 = 29, and step 1 gives 30.
        const std::int64_t id = std::int64_t{level} + step + (std::int64_t{m_campID} - 1) * 12;
        return FitsInt32(id) ? table.GetDataByID(static_cast<std::int32_t>(id)) : nullptr;
    };
    m_def = rank(0);
    if (m_def && m_def->m_camp_type == m_campID) {
        const auto entries = Engine::text::Split(m_def->m_add_attribute.view(), ';');
        // An entry's place picks its slot, and a malformed entry leaves its slot at zero:
        // "1,10;2;3,30" fills 10, 0, 30, 0. Entries past the fourth are ignored.
        for (std::size_t k = 0; k < entries.size() && k < m_attribute.size(); ++k) {
            const auto parts = Engine::text::Split(entries[k], ',');
            if (parts.size() == 2)
                TableHelper::TryParseInt32(parts[1], m_attribute[k]);
        }
    }
    m_nextDef = rank(1);
}

const Military_rankDef* CampManager::ProgressRow() const {
    if (m_nextDef)
        return m_nextDef;
    if (m_def && m_def->m_camp_type == m_campID)
        return m_def;
    return nullptr;
}

float CampManager::GetExpPer() const {
    const Military_rankDef* row = ProgressRow();
    // A zero target would divide by zero. The result is not capped: 900 feats against 600 give
    // 1.5.
    if (!row || row->m_feats_value == 0)
        return 0.0f;
    return static_cast<float>(m_feats) / static_cast<float>(row->m_feats_value);
}

std::string CampManager::GetExpString() const {
    const Military_rankDef* row = ProgressRow();
    if (!row)
        return "0/0";
    return std::to_string(m_feats) + "/" + std::to_string(row->m_feats_value);
}

ORRIN_REGISTER {
    PlayerHooks::PropertyCamp().Set([](const PlayerHooks::Property& msg) {
        CampManager& camp = CampManager::instance();
        // The camp must be stored before SetMilitary, which reads it to find the row.
        camp.m_campID = msg.camp_id();
        camp.SetMilitary(msg.military_rank());
        camp.m_honor = msg.honor();
        camp.m_feats = msg.feats();
    });
}

ORRIN_REGISTER {
    auto& own = UnitHooks::OwnStateChanged();
    own.Set(UnitProperty::CampID,
            [](std::int64_t value) { CampManager::instance().m_campID = static_cast<std::int32_t>(value); });
    own.Set(UnitProperty::Feats,
            [](std::int64_t value) { CampManager::instance().m_feats = static_cast<std::int32_t>(value); });
    own.Set(UnitProperty::MilitaryRank, [](std::int64_t value) {
        CampManager::instance().SetMilitary(static_cast<std::int32_t>(value));
    });
}
