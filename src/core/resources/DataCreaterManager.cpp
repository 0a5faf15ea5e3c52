/*
 * Keeps one shared data creator per path and moves it from pending in m_Add, to live in m_table,
 * to gone. A request puts its creator in m_awake, and the per-frame step runs the live ones found
 * there. The late step turns pending creators live, so a new one is first run in the update after
 * that. Deletions by path wait in m_Del for the same late step, while DelNoUseCreater and Clear
 * act at once.
 */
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
    // A spent live entry counts as absent, so CreateDataCreater builds a second creator for the
    // path; the two coexist until the late step swaps them.
    if (auto it = m_table.find(path); it != m_table.end() && it->second && !it->second->IsSpent())
        return it->second;
    return nullptr;
}

void DataCreaterManager::LogKindMismatch(const std::string& path) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::ResourseLog,
                              "the data creator of " + path + " is of another kind");
}

void DataCreaterManager::Wake(const std::shared_ptr<IDataCreaterBase>& creater) {
    // The flag keeps a creator from being listed twice: a second request for a path already awake
    // only adds to its requirements.
    if (creater->m_awake)
        return;
    creater->m_awake = true;
    m_awake.push_back(creater);
}

// Only marks the creator; callers release it themselves. A creator still in m_awake is then
// skipped and let go by the next OnUpdate.
void DataCreaterManager::Drop(IDataCreaterBase& creater) {
    creater.m_listed = IDataCreaterBase::Listed::Gone;
}

void DataCreaterManager::OnUpdate() {
    // Requests made inside callbacks may add or wake data creators: they join m_awake while the
    // ones taken here are stepped.
    m_walk.swap(m_awake);
    // The state is read just before each step, since a callback run by an earlier creator may have
    // dropped this one.
    for (auto& creater : m_walk)
        if (creater->m_listed == IDataCreaterBase::Listed::Live)
            creater->Do();
    // A separate pass, so the awake flags stay set during the whole walk. A request added to a
    // walked creator meanwhile is not listed again by Wake, but its count keeps the creator here.
    for (auto& creater : m_walk) {
        // Stepped again while it holds requests, or until the late step makes it live.
        const bool keep = creater->m_listed == IDataCreaterBase::Listed::Pending ||
                          (creater->m_listed == IDataCreaterBase::Listed::Live &&
                           (creater->GetRequirementCount() != 0 || creater->GetTakenUpCount() != 0));
        if (keep)
            m_awake.push_back(std::move(creater));
        else
            creater->m_awake = false;
    }
    m_walk.clear();
}

void DataCreaterManager::OnLateUpdate() {
    if (!m_Add.empty()) {
        for (auto& [path, creater] : m_Add) {
            auto& slot = m_table[path];
            if (slot && slot != creater) {
                slot->Release();  // a spent one, replaced
                Drop(*slot);
            }
            creater->m_listed = IDataCreaterBase::Listed::Live;
            slot = std::move(creater);
        }
        m_Add.clear();
    }
    // Comes after the m_Add merge, so a creator made and marked in the same frame is found and
    // released. A path marked twice is simply not found the second time.
    for (const std::string& path : m_Del) {
        if (auto it = m_table.find(path); it != m_table.end()) {
            if (it->second) {
                it->second->Release();
                Drop(*it->second);
            }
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
            Drop(*creater);
            // Erasing here would invalidate the iterator of the running loop, so the paths are
            // collected and erased afterwards.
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
        if (creater) {
            creater->Release();
            Drop(*creater);
        }
    m_table.clear();
}

}  // namespace OrrinCommon::ResLoader
