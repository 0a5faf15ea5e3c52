/*
 * Finds the units around the player's character and picks the one to attack or select. A search
 * fills the shared m_candidates list, SortCandidates ranks it with wanted task monsters first and
 * nearer units next, and KeepCandidates stores the result as references in m_AutoAttackList. The
 * automatic attack takes its unit type from AutoRealize, while SelectTargetByType takes it from
 * the caller and also updates the global selection and raises the change events. Both paths reuse
 * m_candidates, so each clears it before searching, and a later search discards what an earlier
 * one found.
 */
#include <algorithm>
#include <stdexcept>

#include "core/GameGlobalData.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"
#include "world/auto/AutoRealize.h"
#include "world/combat/FocusManager.h"
#include "world/player/MainCharacterController.h"
#include "world/player/PlayerHooks.h"
#include "world/scene/SceneEventManager.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/MonsterManager.h"
#include "world/units/PetManager.h"
#include "world/units/PlayerManager.h"

namespace {

// The monsters the player is out to kill: the running task's when auto-run runs a kill task,
// otherwise those of every kill task under way. Sorted, for a binary search.
std::vector<std::int32_t> TargetMonsterIds() {
    std::vector<std::int32_t> ids = PlayerHooks::TaskTargetMonsters()();
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The ids must be in ascending order, as TargetMonsterIds returns them; on an unsorted list the
// binary search can miss an id that is present.
bool Contains(const std::vector<std::int32_t>& sorted, std::int32_t id) {
    return std::binary_search(sorted.begin(), sorted.end(), id);
}

void AddPlayers(UnitDistanceList& found, Engine::Vector3 p, float range) {
    PlayerManager::instance().GetNearList(&found, p.x, p.y, p.z, range);
}

void AddMonsters(UnitDistanceList& found, Engine::Vector3 p, float range) {
    MonsterManager::instance().GetNearList(&found, p, range);
}

// Drops the distances and keeps the order, so the result is sorted only if the candidates already
// were.
std::vector<MessageCharacterController*> Units(const UnitDistanceList& found) {
    std::vector<MessageCharacterController*> list;
    list.reserve(found.size());
    for (const auto& [unit, distance] : found)
        list.push_back(unit);
    return list;
}

}  // namespace

// Leaves the units in search order, without sorting them or touching m_AutoAttackList; the callers
// do that.
void MainCharacterController::CollectAutoAttack(float range) {
    const Engine::Vector3 p = transform()->position();
    UnitDistanceList& found = m_candidates;
    found.clear();
    switch (AutoRealize::instance().AutoFightType()) {
        case eObjectType::NTYPE_ALL:
            AddPlayers(found, p, range);
            AddMonsters(found, p, range);
            PetManager::instance().GetNearList(&found, p, range);
            PlayerHooks::NearCarriages()(&found, p, range);
            break;
        case eObjectType::NTYPE_PLAYER:
            AddPlayers(found, p, range);
            // Monsters are only a fallback when no player is in range, and they are searched for
            // within the focus distance instead of the range passed in.
            if (found.empty())
                AddMonsters(found, p, FocusManager::instance().FocusDistance());
            break;
        case eObjectType::NTYPE_MONSTER:
            AddMonsters(found, p, range);
            break;
        case eObjectType::NTYPE_PET:
            PetManager::instance().GetNearList(&found, p, range);
            break;
        case eObjectType::NTYPE_CARRIAGE:
            PlayerHooks::NearCarriages()(&found, p, range);
            break;
        // Any other type leaves the list empty, which GetNearest reports as nullptr.
        default:
            break;
    }
}

// The list comes back in search order, because SortCandidates is not run here; use GetNearest when
// the ranking matters.
std::vector<MessageCharacterController*> MainCharacterController::GetAutoAttackList(float range) {
    CollectAutoAttack(range);
    KeepCandidates();
    return Units(m_candidates);
}

MessageCharacterController* MainCharacterController::GetNearest(float range) {
    CollectAutoAttack(range);
    // The stored list is emptied too, so AutoAttackList does not keep offering units from an
    // earlier search.
    if (m_candidates.empty()) {
        m_AutoAttackList.clear();
        return nullptr;
    }
    SortCandidates();
    KeepCandidates();
    return m_candidates.front().first;
}

// Three-way comparison with the same ranking as SortCandidates: negative puts a first, positive
// puts b first, and 0 means equal rank. It fetches and sorts the task ids on every call, which is
// costly inside a sort. Both pointers must be valid.
std::int32_t MainCharacterController::SortAttackList(const MessageCharacterController* a,
                                                     const MessageCharacterController* b) const {
    const std::vector<std::int32_t> ids = TargetMonsterIds();
    const Engine::Vector3 p = transform()->position();
    const bool aTask = Contains(ids, a->Info().m_configID);
    const bool bTask = Contains(ids, b->Info().m_configID);
    if (aTask != bTask)
        return aTask ? -1 : 1;
    const float da = Engine::Vector3::Distance(a->transform()->position(), p);
    const float db = Engine::Vector3::Distance(b->transform()->position(), p);
    if (da < db)
        return -1;
    if (db < da)
        return 1;
    return 0;
}

// A wanted monster beats any distance. With a plain unit at 3, a wanted one at 12 and another
// wanted one at 5, the order becomes 5, 12, 3.
void MainCharacterController::SortCandidates() {
    // One key per candidate, worked out once; the search order breaks ties, so a plain sort gives
    // what a stable one would, without its scratch buffer.
    const std::vector<std::int32_t> ids = TargetMonsterIds();
    const Engine::Vector3 p = transform()->position();
    m_sortKeys.clear();
    std::uint32_t order = 0;
    for (const auto& [unit, distance] : m_candidates)
        m_sortKeys.push_back({!Contains(ids, unit->Info().m_configID),
                              Engine::Vector3::Distance(unit->transform()->position(), p), order++, unit});
    std::sort(m_sortKeys.begin(), m_sortKeys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.other != b.other)
            return !a.other;
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.order < b.order;
    });
    // There is exactly one key per candidate, so writing back by index replaces the whole list,
    // along with the freshly measured distances.
    for (std::size_t i = 0; i < m_sortKeys.size(); ++i)
        m_candidates[i] = {m_sortKeys[i].unit, m_sortKeys[i].distance};
}

void MainCharacterController::KeepCandidates() {
    m_AutoAttackList.clear();
    m_AutoAttackList.reserve(m_candidates.size());
    for (const auto& [unit, distance] : m_candidates)
        m_AutoAttackList.emplace_back(unit);
}

// Resolves the stored references at the time of the call and skips those that yield null, so the
// result can be shorter than the list that was kept.
std::vector<MessageCharacterController*> MainCharacterController::AutoAttackList() const {
    std::vector<MessageCharacterController*> list;
    list.reserve(m_AutoAttackList.size());
    for (const auto& ref : m_AutoAttackList)
        if (MessageCharacterController* unit = ref.Get())
            list.push_back(unit);
    return list;
}

void MainCharacterController::SelectTargetByType(eObjectType targetType) {
    GameGlobalData& global = GameGlobalData::instance();
    // The old selection is dropped before the search, so it stays empty when nothing is found.
    global.set_m_seleteChatacter({});
    const Engine::Vector3 p = transform()->position();
    const float focus = FocusManager::instance().FocusDistance();
    UnitDistanceList& found = m_candidates;
    found.clear();
    switch (targetType) {
        case eObjectType::NTYPE_ALL:
            PlayerManager::instance().GetAllNearPlayers(&found, p.x, p.y, p.z, focus);
            AddMonsters(found, p, focus);
            break;
        case eObjectType::NTYPE_PLAYER:
            PlayerManager::instance().GetAllNearPlayers(&found, p.x, p.y, p.z, focus);
            if (found.empty())
                AddMonsters(found, p, focus);
            break;
        case eObjectType::NTYPE_MONSTER:
            AddMonsters(found, p, focus);
            break;
        // These types run no search: the selection ends up empty, and both change events still go
        // out.
        case eObjectType::NTYPE_NPC:
        case eObjectType::NTYPE_PET:
        case eObjectType::NTYPE_CARRIAGE:
            break;
        default:
            throw std::out_of_range("targetType");
    }
    MessageCharacterController* chosen = nullptr;
    if (!found.empty()) {
        SortCandidates();
        chosen = found.front().first;
        global.set_m_seleteChatacter(Engine::Ref<MessageCharacterController>(chosen));
    }
    // Runs for an empty result as well, which clears the list the automatic attack left behind.
    KeepCandidates();
    // Sent even when chosen is null, so that listeners also learn that the selection was cleared.
    SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange,
                            Engine::Ref<MessageCharacterController>(chosen));
    UIEM::instance().OnEvent(UIEventEnum::TargetChange);
}
