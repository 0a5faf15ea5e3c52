/*
 * Builds the list of units near the player that may be targeted, rebuilt on each call with nothing
 * cached. The auto-fight type first decides which kinds of unit are wanted, then the nearby
 * characters are filtered by kind, and the rest are sorted by rank and distance. The pointers are
 * borrowed from the character manager, so callers should not keep them beyond the units' lives.
 */
#include "world/combat/FocusManager.h"

#include <algorithm>

#include "config/MonsterPropertyDefManager.h"
#include "core/DebugHelper.h"
#include "world/auto/AutoRealize.h"
#include "world/player/MainCharacterController.h"
#include "world/units/CharacterManager.h"
#include "world/units/MessageCharacterController.h"

namespace {

int Rank(const MessageCharacterController& unit) {
    if (unit.Info().m_objType == eObjectType::NTYPE_PLAYER)
        return 0;
    const MonsterPropertyDef* row =
        MonsterPropertyDefManagerInstance::instance().GetDataByID(unit.Info().m_configID);
    // A monster whose config id has no table row gets rank 0 instead of failing.
    return row ? row->m_monster_type : 0;
}

}  // namespace

std::vector<MessageCharacterController*> FocusManager::GetFocusList() const {
    std::vector<MessageCharacterController*> out;
    MainCharacterController* player = m_mainRole.Get();
    // Without a player there is no centre to search from, so the list is empty.
    if (!player)
        return out;
    bool players = false;
    bool monsters = false;
    switch (AutoRealize::AutoFightType) {
        case 0:
            players = monsters = true;
            break;
        case 1:
            players = true;
            break;
        case 2:
            monsters = true;
            break;
        case 3:
        // These types want no targets and return quietly; an unknown type also returns an empty
        // list, but logs it when debug errors are on.
        case 4:
        case 5:
            return out;
        default:
            if (DebugHelper::m_debugError)
                DebugHelper::LogError(
                    DebugTypeEnum::RunningLog,
                    "unknown auto fight type " + std::to_string(AutoRealize::AutoFightType));
            return out;
    }
    const Engine::Vector3 at = player->transform()->position();
    for (CharacterBase* c : CharacterManager::instance().GetNearCharacters(at, m_focusDistance)) {
        auto* unit = dynamic_cast<MessageCharacterController*>(c);
        // Characters of another class and the player's own unit are never candidates.
        if (!unit || unit->mMainCharacter)
            continue;
        const eObjectType type = unit->Info().m_objType;
        if ((type == eObjectType::NTYPE_PLAYER && players) ||
            (type == eObjectType::NTYPE_MONSTER && monsters))
            out.push_back(unit);
    }
    struct Key {
        int rank;
        float distance;
    };
    // Rank and distance are worked out once per unit, so the sort does not repeat table look-ups
    // and distance sums at each comparison.
    std::vector<std::pair<Key, MessageCharacterController*>> keyed;
    for (MessageCharacterController* u : out)
        keyed.push_back({{Rank(*u), Engine::Vector3::Distance(u->transform()->position(), at)}, u});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.rank != b.first.rank)
            return a.first.rank > b.first.rank;
        return a.first.distance < b.first.distance;
    });
    out.clear();
    for (const auto& [key, u] : keyed)
        out.push_back(u);
    return out;
}
