/*
 * Wraps one asynchronous engine request: Init starts it, Update polls it until it is done, and the
 * queries then read its asset. A finished request without an asset counts as a failure.
 */
#include "core/resources/ResourceLoader.h"

#include "platform/Resources.h"

namespace OrrinCommon::ResLoader {

ResourceLoader::ResourceLoader(const std::string& path) : m_request(Engine::Resources::LoadAsync(path)) {}

void ResourceLoader::Init() {
    m_request = Engine::Resources::LoadAsync(m_urlOrPath);
}

void ResourceLoader::Update() {
    if (m_isDone)
        return;
    if (m_request && m_request->isDone()) {
        m_isDone = true;
        if (!m_request->asset())
            m_error = "create error ,no resource";
    }
}

bool ResourceLoader::IsDone() {
    return m_request && m_request->isDone() && m_request->asset();
}

// Meaningful only once IsFinish is true: a null asset is reported as an error without asking
// whether the request is done.
bool ResourceLoader::IsError() {
    if (!m_error.empty())
        return true;
    if (!m_request)
        return true;
    return !m_request->asset();
}

std::shared_ptr<Engine::Asset> ResourceLoader::GetData() const {
    return m_request ? m_request->asset() : nullptr;
}

}  // namespace OrrinCommon::ResLoader
