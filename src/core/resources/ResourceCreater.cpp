/*
 * Fetches the loaded asset from the loader on first use, keeps it in m_o and makes scene copies
 * from it.
 */
#include "core/resources/ResourceCreater.h"

#include "platform/Prefab.h"

namespace OrrinCommon::ResLoader {

void ResourceCreater::Cache() {
    if (!m_o && m_loader)
        m_o = m_loader->GetData();
}

Engine::SceneObject* ResourceCreater::GetGameObject() {
    Cache();
    // The cast gives null both for a missing asset and for one of another kind, so one test covers
    // both.
    auto prefab = std::dynamic_pointer_cast<Engine::Prefab>(m_o);
    if (!prefab || prefab->isScene())
        return nullptr;
    return prefab->Instantiate();
}

}  // namespace OrrinCommon::ResLoader
