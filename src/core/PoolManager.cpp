/*
 * Builds the persistent root that the pools' holder objects are parented to, empties the pools,
 * and logs type mismatches for the Spawn and Free templates.
 */
#include "core/PoolManager.h"

#include "core/LayerDefault.h"
#include "platform/ui/Panel.h"

namespace Common::Pool::Orrin {

PoolManager::PoolManager() {
    Engine::SceneObject* root = Engine::SceneObject::Create("PoolManager");
    root->AddComponent<Engine::UI::Panel>()->set_depth(-4);
    root->set_layer(LayerDefault::UILayer);
    root->set_persistent(true);
    m_root = root;
}

void PoolManager::Clear() {
    for (auto& [name, pool] : m_poolSet)
        pool->Clear();
    // Clearing a UnitPool also destroys its holder, so the pool is dropped too; the next Spawn of
    // that name builds both anew.
    m_poolSet.clear();
}

void PoolManager::LogMismatch(const char* what, const std::string& name, const std::type_info& pooled,
                              const std::type_info& asked) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::RunningLog, what + name + " " +
                                                             Engine::ClassRegistry::TypeName(pooled) +
                                                             " != " + Engine::ClassRegistry::TypeName(asked));
}

}  // namespace Common::Pool::Orrin
