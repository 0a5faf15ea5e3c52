#include "core/resources/DataCreaterManager.h"

#include "core/DebugHelper.h"
#include "platform/ClassRegistry.h"
#include "platform/Resources.h"

ORRIN_CLASS(OrrinCommon::ResLoader::DataCreaterManager, "DataCreaterManager");

namespace OrrinCommon::ResLoader {

void DataCreaterManager::OnCreate() {
    ComponentSingleInstanceDontDestroy::OnCreate();
    m_table.reserve(128);
    m_Add.reserve(64);
    m_Del.reserve(32);
    removeList.reserve(128);
}

std::shared_ptr<IDataCreaterBase> DataCreaterManager::Find(const std::string& path) const {
    if (auto it = m_Add.find(path); it != m_Add.end())
        return it->second;
    if (auto it = m_table.find(path); it != m_table.end() && it->second && !it->second->IsSpent())
        return it->second;
    return nullptr;
}

void DataCreaterManager::LogKindMismatch(const std::string& path) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::ResourseLog,
                              "the data creator of " + path + " is of another kind");
}

void DataCreaterManager::OnUpdate() {
    // Requests made inside callbacks may add data creators; walk a copy of the live ones.
    m_walk.clear();
    for (auto& [path, creater] : m_table)
        if (creater)
            m_walk.push_back(creater);
    for (auto& creater : m_walk)
        creater->Do();
    m_walk.clear();
}

void DataCreaterManager::OnLateUpdate() {
    if (!m_Add.empty()) {
        for (auto& [path, creater] : m_Add) {
            auto& slot = m_table[path];
            if (slot && slot != creater)
                slot->Release();  // a spent one, replaced
            slot = std::move(creater);
        }
        m_Add.clear();
    }
    for (const std::string& path : m_Del) {
        if (auto it = m_table.find(path); it != m_table.end()) {
            if (it->second)
                it->second->Release();
            m_table.erase(it);
        }
    }
    m_Del.clear();
}

void DataCreaterManager::DelNoUseCreater() {
    for (auto& [path, creater] : m_table) {
        if (!creater)
            continue;
        if (creater->GetLoaderCount() <= 0 && creater->GetRequirementCount() == 0 &&
            creater->GetTakenUpCount() == 0 && creater->IsDone()) {
            creater->Release();
            removeList.push_back(path);
        }
    }
    for (const std::string& path : removeList)
        m_table.erase(path);
    removeList.clear();
    Engine::Resources::UnloadUnused();
}

void DataCreaterManager::Clear() {
    for (auto& [path, creater] : m_table)
        if (creater)
            creater->Release();
    m_table.clear();
}

}  // namespace OrrinCommon::ResLoader
