/*
 * Turns a finished download into scene objects. The first successful call parses the bytes into a
 * prefab and keeps it in m_o; that call and later ones instantiate the kept prefab. While m_o is
 * still null, a call returns null and the next one tries again.
 */
#include "core/resources/WebCreater.h"

#include "core/DebugHelper.h"
#include "platform/Prefab.h"

namespace OrrinCommon::ResLoader {

Engine::SceneObject* WebCreater::GetGameObject(const std::string& name) {
    if (!m_o && m_loader && m_loader->GetData() && m_loader->IsDone()) {
        const auto& www = m_loader->GetData();
        std::string error;
        auto prefab = Engine::Prefab::Parse(m_path, m_path, www->bytes(), error);
        if (prefab && !prefab->isScene()) {
            m_o = prefab;
        } else if (DebugHelper::m_debugError) {
            // No main object and no asset of that name in the bundle.
            DebugHelper::LogError(DebugTypeEnum::ResourseLog, "o ");
        }
    }
    // The name serves only the log text; it does not select anything in the bundle.
    if (!m_o) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::ResourseLog,
                                  "www url " + m_path + " not have resource name " + name + " m_o is ");
        return nullptr;
    }
    return m_o->Instantiate();
}

}  // namespace OrrinCommon::ResLoader
