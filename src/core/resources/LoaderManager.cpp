#include "core/resources/LoaderManager.h"

#include "core/DebugHelper.h"
#include "platform/ClassRegistry.h"

ORRIN_CLASS(OrrinCommon::ResLoader::LoaderManager, "LoaderManager");

namespace OrrinCommon::ResLoader {

void LoaderManager::OnCreate() {
    ComponentSingleInstanceDontDestroy::OnCreate();
    m_table.reserve(256);
    m_willAdd.reserve(128);
    m_noUseList.reserve(64);
}

void LoaderManager::OnLateUpdate() {
    const unsigned marks = LoaderBase::noUseMarks();
    if (m_idle && !m_asked && m_willAdd.empty() && marks == m_marksSeen)
        return;
    m_marksSeen = marks;
    m_asked = false;
    if (!m_willAdd.empty()) {
        for (auto& [key, worker] : m_willAdd) {
            // A replaced worker (marked no longer used) is released as it leaves.
            if (auto old = m_table.find(key); old != m_table.end())
                old->second->Release();
            m_table[key] = std::move(worker);
        }
        m_willAdd.clear();
    }
    m_walking = true;
    bool busy = false;
    for (auto& [key, worker] : m_table) {
        worker->Work();
        if (worker->IsNeedDelete()) {
            worker->Release();
            m_noUseList.push_back(key);
        } else {
            busy = busy || worker->Busy();
        }
    }
    m_walking = false;
    // A callback of the walk may have asked for more (a new worker, a request, a NoUse).
    m_idle = !busy && !m_asked && m_willAdd.empty() && LoaderBase::noUseMarks() == m_marksSeen;
    for (const std::string& key : m_noUseList)
        m_table.erase(key);
    m_noUseList.clear();
}

void LoaderManager::OnDestroy() {
    for (auto& [key, worker] : m_table)
        worker->Release();
    m_table.clear();
}

void LoaderManager::RemoveLoader(const std::string& url, const LoaderBase* only) {
    auto it = m_table.find(url);
    if (it == m_table.end() || (only && it->second->Loader() != only))
        return;
    it->second->Release();
    if (m_walking) {
        // Dropped once the walk is over; until then it is no longer asked for anything.
        it->second->NoUse();
        return;
    }
    m_table.erase(it);
}

void LoaderManager::RemoveNoUseLoader() {
    for (auto& [key, worker] : m_table) {
        if (worker->GetCount() == 0) {
            worker->NoUse();
            if (DebugHelper::m_debug)
                DebugHelper::Log(DebugTypeEnum::ResourseLog, "remove loader");
        }
    }
}

void LoaderManager::Clear() {
    for (auto& [key, worker] : m_table)
        worker->NoUse();
}

}  // namespace OrrinCommon::ResLoader
