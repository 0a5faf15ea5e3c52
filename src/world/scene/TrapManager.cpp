/*
 * Keeps the map's traps under their server ids, creating a unit on Add and destroying it on Remove
 * or Clear.
 */
#include "world/scene/TrapManager.h"

#include <exception>
#include <string>

#include "core/DebugHelper.h"
#include "core/resources/GameUnitCreater.h"
#include "world/scene/Trap.h"

bool TrapManager::Add(std::int64_t serverID, std::int32_t id, Engine::Vector3 pos) {
    // Tested before the unit is created, since emplace would not replace the entry and the new
    // unit would be left unregistered.
    if (m_dic.contains(serverID)) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog,
                              "Trap " + std::to_string(serverID) + " is already on the map", false);
        return false;
    }
    Trap* trap = OrrinCommon::GameUnitCreater::CreateGameUnit<Trap>();
    trap->SetInfo(pos, id);
    m_dic.emplace(serverID, trap);
    return true;
}

void TrapManager::Remove(std::int64_t id) {
    auto it = m_dic.find(id);
    if (it == m_dic.end())
        return;
    // The unit may already be gone; its entry is erased all the same.
    if (Trap* trap = it->second.Get())
        trap->Destroy();
    m_dic.erase(it);
}

void TrapManager::Clear() {
    try {
        // An exception ends this loop, but the registry is still emptied below.
        for (auto& [id, ref] : m_dic)
            if (Trap* trap = ref.Get())
                trap->Destroy();
    } catch (const std::exception& e) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog, std::string("Trap ") + e.what(), false);
    }
    m_dic.clear();
}

Trap* TrapManager::Find(std::int64_t id) const {
    auto it = m_dic.find(id);
    // Null for an unknown id and for a unit that no longer exists.
    return it == m_dic.end() ? nullptr : it->second.Get();
}
