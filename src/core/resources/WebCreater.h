#pragma once

#include <memory>
#include <string>

#include "core/resources/DataCreaterBase.h"
#include "core/resources/WebLoader.h"

namespace Engine {
class Prefab;
class SceneObject;
}  // namespace Engine

namespace OrrinCommon::ResLoader {

// The data creator of a file or web address. A fetched bundle is an object layout (a prefab file)
// whose root object is the bundle's main asset.
class WebCreater : public DataCreaterBase<WebLoader> {
public:
    // A new copy of the bundle's scene object; null (and diagnostic lines) when it has none.
    Engine::SceneObject* GetGameObject(const std::string& name);

    std::shared_ptr<Engine::Prefab> m_o;
};

}  // namespace OrrinCommon::ResLoader
