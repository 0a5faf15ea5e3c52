/*
 * Ties the path list, the data-creator manager and the loader manager together for a fresh start
 * and for releasing data.
 */
#include "core/resources/ResourceSystem.h"

#include "core/resources/ResourcePathHelper.h"

namespace OrrinCommon::ResLoader {

bool ResourceSystem::Init(std::function<void(bool)> action) {
    ResourcePathHelper::Clear();
    DataCreaterManager::instance()->Clear();
    LoaderManager::instance()->Clear();
    // Stored before InitResource, which calls it before returning.
    ResourcePathHelper::m_callback = std::move(action);
    return ResourcePathHelper::InitResource();
}

// Takes a name from the path list, not the path CreateResource expects; an unknown name only logs
// an error.
void ResourceSystem::DelResource(const std::string& name) {
    auto info = ResourcePathHelper::GetPath(name);
    if (!info)
        return;
    DataCreaterManager::instance()->DelDataCreater(info->Path());
}

void ResourceSystem::DelResource() {
    DataCreaterManager::instance()->DelNoUseCreater();
}

}  // namespace OrrinCommon::ResLoader
