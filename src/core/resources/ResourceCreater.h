#pragma once

#include <memory>

#include "core/resources/DataCreaterBase.h"
#include "core/resources/ResourceLoader.h"
#include "platform/Asset.h"

namespace Engine {
class SceneObject;
}

namespace OrrinCommon::ResLoader {

// The data creator of a packed resource: copies of the loaded object, or the asset itself.
class ResourceCreater : public DataCreaterBase<ResourceLoader> {
public:
    // A new copy of the loaded object, or null when it is not a scene object (a prefab).
    Engine::SceneObject* GetGameObject();
    // The loaded asset itself as a T, or null.
    template <class A>
    std::shared_ptr<A> GetObject() {
        Cache();
        return std::dynamic_pointer_cast<A>(m_o);
    }
    // Forgets the cached asset only: the finished worker stays with the loader manager and serves
    // the path's next data creator without a new load.
    void Release() override { m_o.reset(); }

    std::shared_ptr<Engine::Asset> m_o;

private:
    void Cache();
};

}  // namespace OrrinCommon::ResLoader
