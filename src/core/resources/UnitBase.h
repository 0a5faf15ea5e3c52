#pragma once

#include <functional>
#include <string>

#include "platform/Behaviour.h"

namespace Engine {
class SceneObject;
}

namespace OrrinCommon {

// What a pool hands out and takes back.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void Free() = 0;
};

// The base component of every loadable unit.
class UnitBase : public Engine::Behaviour, public IPoolObject {
public:
    using LoadAction = std::function<void(bool, Engine::SceneObject*)>;

    void Free() override {}
    // Starts loading the unit's model; `action` hears the outcome.
    virtual void InitResource(const std::string& name, LoadAction action) = 0;
    // Destroys the unit's own scene object at once, if it still exists.
    virtual void Destroy();

    std::string m_resourceName;
};

}  // namespace OrrinCommon
